#pragma once
// The library panel on a main-window-like form, over a private copy of the fixture database, against the
// chat-client stand-in.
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
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"
#include "ui/Form.h"

class LibraryPanelTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    if (HasFatalFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fixture_.emplace(std::string("library-") + test->name());
    ASSERT_TRUE(fixture_->Copied()) << support::FixtureDatabasePath();
    ASSERT_TRUE(connection.Open(fixture_->Database().wstring(), L""));
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 1000, 700}, .rightToLeft = true}));
    ASSERT_TRUE(panel.Create(main.hwnd(), {0, 0, 980, 660}));
    panel.Connect({.room = &state,
                   .roomChooserText = [this] { return state.RoomTitle; },
                   .connection = &connection,
                   .pageRecordset = &pages,
                   .notify = [this](const wchar_t* text, const wchar_t*) { notices.push_back(text); },
                   .pumpEvents = [] {}});
    panel.JoinNavigation(arrays);
    // The start-up's steps: the chooser's entries, the root and the articles.
    for (const wchar_t* entry : library::kLibraryEntries) panel.LibraryChooser.AddItem(entry);
    panel.AddLibraryRoot();
    panel.FillIt();
    panel.FillR();
  }
  void TearDown() override {
    pages.Close();
    StandInTest::TearDown();
  }

  // The user picks entry n (1-based) of the chooser.
  void Choose(int n) {
    // Choosing the entry that is already chosen chooses it again.
    if (panel.LibraryChooser.SelectedIndex() == n - 1) panel.LibraryChooser.SetSelectedIndex(-1);
    panel.LibraryChooser.SetSelectedIndex(n - 1);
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

  // Before the connection, so the folder goes after the connection closes its file.
  std::optional<support::FixtureFolder> fixture_;
  db::Connection connection;
  db::Recordset pages;
  tovimo::ui::Form main;
  library::LibraryPanel panel;
  library::NavigationArrays arrays;
  std::vector<std::wstring> notices;
};
