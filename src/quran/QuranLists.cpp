// The sura and verse lists, their filters and the language switch.
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "quran/RecordsetText.h"

namespace quran {

namespace {

// Setting a list's text selects the entry with that whole text, or no entry when none has it.
void SelectText(tovimo::ui::ListBox& list, const std::wstring& text) {
  if (!list.SetText(text)) list.SetSelectedIndex(-1);
}

}  // namespace

// Every room command refills the list; the names are read once per opening of the database and per language.
const std::vector<std::wstring>* QuranPanel::SuraNames() {
  const std::uint64_t opening = context_.databaseOpenings ? context_.databaseOpenings() : 0;
  ReadSuraNames& cached = suraNames_[language == QuranLanguage::Arabic ? 0 : 1];
  if (cached.read && cached.opening == opening) return &cached.names;
  auto& rs = context_.recordset;
  rs.Close();
  if (!rs.Open(SuraNamesQuery(language), &context_.connection)) return nullptr;
  cached = {.opening = opening, .read = true, .names = {}};
  for (; !rs.Eof(); rs.MoveNext()) cached.names.push_back(FieldText(rs, 0).value_or(L""));
  rs.Close();
  return &cached.names;
}

void QuranPanel::FillSuraAndBibleLists() {
  SuraList.Clear();
  if (const auto* names = SuraNames()) {
    tovimo::ui::ListBox::Filling filling(SuraList);
    for (const auto& name : *names) SuraList.AddItem(name);
  }
  // The rows cursor is left closed, whether the names were read now or before.
  context_.recordset.Close();
  if (context_.fillBibleLists) context_.fillBibleLists();
}

// The start-up and SetBibleLanguage call it; it has nothing to fill.
void QuranPanel::FillBibleLanguageLists() {}

// The start-up's choices: the second tafsir, the first reciter.
void QuranPanel::ChooseStartEntries() {
  TafsirChooser.SetSelectedIndex(1);
  ReciterChooser.SetSelectedIndex(0);
}

void QuranPanel::ChooseSura() {
  QuranPageText.SetText(L"");
  auto& rs = context_.recordset;
  rs.Close();
  rs.Open(SuraVersesQuery(language, Trimmed(SuraList.Text())), &context_.connection);
  AyaNumberList.Clear();
  VerseList.Clear();
  if (auto name = FieldText(rs, SuraNameColumn(language))) ChosenSuraCaption.SetText(*name);
  if (auto page = FieldText(rs, L"Page")) QuranPageNumber.SetText(*page);
  tovimo::ui::ListBox::Filling verseNumbers(AyaNumberList), verses(VerseList);
  for (; !rs.Eof(); rs.MoveNext()) {
    AyaNumberList.AddItem(FieldText(rs, L"Aya").value_or(L""));
    VerseList.AddItem(FieldText(rs, VerseColumn(language)).value_or(L""));
    if (auto label = FieldText(rs, L"suraname_d")) SuraNameLabel.SetText(*label);
  }
  rs.Close();
  GoToQuranPage();
}

void QuranPanel::ChooseAyaNumber() { VerseList.SetSelectedIndex(AyaNumberList.SelectedIndex()); }

// The number and text lists stand row for row, so scrolling one keeps the other level with it.
void QuranPanel::FollowAyaNumberScroll() { VerseList.SetTopIndex(AyaNumberList.TopIndex()); }

void QuranPanel::FollowVerseListScroll() { AyaNumberList.SetTopIndex(VerseList.TopIndex()); }

void QuranPanel::FilterSuraList() { SuraList.SetSelectedIndex(SuraList.FindPrefix(SuraFilter.Text())); }

void QuranPanel::FilterAyaNumbers() { AyaNumberList.SetSelectedIndex(AyaNumberList.FindPrefix(AyaFilter.Text())); }

void QuranPanel::ShowAllSuras() {
  PageAndViewButtons[5].SetVisible(true);
  FillSuraAndBibleLists();
  TafsirView.SetText(L"");
}

void QuranPanel::GoToVerseInSura() {
  const std::wstring verse = VerseList.Text();
  PageAndViewButtons[5].SetVisible(true);
  FillSuraAndBibleLists();
  SelectText(SuraList, Trimmed(ChosenSuraCaption.Text()));
  SelectText(VerseList, Trimmed(verse));
}

void QuranPanel::ChooseQuranLanguage() {
  SelectedVerse.SetText(L"");
  QuranPageText.SetText(L"");
  SuraNameLabel.SetText(L"");
  ChosenSuraCaption.SetText(L"");
  TafsirView.SetText(L"");
  const std::wstring chosen = QuranLanguageChooser.Text();
  if (chosen == kArabicLanguageEntry) SetQuranLanguage(kArabicLanguageCode);
  if (chosen == kEnglishLanguageEntry) {
    SetQuranLanguage(kEnglishLanguageCode);
    SelectText(SuraList, Trimmed(SelectedSuraEnglish));
    SelectText(VerseList, Trimmed(SelectedVerseEnglish));
  }
}

void QuranPanel::SetQuranLanguage(const std::wstring& code) {
  language = LanguageFromCode(code);
  const bool arabic = language == QuranLanguage::Arabic;
  ChosenSuraCaption.SetText(L"");
  // Reading order follows the language: the lists and the caption are mirrored for Arabic only.
  for (tovimo::ui::Control* control :
       std::initializer_list<tovimo::ui::Control*>{&ChosenSuraCaption, &VerseList, &AyaNumberList, &SuraList}) {
    const LONG_PTR style = GetWindowLongPtrW(control->hwnd(), GWL_EXSTYLE);
    const LONG_PTR rtl = WS_EX_RTLREADING | WS_EX_RIGHT;
    SetWindowLongPtrW(control->hwnd(), GWL_EXSTYLE, arabic ? (style | rtl) : (style & ~rtl));
    InvalidateRect(control->hwnd(), nullptr, TRUE);
  }
  SuraList.Clear();
  AyaNumberList.Clear();
  VerseList.Clear();
  FillSuraAndBibleLists();
}

void QuranPanel::SetBibleLanguage(const std::wstring& code) {
  if (code == kArabicLanguageCode) {
    if (context_.bookNumColumn) *context_.bookNumColumn = kBookNumColumn;
    ChosenSuraCaption.SetText(L"");
  }
  FillBibleLanguageLists();
}

}  // namespace quran
