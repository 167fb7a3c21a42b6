#pragma once
// The Qur'an panel on a hidden main window, on the small Qur'an table, posting to the chat-client stand-in,
// with stand-in players.
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "QuranFixture.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "bridge/styles/PostStyleValues.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "support/StandInFixture.h"
#include "support/StandInMediaPlayer.h"
#include "quran/QuranPanel.h"
#include "quran/QuranQueries.h"
#include "ui/Form.h"

class QuranPanelTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / (std::string("tovimo-quran-panel-") + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(quran::testing::WriteQuranDatabase(folder_ / "Tovimo.dll"), "");
    ASSERT_TRUE(connection.Open((folder_ / "Tovimo.dll").wstring(), L""));
    ASSERT_TRUE(pages.Open(quran::PageIndexQuery(), &connection, db::CursorType::Static, db::LockType::Pessimistic));

    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 1000, 700}, .rightToLeft = true, .visible = true}));
    ASSERT_TRUE(buffers.Create(main.hwnd()));
    panel = std::make_unique<quran::QuranPanel>(quran::QuranPanelContext{
        .room = state,
        .roomChooserText = [this] { return state.RoomTitle; },
        .buffers = buffers,
        .postStyles = [] { return bridge::DefaultPostStyleValues(); },
        .recitationPlayer = recitation,
        .preloadPlayer = preload,
        .connection = connection,
        .recordset = shared,
        .searchRecordset = search,
        .pageRecordset = pages,
        .notify = [this](const wchar_t* text, const wchar_t*) { notices.push_back(text); },
        .bookNumColumn = &bookNumColumn,
    });
    ASSERT_TRUE(panel->Create(main.hwnd(), RECT{0, 0, 980, 660}));
    panel->TafsirChooser.SetSelectedIndex(1);  // the start-up's default commentary
    panel->FillList4();
  }

  void TearDown() override {
    panel.reset();
    shared.Close();
    search.Close();
    pages.Close();
    connection_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Chooses a sura and a verse the way the room bot does: the sura's name, then the verse number.
  void Choose(const std::wstring& sura, const std::wstring& number) {
    panel->SuraList.SetText(sura);
    panel->AyaFilter.SetText(L"");
    panel->AyaFilter.SetText(number);
  }

  std::filesystem::path folder_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Connection& connection = *connection_;
  db::Recordset shared, search, pages;
  tovimo::ui::Form main;
  bridge::CompositionBuffers buffers;
  media::StandInMediaPlayer recitation, preload;
  std::vector<std::wstring> notices;
  std::wstring bookNumColumn;
  std::unique_ptr<quran::QuranPanel> panel;
};
