// The hadith tree of 20,000 hadiths under 200 kitabs (20,201 nodes): the start-up fill (left to the message
// loop, as the start-up leaves it) and the choice of the collection, each timed until the tree is usable, while
// another thread sends the window a message every 10 ms and records the longest round trip (the longest stall of
// the message loop). The same run times the eager fill (every node put into the window at once, root opened)
// for a ratio, and the click that opens the 20,000-row c1.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/collections/HadithTreeNodes.h"
#include "shell/connect/FeatureConnections.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "ui/Form.h"
#include "ui/TreeImages.h"
#include "../WineBenchWindow.h"
#include "../WineBenchTiming.h"

namespace {

void Pump() {
  MSG msg;
  const auto until = BenchClock::now() + std::chrono::milliseconds(100);
  while (BenchClock::now() < until) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(5);
  }
}

// Runs one step, then lets the window answer: milliseconds of the step and the longest stall meanwhile.
void Time(const char* what, StallWatch& watch, const std::function<void()>& step, double* ms = nullptr) {
  Pump();
  watch.Reset();
  const auto begin = BenchClock::now();
  step();
  const double took = std::chrono::duration<double, std::milli>(BenchClock::now() - begin).count();
  Pump();
  std::printf("%-44s %9.1f ms   longest stall %8.1f ms\n", what, took, watch.LongestMs());
  if (ms) *ms = took;
}

// Every node straight into the window, as the tree was first filled, root opened.
void EagerFill(HWND tree, const std::vector<hadith::TreeNode>& nodes) {
  SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  std::unordered_map<std::wstring, HTREEITEM> items;
  for (const hadith::TreeNode& node : nodes) {
    std::wstring text = node.text;
    TVINSERTSTRUCTW insert{};
    insert.hParent = node.parentKey.empty() ? TVI_ROOT : items[node.parentKey];
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = text.data();
    insert.item.iImage = insert.item.iSelectedImage = static_cast<int>(node.picture);
    items[node.key] =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(items[hadith::kSourceRootKey]));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // The hadith collections' panel connected as the main window connects it, on the bench database.
  WineBenchWindow bench(argc, argv);
  if (!bench.Create({0, 0, 900, 700})) return 1;
  support::FeatureWindow& main = bench.main;
  tovimo::ui::Form& window = bench.form;
  tovimo::ui::TreeImages images;
  hadith::HadithCollectionsPanel panel(shell::HadithCollectionsContextOf(main.parts, images));
  support::HadithCollectionsPanelControls controls(panel);
  main.parts.features.hadithCollections = &panel;
  panel.Create(window.hwnd(), {0, 0, 880, 660});
  panel.form().SetVisible(true);
  StallWatch watch(window.hwnd());

  // As the start-up leaves it: the root at once, the rest when the window's loop reaches it.
  Time("start-up fill (root, then the rest from the loop)", watch, [&] {
    panel.AddStartupRoot();
    panel.FillStartupTreeLater();
    while (!controls.HadithTree.Expanded(hadith::kSourceRootKey)) PumpFor(0.005);
  });
  std::printf("nodes: %d\n", controls.HadithTree.Count());
  controls.HadithCollectionChooser.SetSelectedIndex(0);
  double chosen = 0, eager = 0;
  Time("choice of the first source collection", watch, [&] { controls.HadithCollectionChooser.SetSelectedIndex(1); },
       &chosen);
  Time("opening a kitab of 100 hadiths", watch, [&] { controls.HadithTree.Expand(L"G100"); });
  std::vector<hadith::TreeNode> nodes;
  Time("reading the tables into nodes", watch, [&] { nodes = hadith::HadithTreeOfEntry(2, main.database.hadith.rows, main.database.connection()); });
  Time("eager fill of every node into the window", watch, [&] { EagerFill(controls.HadithTree.hwnd(), nodes); },
       &eager);
  std::printf("eager fill / choice: %.1f\n", chosen > 0 ? eager / chosen : 0.0);

  controls.HadithCollectionChooser.SetSelectedIndex(0);
  Time("click opening the 20,000-row c1", watch, [&] {
    RECT label{};
    controls.HadithTree.ShowNode(hadith::kGradedTitles[0], label);
    const LPARAM at = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    PostMessageW(controls.HadithTree.hwnd(), WM_LBUTTONUP, 0, at);
    SendMessageW(controls.HadithTree.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  });
  std::printf("c1 first row: %ls\n", controls.HadithNumber.Text().c_str());
  main.parts.features = {};
  return 0;
}
