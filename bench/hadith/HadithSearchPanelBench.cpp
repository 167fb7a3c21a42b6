// The room's "#%" on the hadith page under Wine, in each search mode: the search over every hadith of the bench
// database, the first hit shown and its timed post armed, as the bot's request runs it. Each is timed until the
// post is armed, while another thread records the longest stall of the window's message loop.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <iterator>

#include <string>

#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/search/HadithSearchPanel.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "ui/TreeImages.h"
#include "../WineBenchWindow.h"
#include "../WineBenchTiming.h"

int wmain(int argc, wchar_t** argv) {
  // The hadith page connected as the main window connects it, on the bench database, in an attached room; the
  // timers' ticks run nothing here: the bench looks only at the arming.
  WineBenchWindow bench(argc, argv);
  bench.fields.room.RoomAttached = true;
  if (!bench.Create({0, 0, 900, 700})) return 1;
  support::FeatureWindow& main = bench.main;
  tovimo::ui::Form& window = bench.form;
  shell::FeatureTimers timers;
  main.parts.features.timers = &timers;
  tovimo::ui::Timer& armed = timers.HadithPostTimer();
  tovimo::ui::TreeImages images;
  hadith::HadithCollectionsPanel view(shell::HadithCollectionsContextOf(main.parts, images));
  main.parts.features.hadithCollections = &view;
  view.Create(window.hwnd(), {0, 0, 880, 500});
  view.form().SetVisible(true);
  hadith::HadithSearchPanel search(shell::HadithSearchContextOf(main.parts, view));
  main.parts.features.hadithSearch = &search;
  search.Create(window.hwnd(), {0, 500, 880, 160});
  search.form().SetVisible(true);
  view.AddStartupRoot();
  view.FillStartupTree();

  StallWatch watch(window.hwnd());
  for (int mode = 0; mode < static_cast<int>(std::size(hadith::kHadithSearchModes)); ++mode) {
    support::HadithSearchPanelControls(search).HadithSearchMode.SetSelectedIndex(mode);
    armed.SetEnabled(false);
    tovimo::ui::PumpPendingMessages();
    watch.Reset();
    const double took = TimeStep([&] { search.SearchFromRoom(L"%"); });
    std::printf("mode %d: %6d rows, armed %s after %8.1f ms, longest stall %8.1f ms (target 500)\n", mode,
                support::HadithSearchPanelControls(search).HadithResults.RowCount(), armed.Enabled() ? "yes" : "no", took, watch.LongestMs());
  }
  main.parts.features = {};
  return 0;
}
