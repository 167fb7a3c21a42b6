// The room's "%" with an empty word on the Bible page under Wine: the search lists every verse of the chosen
// translation (30,000 in the bench database), selects the first and sends it, as the bot's request runs it.
// Timed in the bot's 400 ms periods, with the longest gap between the ticks of a 400 ms timer meanwhile.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bible/BiblePanel.h"
#include "shell/connect/FeatureConnections.h"
#include "support/controls/BiblePanelControls.h"
#include "../WineBenchWindow.h"
#include "../WineBenchTiming.h"

int wmain(int argc, wchar_t** argv) {
  // The Bible page connected as the main window connects it, on the bench database; no room is attached.
  WineBenchWindow bench(argc, argv);
  if (!bench.Create({0, 0, 1000, 700})) return 1;
  support::FeatureWindow& main = bench.main;
  tovimo::ui::Form& window = bench.form;
  bible::BiblePanel panel;
  panel.Create(window.hwnd(), {0, 0, 980, 660});
  panel.Connect(shell::BibleContextOf(main.parts));
  main.parts.features.bible = &panel;
  panel.form().SetVisible(true);
  panel.PrepareLists();
  panel.ChooseFirstTranslation();

  TimerGaps::Start(window.hwnd());
  const double took = TimeStep([&] { panel.SearchAndSendBibleVerse(L""); });
  const double gap = TimerGaps::Stop(window.hwnd());
  std::printf("\"%%\" with an empty word: %d rows in %.1f ms = %.2f bot periods (target 5); timer's longest gap "
              "%.1f ms\n",
              support::BiblePanelControls(panel).BibleVerseList.RowCount(), took, took / 400.0, gap);
  return 0;
}
