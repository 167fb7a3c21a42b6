#pragma once
// The Bible page's roads start here: the main window in a room, the Bible tab shown as the start-up left it.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "shell/ShellTexts.h"
#include "support/controls/BiblePanelControls.h"

namespace roads {

class BiblePageRoad : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    title = StartInRoom(L"Bible");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[4]);
  }
  support::BiblePanelControls page() { return support::BiblePanelControls(main().biblePanel); }
  // The verse list's rows as "book chapter:verse".
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    auto& list = page().BibleVerseList;
    for (int i = 0; i < list.RowCount(); ++i)
      rows.push_back(list.Cell(i, 0) + L" " + list.Cell(i, 1) + L":" + list.Cell(i, 2));
    return rows;
  }
  std::wstring title;
};

}  // namespace roads
