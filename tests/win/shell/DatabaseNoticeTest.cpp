// The main window started on a database file that cannot be opened, or opens read-only, tells the person so as its
// start-up ends, without waiting for him; what needs the database then says so too, each time it is asked.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/DbTexts.h"
#include "db/TextDatabase.h"
#include "settings/MemorySettingsStore.h"
#include "shell/MainWindowBuild.h"
#include "support/FixtureDatabase.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "ui/ApplicationTitle.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The visible standard dialog of this thread, as a message box or the database's notice; null when none is shown.
HWND ShownDialog() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) CALLBACK -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (!IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring TextOf(HWND window, int item) {
  wchar_t text[1024] = {};
  if (item) GetDlgItemTextW(window, item, text, 1024);
  else GetWindowTextW(window, text, 1024);
  return text;
}

void PumpAWhile() {
  for (int i = 0; i < 10; ++i) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(20);
  }
}

// The person turns to a feature's page by its tab.
void TurnToPage(MainWindow& form, int page) {
  SendMessageW(form.tabs(), TCM_SETCURSEL, page, 0);
  NMHDR header{form.tabs(), static_cast<UINT_PTR>(GetDlgCtrlID(form.tabs())), TCN_SELCHANGE};
  SendMessageW(form.hwnd(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void Overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct StartCase {
  const char* name;
  // Readies the file; what it gives is held until the case ends.
  std::function<std::shared_ptr<void>(const fs::path& database)> prepare;
  // What the notice says at the start, each part on a line of its own.
  std::vector<std::wstring> told;
  // What a search of the hadith says afterwards; nothing when the database is read.
  std::vector<std::wstring> searchTold;
};

TEST(DatabaseNoticeTest, AStartOnADatabaseThatCannotBeOpenedOrWrittenSaysWhyWithoutWaiting) {
  const std::vector<StartCase> cases = {
      {"missing",
       [](const fs::path& database) {
         fs::remove(database);
         return nullptr;
       },
       {db::kOpenFailedMessage, db::kMissingCause, db::kNeededByMessage},
       {db::kNeedsDatabaseMessage, db::kMissingCause}},
      // The page size in the header broken: SQLite's header, but no database it can read.
      {"corrupt",
       [](const fs::path& database) {
         Overwrite(database, 16, std::string("\x00\x03", 2));
         return nullptr;
       },
       {db::kOpenFailedMessage, db::kDamagedCause, db::kNeededByMessage},
       {db::kNeedsDatabaseMessage, db::kDamagedCause}},
      // Another program holds the file and lets others only read it (Wine lets root write through a file's
      // read-only mark, which the native tests cover).
      {"read-only",
       [](const fs::path& database) -> std::shared_ptr<void> {
         HANDLE held = CreateFileW(database.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   0, nullptr);
         if (held == INVALID_HANDLE_VALUE) return nullptr;
         return std::shared_ptr<void>(held, CloseHandle);
       },
       {db::kReadOnlyDatabaseMessage, db::kReadOnlyMeansMessage},
       {}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    support::FixtureFolder folder(std::string("DatabaseNotice-") + c.name);
    ASSERT_TRUE(folder.Copied());
    const std::shared_ptr<void> held = c.prepare(folder.Database());
    settings::MemorySettingsStore store;
    auto form = BuildMainWindow({.store = store,
                                 .programFolder = folder.Folder().wstring(),
                                 .trayNotify = [](DWORD, NOTIFYICONDATAW*) { return TRUE; },
                                 .endsProgram = false});
    ASSERT_TRUE(form);

    // Shown as the start-up returned: nothing waited for it, and the window stays usable beside it.
    HWND notice = ShownDialog();
    ASSERT_NE(notice, nullptr) << "no notice";
    EXPECT_EQ(TextOf(notice, 0), tovimo::ui::kApplicationTitle);
    std::wstring expected = c.told[0] + L"\n" + db::TextDatabasePath(folder.Folder().wstring());
    for (std::size_t i = 1; i < c.told.size(); ++i) expected += L"\n" + c.told[i];
    EXPECT_EQ(TextOf(notice, 0xFFFF), expected);
    EXPECT_EQ(GetWindow(notice, GW_OWNER), form->hwnd());
    EXPECT_TRUE(IsWindowEnabled(form->hwnd()));
    PumpAWhile();
    EXPECT_EQ(ShownDialog(), notice) << "the start-up's own reads add no notice";
    SendMessageW(GetDlgItem(notice, IDOK), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(notice));

    // The person turns to the hadith page and searches; a second search on that visit tells nothing more.
    TurnToPage(*form, 2);
    support::HadithSearchPanelControls search(form->hadithSearchPanel);
    search.HadithSearchWord.SetText(L"الصلاة");
    search.HadithSearchButton.Click();
    PumpAWhile();
    HWND told = ShownDialog();
    if (c.searchTold.empty()) {
      EXPECT_EQ(told, nullptr) << "the database is read";
    } else {
      ASSERT_NE(told, nullptr) << "the search said nothing";
      EXPECT_EQ(TextOf(told, 0xFFFF), c.searchTold[0] + L"\n" + c.searchTold[1]);
      SendMessageW(GetDlgItem(told, IDOK), BM_CLICK, 0, 0);
      search.HadithSearchButton.Click();
      PumpAWhile();
      EXPECT_EQ(ShownDialog(), nullptr) << "told once a visit";
      TurnToPage(*form, 1);
      TurnToPage(*form, 2);
      search.HadithSearchButton.Click();
      told = ShownDialog();
      EXPECT_NE(told, nullptr) << "told again on the next visit";
    }
    form->form().Close();
    form.reset();
    EXPECT_FALSE(IsWindow(told)) << "the notice goes with the window";
  }
}

}  // namespace
}  // namespace shell
