// The verse search: its hits replace the three lists, always in Arabic.
#include <chrono>
#include <vector>

#include "db/ReadAside.h"
#include "db/RowReader.h"
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "ui/MessageLoop.h"

namespace quran {
namespace {

constexpr std::chrono::milliseconds kListingSlice{30};

}  // namespace

// One hit as the three lists show it.
struct QuranPanel::Hit {
  std::wstring sura, verse, aya;
};

// A one-letter word matches most of the Qur'an: the search runs on a worker with a read-only connection of its
// own while the window keeps answering.
std::vector<QuranPanel::Hit> QuranPanel::FindVerses(const std::wstring& word) {
  return db::ReadAside(context_.connection, [word](db::Connection& own) {
    std::vector<Hit> hits;
    db::RowReader rows(own, VerseSearchQuery(word));
    while (rows.Next())
      hits.push_back({rows.Text(kSuraNameArPosition), rows.Text(kQuranArPosition), rows.Text(kAyaPosition)});
    if (!rows.Done()) hits.clear();
    return hits;
  });
}

bool QuranPanel::SearchQuran() {
  SelectedVerse.SetText(L"");
  QuranPageText.SetText(L"");
  SuraNameLabel.SetText(L"");
  ChosenSuraCaption.SetText(L"");
  TafsirView.SetText(L"");
  RecitationButton.SetText(kRecitationListenCaption);
  RecitationFollowTimer.SetEnabled(false);
  const std::wstring word = QuranSearchWord.Text();
  if (word.empty()) return false;
  VerseList.SetVisible(true);
  for (int i : {2, 3, 5}) PageAndViewButtons[i].SetVisible(false);
  QuranPageNumber.SetVisible(false);

  const auto search = ++searches_;
  const std::vector<Hit> hits = FindVerses(word);
  // A search started while this one ran has the last word.
  if (search != searches_ || hits.empty()) return false;
  return ListHits(hits, search);
}

void QuranPanel::SearchSelectedVerse() {
  context_.recordset.Close();
  const auto search = ++searches_;
  const std::vector<Hit> hits = FindVerses(SelectedVerse.Text());
  if (search != searches_ || hits.empty()) return;
  ChosenSuraCaption.SetText(hits.front().sura);
  ListHits(hits, search);
}

// The hits replace the three lists row for row, with no row selected; each list redraws once. Thousands of
// hits take longer than a share of the bot's period to list: window events run between slices, and a search
// started meanwhile ends this listing (false).
bool QuranPanel::ListHits(const std::vector<Hit>& hits, std::uint64_t search) {
  tovimo::ui::Control::Filling suras(SuraList), verses(VerseList), numbers(AyaNumberList);
  SuraList.Clear();
  AyaNumberList.Clear();
  VerseList.Clear();
  auto slice = std::chrono::steady_clock::now();
  for (const Hit& hit : hits) {
    SuraList.AddItem(hit.sura);
    VerseList.AddItem(hit.verse);
    AyaNumberList.AddItem(hit.aya);
    if (std::chrono::steady_clock::now() - slice < kListingSlice) continue;
    tovimo::ui::PumpPendingMessages();
    if (search != searches_) return false;
    slice = std::chrono::steady_clock::now();
  }
  return true;
}

}  // namespace quran
