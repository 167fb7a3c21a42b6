// The verse view: the chosen verse on its page, its labels and commentary; the page and view buttons.
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/WordSearch.h"
#include "library/GoToNumber.h"
#include "posting/styles/ToolTips.h"
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "quran/RecordsetText.h"
#include "quran/TafsirParens.h"

namespace quran {

namespace {

// Both widths are pixels at 15 twips each: 3,855 / 15 = 257 and 8,415 / 15 = 561.
constexpr int kNarrowTafsirWidth = 257;  // 3,855 twips
constexpr int kWideTafsirWidth = 561;    // 8,415 twips
// COLORREF keeps blue in the high byte (0x00BBGGRR), so this is blue.
constexpr COLORREF kParenColour = 0xFF0000;
constexpr COLORREF kFoundWordColour = 0x0000FF;  // red

}  // namespace

// Compares the chooser's text with the titles and returns a 1-based entry: the second title gives
// 2. Callers treat 0 as "no commentary chosen" and leave the view's text alone.
int QuranPanel::TafsirEntry() const {
  const std::wstring chosen = TafsirChooser.Text();
  int entry = 0;
  for (const wchar_t* title : {kTafsirTitle1, kTafsirTitle2, kTafsirTitle3, kTafsirTitle4}) {
    ++entry;
    if (chosen == title) return entry;
  }
  return 0;
}

// The page's verses in text order, each followed by its number in parentheses.
std::wstring QuranPanel::PageVerses(const std::wstring& page) {
  // Takes over the shared recordset and leaves it closed, so a caller must have read what it needs
  // from its own row before calling.
  auto& rs = context_.recordset;
  rs.Close();
  std::wstring text;
  if (rs.Open(PageVersesQuery(page), &context_.connection)) {
    for (; !rs.Eof(); rs.MoveNext()) {
      // Verses A and B numbered 1 and 2 give "A(1)B(2)". ChooseVerse writes SelectedVerse in the
      // same form, which is how HighlightVerseInPage finds it here.
      text += FieldText(rs, VerseColumn(language)).value_or(L"") + L"(" + FieldText(rs, L"Aya").value_or(L"") + L")";
    }
  }
  rs.Close();
  return text;
}

// Brings the whole view in line with the row selected in VerseList. One recordset serves three
// lookups in turn, the verse's page, its own row and the next verse, so each must be read before
// the next opens.
void QuranPanel::ChooseVerse() {
  // The two lists run row for row, so the same index gives the verse's number.
  AyaNumberList.SetSelectedIndex(VerseList.SelectedIndex());
  QuranPageText.SetText(L"");
  auto& rs = context_.recordset;
  rs.Close();
  rs.Open(VersePageQuery(language, AyaNumberList.Text(), SuraList.Text()), &context_.connection);
  // When the lookup finds no row, the number box keeps its value and that page is loaded.
  if (auto page = FieldText(rs, L"Page")) QuranPageNumber.SetText(*page);
  QuranPageText.SetText(PageVerses(QuranPageNumber.Text()));

  const std::wstring verse = VerseList.Text();
  const std::wstring number = AyaNumberList.Text();
  rs.Open(VerseRowQuery(verse, number), &context_.connection);
  if (auto label = FieldText(rs, L"suraname_d")) SuraNameLabel.SetText(*label);
  if (auto name = FieldText(rs, kSuraNameArPosition)) ChosenSuraCaption.SetText(*name);
  if (auto english = FieldText(rs, L"Quran_en")) SelectedVerseEnglish = *english;
  if (auto english = FieldText(rs, L"SuraName_en")) SelectedSuraEnglish = *english;
  for (HWND control : {VerseList.hwnd(), QuranPageText.hwnd()})
    posting::SetToolTipText(toolTips_, control, SelectedVerseEnglish);
  std::wstring nextVerse;
  if (RecitationButton.Text() == kRecitationStopCaption) {
    // Must run while the verse's row is open, since it reads the address from there.
    PlayCurrentVerseAudio();
    nextVerse = NextVerseText();
  }
  if (const int entry = TafsirEntry()) {
    if (auto tafsir = FieldText(rs, TafsirPosition(entry))) TafsirView.SetText(*tafsir);
  }
  bridge::SetTxt(TafsirView, TafsirView.Text());
  // Comes after the text is final, because the spans are positions in the text the view holds now.
  ColorTafsirParens();
  rs.Close();
  SelectedVerse.SetText(verse + L"(" + number + L")");

  rs.Open(VerseByTextQuery(Trimmed(nextVerse)), &context_.connection);
  PreloadNextVerseAudio();
  rs.Close();
  HighlightVerseInPage();
}

// The page comes from pageRecordset, which PageVerses does not touch, so the place in the page
// index survives loading the verses. With no current row the page text stays empty.
void QuranPanel::ShowQuranPage() {
  QuranPageText.SetText(L"");
  const auto page = FieldText(context_.pageRecordset, 0);
  if (!page) return;
  QuranPageNumber.SetText(*page);
  QuranPageText.SetText(PageVerses(*page));
}

void QuranPanel::HighlightVerseInPage() {
  const std::wstring verse = SelectedVerse.Text();
  const auto found = bridge::FindWordOccurrences(QuranPageText.Text(), verse);
  // A verse that is not on the page shown leaves selection and focus where they were.
  if (found.empty()) return;
  QuranPageText.Select(static_cast<int>(found.front()), static_cast<int>(verse.size()));
  QuranPageText.Focus();
}

// With no entry chosen the view keeps its text, which is only set and coloured again.
void QuranPanel::ChooseTafsir() {
  auto& rs = context_.recordset;
  rs.Close();
  rs.Open(VerseByTextQuery(Trimmed(VerseList.Text())), &context_.connection);
  if (const int entry = TafsirEntry()) {
    if (auto tafsir = FieldText(rs, TafsirPosition(entry))) TafsirView.SetText(*tafsir);
  }
  rs.Close();
  bridge::SetTxt(TafsirView, TafsirView.Text());
  ColorTafsirParens();
}

void QuranPanel::ColorTafsirParens() {
  // The spans are computed once up front; colouring changes no characters, so later offsets stay
  // valid.
  for (const TextSpan& span : ParenthesisedSpans(TafsirView.Text())) {
    TafsirView.SetSelStart(span.start);
    TafsirView.SetSelLength(span.length);
    TafsirView.SetSelColor(kParenColour);
  }
}

void QuranPanel::ColorTafsirFindWord() { bridge::ColorWords(TafsirView, TafsirFindWord.Text(), kFoundWordColour); }

void QuranPanel::NextQuranPage() {
  auto& pages = context_.pageRecordset;
  // Stepping past the end would leave no current row, so the last page is shown again;
  // PreviousQuranPage does the same at the first.
  if (!pages.MoveNext() || pages.Eof()) pages.MoveLast();
  ShowQuranPage();
}

void QuranPanel::PreviousQuranPage() {
  auto& pages = context_.pageRecordset;
  if (!pages.MovePrevious() || pages.Bof()) pages.MoveFirst();
  ShowQuranPage();
}

void QuranPanel::GoToQuranPage() {
  auto& pages = context_.pageRecordset;
  // A number outside the index leaves the page where it was.
  if (auto row = library::GoToRow(QuranPageNumber.Text(), 0, pages.RecordCount())) {
    // Move counts from the current row, so the index is rewound first to make the row an offset
    // from the start.
    pages.MoveFirst();
    pages.Move(*row);
  }
  ShowQuranPage();
}

void QuranPanel::ToggleQuranPageView() {
  // Read before the list is switched: the list and the page controls take turns being visible.
  const bool showPage = VerseList.Visible();
  VerseList.SetVisible(!showPage);
  PageAndViewButtons[2].SetVisible(showPage);
  PageAndViewButtons[3].SetVisible(showPage);
  QuranPageNumber.SetVisible(showPage);
  if (showPage) HighlightVerseInPage();
}

void QuranPanel::ToggleTafsirWidth() {
  auto bounds = TafsirView.Bounds();
  // Any width but the narrow one becomes narrow: 561 or 400 turns into 257, and 257 into 561.
  const bool narrow = bounds.width != kNarrowTafsirWidth;
  bounds.width = narrow ? kNarrowTafsirWidth : kWideTafsirWidth;
  TafsirView.SetBounds(bounds);
  if (narrow) HighlightVerseInPage();
}

void QuranPanel::ToggleVolumeSlider() { RecitationVolume.SetVisible(!RecitationVolume.Visible()); }

}  // namespace quran
