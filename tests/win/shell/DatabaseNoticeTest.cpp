// The main window started on a database file that cannot be opened, or opens read-only, tells the person so as its
// start-up ends, without waiting for him; what needs the database then says so too, each time it is asked. A
// file locked at the start opens at the first search after the lock and fills then what the start-up fills from
// it, and a read that fails on the open file is told with its cause.
#include <gtest/gtest.h>
#include <sqlite3.h>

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
#include "db/Utf8.h"
#include "log/Log.h"
#include "settings/MemorySettingsStore.h"
#include "shell/MainWindowBuild.h"
#include "LockHeldAtStart.h"
#include "StartupFill.h"
#include "support/FixtureDatabase.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "support/controls/LibraryPanelControls.h"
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

// The number a query of SQLite's own on the file gives; -1 when it fails.
std::int64_t Count(const fs::path& file, const char* sql) {
  sqlite3* raw = nullptr;
  sqlite3_stmt* statement = nullptr;
  std::int64_t count = -1;
  if (sqlite3_open_v2(db::Utf8FromWide(file.wstring()).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    count = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(raw);
  return count;
}

// Breaks the head of the table's first page, leaving the table of tables whole: the file opens, and a read of
// that table fails.
void DamageTable(const fs::path& file, const std::string& table) {
  const std::int64_t root = Count(file, ("select rootpage from sqlite_master where name = '" + table + "'").c_str());
  ASSERT_GT(root, 1);
  Overwrite(file, (root - 1) * Count(file, "pragma page_size"), std::string(64, '\xff'));
}

std::unique_ptr<MainWindow> StartOn(const support::FixtureFolder& folder, settings::MemorySettingsStore& store) {
  return BuildMainWindow({.store = store,
                          .programFolder = folder.Folder().wstring(),
                          .trayNotify = [](DWORD, NOTIFYICONDATAW*) { return TRUE; },
                          .endsProgram = false});
}

// The person turns to the hadith page and searches the graded collections for a word every one of them holds.
void SearchHadith(MainWindow& form) {
  TurnToPage(form, 1);
  TurnToPage(form, 2);
  support::HadithSearchPanelControls search(form.hadithSearchPanel);
  search.HadithSearchWord.SetText(L"تجريبي");
  search.HadithSearchButton.Click();
  PumpAWhile();
}

bool FoundHadiths(MainWindow& form) {
  return !support::HadithSearchPanelControls(form.hadithSearchPanel).HadithResults.Rows().empty();
}

// What a start-up on a file nobody holds fills, its hadith tree included.
support::StartupFill FillOfAStartOnAFreeFile() {
  support::FixtureFolder folder("DatabaseNotice-free");
  settings::MemorySettingsStore store;
  auto form = StartOn(folder, store);
  if (!form || !support::WaitForHadithTree(*form)) return {};
  support::StartupFill fill = support::StartupFillOf(*form);
  form->form().Close();
  return fill;
}

// A main window started on a copy of the fixture file that another program holds locked from before the start.
struct StartOnALockedFile {
  explicit StartOnALockedFile(const char* name) : folder(name), lock(folder.Database()) {
    if (folder.Copied() && lock.Held()) form = StartOn(folder, store);
  }
  support::FixtureFolder folder;
  support::LockHeldAtStart lock;
  settings::MemorySettingsStore store;
  std::unique_ptr<MainWindow> form;
};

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

// Another program holds the file's exclusive lock for 4 s from before the start, past the 2 s the open waits: the
// start-up tells the lock. Once the lock has gone, the person's next search opens the file, the notice goes
// without his closing it, and the search finds its hadiths. Then the lists, the trees and the choosers fill as a
// start on a free file fills them, once.
TEST(DatabaseNoticeTest, ADatabaseLockedAtTheStartOpensAtTheFirstSearchAfterTheLockAndFillsWhatTheStartUpFills) {
  const support::StartupFill startedFree = FillOfAStartOnAFreeFile();
  ASSERT_FALSE(startedFree.suras.empty());
  StartOnALockedFile started("DatabaseNotice-locked");
  ASSERT_TRUE(started.form);
  MainWindow& form = *started.form;
  HWND notice = ShownDialog();
  ASSERT_NE(notice, nullptr) << "no notice";
  EXPECT_EQ(TextOf(notice, 0xFFFF), std::wstring(db::kOpenFailedMessage) + L"\n" +
                                        db::TextDatabasePath(started.folder.Folder().wstring()) + L"\n" +
                                        db::kLockedCause + L"\n" + db::kNeededByMessage);
  EXPECT_TRUE(support::StartupFillOf(form).suras.empty());

  started.lock.LetGo();
  ASSERT_EQ(ShownDialog(), notice);
  SearchHadith(form);
  EXPECT_FALSE(IsWindow(notice)) << "the notice of the lock stays";
  EXPECT_EQ(ShownDialog(), nullptr);
  EXPECT_TRUE(FoundHadiths(form)) << "the search read nothing";
  ASSERT_TRUE(support::WaitForHadithTree(form)) << "the hadith tree stays empty";
  support::ExpectSameFill(support::StartupFillOf(form), startedFree);
  SearchHadith(form);
  PumpAWhile();
  support::ExpectSameFill(support::StartupFillOf(form), startedFree);
  form.form().Close();
}

// While the file is locked at the start, the person chooses the third translation, a hadith collection and a
// library book, and types a category's name, a saved text and a nick to kick. The late open fills the lists around
// them and chooses nothing over them; the collection and the book, which read nothing, are read again.
TEST(DatabaseNoticeTest, ALateOpenKeepsWhatThePersonChoseAndTypedMeanwhile) {
  StartOnALockedFile started("DatabaseNotice-locked-typed");
  ASSERT_TRUE(started.form);
  MainWindow& form = *started.form;
  support::BotPanelControls bot(form.botPanel);
  support::HadithCollectionsPanelControls hadith(form.hadithCollectionsPanel);
  support::LibraryPanelControls library(form.libraryPanel);
  support::BiblePanelControls(form.biblePanel).BibleTranslations.SetSelectedIndex(2);
  hadith.HadithCollectionChooser.SetSelectedIndex(3);
  library.LibraryChooser.SetSelectedIndex(1);
  ASSERT_EQ(hadith.HadithTree.Count(), 1);
  ASSERT_EQ(library.LibraryTreeView.Count(), 0);
  bot.savedTexts.SavedCategoryChooser.SetText(L"أخبار الغرفة");
  bot.SavedTextBox.SetText(L"نص لم يحفظ بعد");
  bot.AutoKickNickBox.SetText(L"zaid");

  started.lock.LetGo();
  SearchHadith(form);
  ASSERT_TRUE(FoundHadiths(form));
  PumpAWhile();
  const support::StartupFill fill = support::StartupFillOf(form);
  EXPECT_FALSE(fill.suras.empty());
  EXPECT_FALSE(fill.autoKickNicks.empty());
  EXPECT_FALSE(fill.savedCategories.empty());
  EXPECT_EQ(fill.bibleTranslation, 2);
  EXPECT_EQ(fill.savedCategory, L"أخبار الغرفة");
  EXPECT_TRUE(fill.savedTexts.empty()) << "a category was chosen over the typed name";
  EXPECT_EQ(bot.SavedTextBox.Text(), L"نص لم يحفظ بعد");
  EXPECT_EQ(bot.AutoKickNickBox.Text(), L"zaid");
  EXPECT_EQ(hadith.HadithCollectionChooser.SelectedIndex(), 3);
  EXPECT_GT(hadith.HadithTree.Count(), 1) << "the chosen collection's tree stays empty";
  EXPECT_EQ(library.LibraryChooser.SelectedIndex(), 1);
  EXPECT_GT(library.LibraryTreeView.Count(), 1) << "the chosen book's tree stays empty";
  form.form().Close();
}

// A graded collection's table has a damaged page: the file opens as usual, and the search that reads that table
// says its text could not be read and why, once a visit of the page, and lists what the other tables hold; the
// log keeps SQLite's words.
TEST(DatabaseNoticeTest, ASearchOverADamagedPageSaysItCouldNotBeReadOnceAVisit) {
  support::FixtureFolder folder("DatabaseNotice-damaged");
  ASSERT_TRUE(folder.Copied());
  ASSERT_NO_FATAL_FAILURE(DamageTable(folder.Database(), "c1"));
  tovimo::log::SetLogFolder(folder.Folder() / "log");
  settings::MemorySettingsStore store;
  auto form = StartOn(folder, store);
  ASSERT_TRUE(form);
  PumpAWhile();
  ASSERT_EQ(ShownDialog(), nullptr) << "the file opened as usual";

  const std::wstring told = std::wstring(db::kReadFailedMessage) + L"\n" + db::kDamagedCause;
  SearchHadith(*form);
  HWND notice = ShownDialog();
  ASSERT_NE(notice, nullptr) << "the search said nothing";
  EXPECT_EQ(TextOf(notice, 0xFFFF), told);
  EXPECT_TRUE(FoundHadiths(*form)) << "the other tables' hits are listed";
  SendMessageW(GetDlgItem(notice, IDOK), BM_CLICK, 0, 0);
  support::HadithSearchPanelControls(form->hadithSearchPanel).HadithSearchButton.Click();
  PumpAWhile();
  EXPECT_EQ(ShownDialog(), nullptr) << "told once a visit";
  SearchHadith(*form);
  notice = ShownDialog();
  ASSERT_NE(notice, nullptr) << "told again on the next visit";
  EXPECT_EQ(TextOf(notice, 0xFFFF), told);
  form->form().Close();
  form.reset();
  tovimo::log::SetLogFolder({});

  std::ifstream log(folder.Folder() / "log" / "Tovimo.log", std::ios::binary);
  std::string line;
  bool logged = false;
  while (std::getline(log, line))
    logged = logged || (line.find("failure in database: reading") != std::string::npos &&
                        line.find("SQLite code 11") != std::string::npos);
  EXPECT_TRUE(logged) << "no line in the log";
}

// The bot's list of nicks to red-dot, read by the start-up, has a damaged page: the start-up says, as it ends, that
// a text could not be read and why; the rest of the file is read as usual.
TEST(DatabaseNoticeTest, AStartUpReadOverADamagedPageIsToldAsTheStartUpEnds) {
  support::FixtureFolder folder("DatabaseNotice-damaged-start");
  ASSERT_TRUE(folder.Copied());
  ASSERT_NO_FATAL_FAILURE(DamageTable(folder.Database(), "Tb8"));
  settings::MemorySettingsStore store;
  auto form = StartOn(folder, store);
  ASSERT_TRUE(form);
  HWND notice = ShownDialog();
  ASSERT_NE(notice, nullptr) << "no notice";
  EXPECT_EQ(TextOf(notice, 0xFFFF), std::wstring(db::kReadFailedMessage) + L"\n" + db::kDamagedCause);
  SendMessageW(GetDlgItem(notice, IDOK), BM_CLICK, 0, 0);
  SearchHadith(*form);
  EXPECT_EQ(ShownDialog(), nullptr) << "the other tables are read";
  EXPECT_TRUE(FoundHadiths(*form));
  form->form().Close();
}

}  // namespace
}  // namespace shell
