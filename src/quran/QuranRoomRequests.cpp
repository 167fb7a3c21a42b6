// The room's verse requests, driving the reader's lists and its sender as a user's clicks do.
#include "quran/QuranPanel.h"
#include "quran/RecordsetText.h"

namespace quran {

namespace {

bool Shown(const tovimo::ui::Control& control) {
  return (GetWindowLongPtrW(control.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

void QuranPanel::ShowAllSurasWhenVersesShown() {
  if (Shown(VerseList)) ShowAllSuras();
}

void QuranPanel::SendSuraVerse(const std::wstring& name, const std::wstring& number) {
  bool listed = false;
  for (int i = 0; !listed && i < SuraList.Count(); ++i) listed = SuraList.Item(i) == name;
  if (!listed) return;
  AyaFilter.SetText(L"");
  SuraFilter.SetText(name);
  SuraList.SetText(Trimmed(name));
  AyaFilter.SetText(number);
  if (SelectedVerse.Text().empty()) return;
  ContinuousVerseSend.SetChecked(false);
  SendCurrentVerse();
}

// A move past the last verse is skipped and the current verse goes again; before the first, none is selected.
void QuranPanel::SendVerseAt(int offset) {
  const int row = VerseList.SelectedIndex() + offset;
  if (offset != 0 && row < VerseList.Count()) VerseList.SetSelectedIndex(row < 0 ? -1 : row);
  ContinuousVerseSend.SetChecked(false);
  SendCurrentVerse();
}

// The reader keeps its lists when nothing is found, so the verse list is emptied first: a verse listed before the
// search is no hit. The search lets window events run; a newer search begun meanwhile answers for itself, and
// this one sends nothing.
void QuranPanel::SearchAndSendVerse(const std::wstring& word) {
  VerseList.Clear();
  QuranSearchWord.SetText(word);
  if (!SearchQuran() || VerseList.Count() == 0) return;
  VerseList.SetSelectedIndex(0);
  ContinuousVerseSend.SetChecked(false);
  SendCurrentVerse();
}

}  // namespace quran
