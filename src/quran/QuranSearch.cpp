// The verse search: its hits replace the three lists, always in Arabic.
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "quran/RecordsetText.h"

namespace quran {

void QuranPanel::SearchQuran() {
  SelectedVerse.SetText(L"");
  QuranPageText.SetText(L"");
  SuraNameLabel.SetText(L"");
  ChosenSuraCaption.SetText(L"");
  TafsirView.SetText(L"");
  RecitationButton.SetText(kRecitationListenCaption);
  RecitationFollowTimer.SetEnabled(false);
  const std::wstring word = QuranSearchWord.Text();
  if (word.empty()) return;
  VerseList.SetVisible(true);
  for (int i : {2, 3, 5}) xpButton53[i].SetVisible(false);
  QuranPageNumber.SetVisible(false);

  auto& rs = context_.searchRecordset;
  rs.Close();
  rs.Open(VerseSearchQuery(word), &context_.connection, db::CursorType::Static, db::LockType::ReadOnly);
  if (rs.RecordCount() < 1) {
    rs.Close();
    return;
  }
  ListHits(rs);
}

void QuranPanel::SearchSelectedVerse() {
  context_.sharedRecordset.Close();
  auto& rs = context_.searchRecordset;
  rs.Open(VerseSearchQuery(SelectedVerse.Text()), &context_.connection, db::CursorType::Static, db::LockType::ReadOnly);
  if (rs.RecordCount() < 1) {
    rs.Close();
    return;
  }
  if (auto name = FieldText(rs, kSuraNameArPosition)) ChosenSuraCaption.SetText(*name);
  ListHits(rs);
}

// The hits replace the three lists row for row, with no row selected.
void QuranPanel::ListHits(db::Recordset& rs) {
  SuraList.Clear();
  AyaNumberList.Clear();
  VerseList.Clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    SuraList.AddItem(FieldText(rs, kSuraNameArPosition).value_or(L""));
    VerseList.AddItem(FieldText(rs, kQuranArPosition).value_or(L""));
    AyaNumberList.AddItem(FieldText(rs, kAyaPosition).value_or(L""));
  }
  rs.Close();
}

}  // namespace quran
