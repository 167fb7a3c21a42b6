/*
 * Drives the Qur'an panel over a small copy of the text and checks what its lists, page view and
 * commentary show afterwards. A choice of sura and verse sets the page, the highlighted verse and
 * the commentary together, so most tests choose first and then read several controls. Searches
 * refill the same three lists with hits, and opening a hit brings back the sura's own verses. Some
 * steps go through the controls and others call the panel's methods directly; both act on the same
 * panel.
 */
#include "QuranPanelFixture.h"
#include "quran/QuranTexts.h"

namespace {

constexpr wchar_t kBaqara[] = L"البقرة";
constexpr wchar_t kThrone[] = L"الله لا إله إلا هو الحي القيوم";

TEST_F(QuranPanelTest, ChoosingASuraAndVerseShowsItsPageHighlightedAndItsCommentary) {
  Choose(L"الفاتحة", L"1");
  auto p = controls();
  EXPECT_EQ(p.VerseList.SelectedIndex(), 0);
  EXPECT_EQ(p.QuranPageNumber.Text(), L"1");
  // The page is its verses run together, each followed by its number in parentheses. SelectedVerse
  // carries the number too, so its length is also the length of the highlight.
  EXPECT_EQ(p.QuranPageText.Text(), L"بسم الله الرحمن الرحيم(1)الحمد لله رب العالمين(2)");
  EXPECT_EQ(p.SelectedVerse.Text(), L"بسم الله الرحمن الرحيم(1)");
  EXPECT_EQ(p.QuranPageText.SelStart(), 0);
  EXPECT_EQ(p.QuranPageText.SelLength(), static_cast<int>(p.SelectedVerse.Text().size()));
  EXPECT_EQ(p.SuraNameLabel.Text(), L"سورة الفاتحة");
  EXPECT_EQ(p.SelectedVerseEnglish, L"In the name of Allah");
  // The default commentary, its parenthesised span blue and the rest not.
  const std::wstring tafsir = p.TafsirView.Text();
  // Searching backwards from position 0 can match only there, which makes this a test of the
  // beginning. It ends the test on failure because the positions below rely on this text.
  ASSERT_EQ(tafsir.rfind(L"تفسير (البسملة) هنا", 0), 0u);
  p.TafsirView.SetSelStart(static_cast<int>(tafsir.find(L'(')));
  // Nine characters: the seven letters of the word and its two parentheses. Colours are stored as
  // 0xBBGGRR, so 0xFF0000 is blue.
  p.TafsirView.SetSelLength(9);
  EXPECT_EQ(p.TafsirView.SelColor(), 0xFF0000u);
  p.TafsirView.SetSelStart(0);
  p.TafsirView.SetSelLength(5);
  EXPECT_NE(p.TafsirView.SelColor(), 0xFF0000u);

  Choose(kBaqara, L"255");
  EXPECT_EQ(p.VerseList.Text(), kThrone);
  EXPECT_EQ(p.QuranPageNumber.Text(), L"42");
  EXPECT_EQ(p.QuranPageText.Text(), std::wstring(kThrone) + L"(255)");
  EXPECT_EQ(p.TafsirView.Text().rfind(L"آية الكرسي", 0), 0u);
}

TEST_F(QuranPanelTest, AVerseNumberBeyondTheSuraSelectsNothing) {
  Choose(L"الفاتحة", L"29");
  EXPECT_EQ(controls().VerseList.SelectedIndex(), -1);
  EXPECT_EQ(controls().AyaNumberList.SelectedIndex(), -1);
}

TEST_F(QuranPanelTest, TheEnglishSwitchChoosesTheSameVerseAndTheSwitchBackChoosesNothing) {
  auto p = controls();
  Choose(L"الفاتحة", L"1");
  // Changing the chooser's text switches the language at once. The verse chosen in Arabic stays
  // chosen and is shown in English.
  p.QuranLanguageChooser.SetText(quran::kEnglishLanguageEntry);
  EXPECT_EQ(p.SuraList.Item(0), L"Al-Fatiha");
  EXPECT_EQ(p.SuraList.Item(2), L"Al-'Imran");
  EXPECT_EQ(p.SuraList.Text(), L"Al-Fatiha");
  EXPECT_EQ(p.VerseList.Text(), L"In the name of Allah");
  EXPECT_EQ(p.QuranPageText.Text(), L"In the name of Allah(1)Praise be to Allah(2)");
  // An English name with an apostrophe is a sura like any other.
  p.SuraList.SetText(L"Al-'Imran");
  EXPECT_EQ(p.VerseList.Count(), 1);
  p.QuranLanguageChooser.SetText(quran::kArabicLanguageEntry);
  EXPECT_EQ(p.SuraList.Item(0), L"الفاتحة");
  EXPECT_EQ(p.SuraList.SelectedIndex(), -1);
  EXPECT_EQ(p.VerseList.Count(), 0);
  EXPECT_EQ(p.SelectedVerse.Text(), L"");
}

TEST_F(QuranPanelTest, APageNumberOutsideTheCopyKeepsThePage) {
  auto& p = *panel;
  auto c = controls();
  c.SuraList.SetText(kBaqara);
  EXPECT_EQ(c.QuranPageNumber.Text(), L"2");
  // One number past the end, one before the start and one text that is no number.
  for (const wchar_t* number : {L"999", L"0", L"x"}) {
    c.QuranPageNumber.SetText(number);
    p.GoToQuranPage();
    EXPECT_EQ(c.QuranPageNumber.Text(), L"2") << number;
    EXPECT_EQ(c.QuranPageText.Text(), L"الم(1)");
  }
  // Goes to the next page the copy holds, so 2 is followed by 42. The three steps back then give
  // 2, 1 and 1 again, since the first page has none before it.
  p.NextQuranPage();
  EXPECT_EQ(c.QuranPageNumber.Text(), L"42");
  p.PreviousQuranPage();
  p.PreviousQuranPage();
  p.PreviousQuranPage();
  EXPECT_EQ(c.QuranPageNumber.Text(), L"1");
}

TEST_F(QuranPanelTest, TheSearchListsItsHitsAndHidesThePageButtons) {
  auto& p = *panel;
  auto c = controls();
  c.QuranSearchWord.SetText(L"الم");
  c.QuranSearchButton.Click();
  // The word is matched inside longer words too: the first hit is verse 2 of the first sura, where
  // it is part of العالمين. The three lists run in step, one row for each hit.
  ASSERT_EQ(c.VerseList.Count(), 3);
  EXPECT_EQ(c.VerseList.Item(1), L"الم");
  EXPECT_EQ(c.SuraList.Item(2), L"آل عمران");
  EXPECT_EQ(c.AyaNumberList.Item(0), L"2");
  EXPECT_FALSE(c.PageAndViewButtons[5].Visible());
  EXPECT_FALSE(c.QuranPageNumber.Visible());
  // A word with a quote finds nothing and leaves the hits listed.
  c.QuranSearchWord.SetText(L"it's");
  c.QuranSearchButton.Click();
  EXPECT_EQ(c.VerseList.Count(), 3);
  // A double-click on a hit opens it inside its sura.
  c.VerseList.SetSelectedIndex(0);
  p.GoToVerseInSura();
  EXPECT_EQ(c.SuraList.Text(), L"الفاتحة");
  EXPECT_EQ(c.VerseList.Text(), L"الحمد لله رب العالمين");
  EXPECT_TRUE(c.PageAndViewButtons[5].Visible());
}

TEST_F(QuranPanelTest, ThePageViewAndTheCommentaryWidthToggle) {
  auto p = controls();
  Choose(kBaqara, L"255");
  // Button 5 switches between the verse list and the page view; the page buttons and the number
  // box show only with the page.
  p.PageAndViewButtons[5].Click();
  EXPECT_FALSE(p.VerseList.Visible());
  EXPECT_TRUE(p.PageAndViewButtons[2].Visible());
  EXPECT_TRUE(p.QuranPageNumber.Visible());
  EXPECT_EQ(p.QuranPageText.SelLength(), static_cast<int>(p.SelectedVerse.Text().size()));
  p.PageAndViewButtons[5].Click();
  EXPECT_TRUE(p.VerseList.Visible());
  EXPECT_FALSE(p.PageAndViewButtons[3].Visible());
  const int wide = p.TafsirView.Bounds().width;
  p.PageAndViewButtons[7].Click();
  EXPECT_LT(p.TafsirView.Bounds().width, wide);
  p.PageAndViewButtons[7].Click();
  EXPECT_EQ(p.TafsirView.Bounds().width, wide);
  EXPECT_FALSE(p.RecitationVolume.Visible());
  p.PageAndViewButtons[8].Click();
  EXPECT_TRUE(p.RecitationVolume.Visible());
}

TEST_F(QuranPanelTest, TheSelectedVerseSearchListsItsHitsAndNamesTheFirstSura) {
  auto& p = *panel;
  auto c = controls();
  Choose(kBaqara, L"1");
  c.SelectedVerse.SetText(L"ربكما");
  p.SearchSelectedVerse();
  ASSERT_EQ(c.VerseList.Count(), 2);
  EXPECT_EQ(c.AyaNumberList.Item(1), L"16");
  // With no hit selected, the caption takes the sura of the first one.
  EXPECT_EQ(c.ChosenSuraCaption.Text(), L"الرحمن");
  EXPECT_EQ(c.VerseList.SelectedIndex(), -1);
  EXPECT_EQ(c.QuranPageText.Text(), L"الم(1)");  // the view stays
}

}  // namespace
