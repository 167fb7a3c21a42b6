#pragma once
// The library panel on a main window, over a private copy of the fixture database, against the chat-client
// stand-in; connected as the main window connects it.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "library/LibraryPanel.h"
#include "library/LibraryTexts.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/LibraryPanelControls.h"

class LibraryPanelTest : public FixtureStandInTest {
 protected:
  LibraryPanelTest() : FixtureStandInTest("library-") {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 1000, 700}, false));
    ASSERT_TRUE(panel.Create(main.hwnd(), {0, 0, 980, 660}));
    panel.Connect(shell::LibraryContextOf(window.parts));
    window.parts.features.library = &panel;
    panel.JoinNavigation(arrays);
    table.Serve(arrays);
    shell::ConnectNavigation(table, window.parts.features);
    // The start-up's steps: the chooser's entries, the root and the articles.
    for (const wchar_t* entry : library::kLibraryEntries) controls.LibraryChooser.AddItem(entry);
    panel.AddLibraryRoot();
    panel.AddTopicNodes();
    panel.AddArticleNodes();
  }
  void TearDown() override {
    window.database.Close();
    StandInTest::TearDown();
  }

  // The user picks entry n (1-based) of the chooser.
  void Choose(int n) {
    // Choosing the entry that is already chosen chooses it again.
    if (controls.LibraryChooser.SelectedIndex() == n - 1) controls.LibraryChooser.SetSelectedIndex(-1);
    controls.LibraryChooser.SetSelectedIndex(n - 1);
  }
  // A control's notification to its parent, as the user's choice sends it.
  static void Notify(HWND control, WORD code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
  }
  static bool Shown(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }
  static void UserClick(tovimo::ui::Button& button) {
    SendMessageW(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  static void Type(tovimo::ui::TextBox& box, const std::wstring& text) {
    box.SetText(text);
    SendMessageW(box.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
  }

  db::Connection& connection = window.database.connection();
  db::Recordset& pages = window.database.library.pages;
  tovimo::ui::Form& main = window.main;
  std::vector<std::wstring>& notices = window.notices;
  library::LibraryPanel panel;
  support::LibraryPanelControls controls{panel};
  library::NavigationArrays arrays;
  shell::NavigationTable table;
};
