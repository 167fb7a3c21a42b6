#pragma once
// The Qur'an panel on a shown main window, on the small Qur'an table, posting to the chat-client stand-in,
// with stand-in players; connected as the main window connects it.
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "QuranFixture.h"
#include "db/Recordset.h"
#include "quran/QuranPanel.h"
#include "quran/QuranQueries.h"
#include "shell/connect/FeatureConnections.h"
#include "support/ChosenDelayClock.h"
#include "support/FeatureWindow.h"
#include "support/StandInFixture.h"
#include "support/controls/QuranPanelControls.h"

class QuranPanelTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(quran::testing::WriteQuranDatabase(folder_ / "Tovimo.dll"), "");
    ASSERT_TRUE(window.Create({0, 0, 1000, 700}, true));
    // The page index ResetPagingCursors opens at start-up.
    ASSERT_TRUE(window.database.quran.pages.Open(quran::PageIndexQuery(), &connection, db::CursorType::Static,
                                                 db::LockType::Pessimistic));
    panel = std::make_unique<quran::QuranPanel>(shell::QuranContextOf(window.parts));
    window.parts.features.quran = panel.get();
    ASSERT_TRUE(panel->Create(main.hwnd(), RECT{0, 0, 980, 660}));
    controls().TafsirChooser.SetSelectedIndex(1);  // the start-up's default commentary
    panel->FillSuraAndBibleLists();
  }

  void TearDown() override {
    window.parts.features.quran = nullptr;
    panel.reset();
    window.database.Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  support::QuranPanelControls controls() { return support::QuranPanelControls(*panel); }

  // Chooses a sura and a verse the way the room bot does: the sura's name, then the verse number.
  void Choose(const std::wstring& sura, const std::wstring& number) {
    controls().SuraList.SetText(sura);
    controls().AyaFilter.SetText(L"");
    controls().AyaFilter.SetText(number);
  }

  static std::filesystem::path TestFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() / (std::string("tovimo-quran-panel-") + test->name());
  }

  std::filesystem::path folder_ = TestFolder();
  support::ChosenDelayClock worldClock;  // the steady clock unless a test chooses another
  support::FeatureWindow window{fields, folder_ / "Tovimo.dll", worldClock};
  db::Connection& connection = window.database.connection();
  tovimo::ui::Form& main = window.main;
  bridge::CompositionBuffers& buffers = window.buffers;
  media::StandInMediaPlayer &recitation = window.recitation, &preload = window.preload;
  std::vector<std::wstring>& notices = window.notices;
  std::wstring& bookNumColumn = fields.BookNumColumn;
  std::unique_ptr<quran::QuranPanel> panel;
};
