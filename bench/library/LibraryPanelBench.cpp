// The library panel on the 20,000-page book of entry 3 (2,000 headings) under Wine: the choice of the book in
// the chooser (pages opened, table of contents built, first page shown) and a page step with the paging buttons,
// each timed until the window answers again; then whole-book searches while a 400 ms timer (as the room bot's)
// runs on the window, with the longest gap between its ticks.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "library/LibraryPanel.h"
#include "library/LibraryTexts.h"
#include "library/NavigationArrays.h"
#include "shell/connect/FeatureConnections.h"
#include "support/controls/LibraryPanelControls.h"
#include "../WineBenchWindow.h"
#include "../WineBenchTiming.h"

namespace {

void Click(tovimo::ui::Button& button) {
  SendMessageW(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // The library panel connected as the main window connects it, on the bench database.
  WineBenchWindow bench(argc, argv);
  if (!bench.Create({0, 0, 1000, 700})) return 1;
  support::FeatureWindow& main = bench.main;
  tovimo::ui::Form& window = bench.form;
  db::Recordset& pages = main.database.library.pages;
  library::LibraryPanel panel;
  support::LibraryPanelControls controls(panel);
  library::NavigationArrays arrays;
  panel.Create(window.hwnd(), {0, 0, 980, 660});
  panel.Connect(shell::LibraryContextOf(main.parts));
  main.parts.features.library = &panel;
  panel.JoinNavigation(arrays);
  shell::NavigationTable table;
  table.Serve(arrays);
  shell::ConnectNavigation(table, main.parts.features);
  panel.form().SetVisible(true);
  for (const wchar_t* entry : library::kLibraryEntries) controls.LibraryChooser.AddItem(entry);
  panel.AddLibraryRoot();
  panel.AddTopicNodes();
  panel.AddArticleNodes();

  const double chosen = TimeStep([&] { controls.LibraryChooser.SetSelectedIndex(2); });
  std::printf("choice of entry 3 (%d tree nodes, %d pages)   %9.1f ms  (target 500)\n",
              controls.LibraryTreeView.Count(), static_cast<int>(pages.RecordCount()), chosen);

  // Next page from the first page, twenty times, then back: the longest and the mean step.
  const int kSteps = 20;
  double longest = 0, total = 0;
  for (tovimo::ui::Button* button : {&controls.NextBookPageButton, &controls.PreviousBookPageButton})
    for (int i = 0; i < kSteps; ++i) {
      const double step = TimeStep([&] { Click(*button); });
      longest = std::max(longest, step);
      total += step;
    }
  std::printf("page step (%d steps, page now %ls)   mean %6.2f ms  longest %6.2f ms  (target 20)\n", 2 * kSteps,
              controls.BookPageNumber.Text().c_str(), total / (2 * kSteps), longest);
  const double last = TimeStep([&] { Click(controls.LastBookPageButton); });
  const std::wstring lastPage = controls.BookPageNumber.Text();
  const double first = TimeStep([&] { Click(controls.FirstBookPageButton); });
  std::printf("last page (%ls) %6.2f ms, first page %6.2f ms\n", lastPage.c_str(), last, first);

  // Whole-book searches: a sentence on one page and a word on every page.
  controls.LibraryScope.SetValue(library::LibraryPanel::ScopeBook, true);
  struct Search {
    const char* label;  // the console shows no Arabic
    const wchar_t* word;
  };
  for (const Search& search : {Search{"of one page", L"الصفحة 1234."}, Search{"of a word on every page", L"للقياس"}}) {
    controls.LibrarySearchWord.SetText(search.word);
    TimerGaps::Start(window.hwnd());
    const double searched = TimeStep([&] { Click(controls.LibrarySearchButton); });
    const double gap = TimerGaps::Stop(window.hwnd());
    std::printf("search %s (%d hits)   %9.1f ms, timer's longest gap %6.1f ms  (target 500)\n", search.label,
                controls.LibraryHits.Count(), searched, gap);
  }
  return 0;
}
