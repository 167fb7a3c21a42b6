#pragma once
// The Bible page on a shown main window, on a copy of the fixture database, posting to the chat-client
// stand-in, started as the main window's load starts it.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bible/BibleCommentary.h"
#include "bible/BiblePanel.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "posting/styles/PostStyleValues.h"
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"

class BiblePanelTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fixture_.emplace(std::string("bible-panel-") + test->name());
    ASSERT_TRUE(fixture_->Copied()) << support::FixtureDatabasePath()
                                    << " is missing: run scripts/make-database --fixture";
    ASSERT_TRUE(connection.Open(fixture_->Database().wstring(), L""));

    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 1000, 700}, .rightToLeft = true, .visible = true}));
    ASSERT_TRUE(buffers.Create(main.hwnd()));
    panel = std::make_unique<bible::BiblePanel>();
    ASSERT_TRUE(panel->Create(main.hwnd(), {0, 0, 980, 640}));
    panel->form().Show();
    panel->Connect({.room = state,
                    .roomChooserText = [this] { return state.RoomTitle; },
                    .buffers = buffers,
                    .postStyles = [this] { return styles; },
                    .connection = connection,
                    .recordset = shared,
                    .searchRecordset = search,
                    .commentaryRecordset = commentary,
                    .CurrentBibleBookNum = bookNum,
                    .CurrentBibleBookName = bookName,
                    .mainWindow = [this] { return main.hwnd(); },
                    .xpButton52 = [this](int index) { Navigate52(index); },
                    .xpButton53 = [this](int index) { Navigate53(index); }});
    // The main window's load, in its order.
    panel->PrepareLists();
    panel->FillBibleBookLists();
    ASSERT_TRUE(commentary.Open(bible::CommentaryEntriesQuery(), &connection, db::CursorType::Keyset));
    bookNum = L"1";
    bookName = L"Gn";
    panel->ChooseFirstTranslation();
    if (LoadsVerseMenu()) panel->Form8.Load();
  }

  virtual bool LoadsVerseMenu() const { return true; }

  void TearDown() override {
    panel.reset();
    shared.Close();
    search.Close();
    commentary.Close();
    connection_.reset();
    fixture_.reset();
  }

  // The commentary elements of the navigation arrays, as the main window's dispatchers run them.
  void Navigate52(int index) {
    switch (index) {
      case 7: panel->NextBibleCommentary(); break;
      case 8: panel->GoToBibleCommentary(); break;
      case 9: panel->FindInBibleCommentary(); break;
      case 10: panel->LastBibleCommentary(); break;
      case 11: panel->FirstBibleCommentary(); break;
      default: break;
    }
  }
  void Navigate53(int index) {
    if (index == 6) panel->PreviousBibleCommentary();
  }

  // The verse list's rows as "book chapter:verse".
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    for (int i = 0; i < panel->BibleVerseList.RowCount(); ++i)
      rows.push_back(panel->BibleVerseList.Cell(i, 0) + L" " + panel->BibleVerseList.Cell(i, 1) + L":" +
                     panel->BibleVerseList.Cell(i, 2));
    return rows;
  }
  std::wstring SelectedRow() {
    const int row = panel->BibleVerseList.SelectedIndex();
    return row < 0 ? L"" : Rows()[static_cast<size_t>(row)];
  }
  // A click on a row as the user's: the list selects it, then tells its parent of the click.
  void ClickRow(int row) {
    HWND list = panel->BibleVerseList.hwnd();
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    NMITEMACTIVATE click{};
    click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), static_cast<UINT>(NM_CLICK)};
    click.iItem = row;
    SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  }

  std::optional<support::FixtureFolder> fixture_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Connection& connection = *connection_;
  db::Recordset shared, search, commentary;
  tovimo::ui::Form main;
  bridge::CompositionBuffers buffers;
  posting::PostStyleValues styles = posting::DefaultPostStyleValues();
  std::wstring bookNum, bookName;
  std::unique_ptr<bible::BiblePanel> panel;
};
