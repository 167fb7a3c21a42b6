#pragma once
// The Bible page on a shown main window, on a copy of the fixture database, posting to the chat-client
// stand-in; connected as the main window connects it (its commentary buttons run the navigation table's
// operations) and started as the main window's load starts it.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/BiblePanel.h"
#include "posting/styles/PostStyleValues.h"
#include "shell/ResetPagingCursors.h"
#include "shell/connect/FeatureConnections.h"
#include "shell/connect/NavigationTable.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/BiblePanelControls.h"
#include "ui/Form.h"

class BiblePanelTest : public FixtureStandInTest {
 protected:
  BiblePanelTest() : FixtureStandInTest("bible-panel-") {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 1000, 700}, true));
    panel = std::make_unique<bible::BiblePanel>();
    ASSERT_TRUE(panel->Create(main.hwnd(), {0, 0, 980, 640}));
    panel->form().Show();
    panel->Connect(shell::BibleContextOf(window.parts));
    window.parts.features.bible = panel.get();
    window.parts.features.navigation = &navigation;
    shell::ConnectNavigation(navigation, window.parts.features);
    // The main window's load, in its order.
    panel->PrepareLists();
    panel->FillBibleBookLists();
    ASSERT_TRUE(shell::ResetPagingCursors(window.database));
    bookNum = L"1";
    bookName = L"Gn";
    panel->ChooseFirstTranslation();
    if (LoadsVerseMenu()) panel->LoadVerseMenu();
  }

  virtual bool LoadsVerseMenu() const { return true; }

  void TearDown() override {
    panel.reset();
    window.database.Close();
  }

  support::BiblePanelControls controls() { return support::BiblePanelControls(*panel); }
  // The verse list's rows as "book chapter:verse".
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    auto& list = controls().BibleVerseList;
    for (int i = 0; i < list.RowCount(); ++i)
      rows.push_back(list.Cell(i, 0) + L" " + list.Cell(i, 1) + L":" + list.Cell(i, 2));
    return rows;
  }
  std::wstring SelectedRow() {
    const int row = controls().BibleVerseList.SelectedIndex();
    return row < 0 ? L"" : Rows()[static_cast<size_t>(row)];
  }
  // A click on a row as the user's: the list selects it, then tells its parent of the click.
  void ClickRow(int row) {
    HWND list = controls().BibleVerseList.hwnd();
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    NMITEMACTIVATE click{};
    click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), static_cast<UINT>(NM_CLICK)};
    click.iItem = row;
    SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  }

  tovimo::ui::Form& main = window.main;
  posting::PostStyleValues& styles = window.styles;
  std::wstring &bookNum = fields.CurrentBibleBookNum, &bookName = fields.CurrentBibleBookName;
  // The navigation arrays' operations; the page's commentary buttons run them.
  shell::NavigationTable navigation;
  std::unique_ptr<bible::BiblePanel> panel;
};
