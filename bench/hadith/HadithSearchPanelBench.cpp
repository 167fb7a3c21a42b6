// The room's "#%" on the hadith page under Wine, in each search mode: the search over every hadith of the bench
// database, the first hit shown and its timed post armed, as the bot's request runs it. Each is timed until the
// post is armed, while another thread records the longest stall of the window's message loop.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <iterator>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/search/HadithSearchPanel.h"
#include "ui/Form.h"
#include "ui/TreeImages.h"
#include "../WineBenchDatabase.h"
#include "../WineBenchTiming.h"

int wmain(int argc, wchar_t** argv) {
  db::Connection connection;
  if (!OpenWineBenchDatabase(connection, argc, argv)) return 1;
  db::Recordset shared, graded;
  tovimo::ui::TreeImages images;
  tovimo::ui::Form window;
  window.Create({.caption = L"bench", .bounds = {0, 0, 900, 700}, .rightToLeft = true, .visible = true});
  hadith::HadithCollectionsPanel view({.connection = connection, .recordset = shared, .gradedRecordset = graded,
                                       .treeImages = images, .resetPagingRecordsets = {},
                                       .delayClock = tovimo::ui::SteadyDelayClock()});
  view.Create(window.hwnd(), {0, 0, 880, 500});
  view.form().SetVisible(true);
  bool armed = false;
  hadith::HadithSearchPanel search({.connection = connection,
                                    .view = view,
                                    .roomAttached = [] { return true; },
                                    .hadithPostTimerOn = [&] { return armed; },
                                    .switchHadithPostTimer = [&](bool on) { armed = on; },
                                    .switchCommentaryPostTimer = [](bool) {}});
  search.Create(window.hwnd(), {0, 500, 880, 160});
  search.form().SetVisible(true);
  view.AddStartupRoot();
  view.FillStartupTree();

  StallWatch watch(window.hwnd());
  for (int mode = 0; mode < static_cast<int>(std::size(hadith::kHadithSearchModes)); ++mode) {
    search.HadithSearchMode.SetSelectedIndex(mode);
    armed = false;
    tovimo::ui::PumpPendingMessages();
    watch.Reset();
    const double took = TimeStep([&] { search.SearchFromRoom(L"%"); });
    std::printf("mode %d: %6d rows, armed %s after %8.1f ms, longest stall %8.1f ms (target 500)\n", mode,
                search.HadithResults.RowCount(), armed ? "yes" : "no", took, watch.LongestMs());
  }
  return 0;
}
