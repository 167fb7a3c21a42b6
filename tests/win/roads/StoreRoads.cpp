// What the person saves reaches the database while a search holds its read on a worker's connection: a
// forbidden word, a friend, a saved text, an article and a Bible collection, each through its controls. A
// save the database refuses is told, and what the person typed stays in its box.
#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "RoadFixture.h"
#include "bot/BotTexts.h"
#include "db/Connection.h"
#include "db/DbTexts.h"
#include "db/RowReader.h"
#include "db/Utf8.h"
#include "library/LibraryTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/LibraryPanelControls.h"

namespace roads {
namespace {

// A search's read on a worker of its own: a read-only connection stepping through a table, held open after
// its first row until released (or for 30 s at most).
class HeldRead {
 public:
  explicit HeldRead(const std::wstring& file)
      : worker_([this, file] {
          db::Connection own;
          own.OpenReadOnly(file);
          db::RowReader rows(own, db::Sql(L"select * from TB3"));
          holding_ = rows.Next();
          SetEvent(started_);
          WaitForSingleObject(release_, 30000);
          holding_ = false;
          while (rows.Next()) {
          }
        }) {
    WaitForSingleObject(started_, 10000);
  }
  ~HeldRead() {
    SetEvent(release_);
    worker_.join();
    CloseHandle(started_);
    CloseHandle(release_);
  }
  bool Holding() const { return holding_; }

 private:
  HANDLE started_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> holding_{false};
  std::thread worker_;
};

// One store as the person uses it: enter types the value into its box and clicks its button, then gives
// what its box shows afterwards; count is how many rows hold the value.
struct Store {
  const char* name;
  std::function<std::wstring(const std::wstring& value)> enter;
  const char* count;
};

HWND ShownArticleEditor() { return ShownWindow(library::kEditorCaption); }

// The editor's child of this class that stands highest, and whose style holds (or lacks) multiLine.
HWND EditorChild(HWND editor, const wchar_t* className, bool multiLine = false, const wchar_t* caption = nullptr) {
  struct Search {
    const wchar_t* className;
    bool multiLine;
    const wchar_t* caption;
    HWND found = nullptr;
    LONG top = 0;
  } search{className, multiLine, caption};
  EnumChildWindows(
      editor,
      [](HWND child, LPARAM s) CALLBACK {
        auto& search = *reinterpret_cast<Search*>(s);
        wchar_t name[64] = {}, text[64] = {};
        GetClassNameW(child, name, 64);
        GetWindowTextW(child, text, 64);
        const bool multiLine = (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE) != 0;
        RECT r{};
        GetWindowRect(child, &r);
        if (_wcsicmp(name, search.className) != 0 || !IsWindowVisible(child)) return TRUE;
        if (search.caption ? std::wstring(text) != search.caption : multiLine != search.multiLine) return TRUE;
        if (!search.found || r.top < search.top) search.found = child, search.top = r.top;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

class StoreRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    StartInRoom(L"Store");
  }
  std::wstring File() const { return ProgramFolder() + L"\\Tovimo.dll"; }
  support::BotPanelControls bot() { return support::BotPanelControls(main().botPanel); }
  support::BiblePanelControls bible() { return support::BiblePanelControls(main().biblePanel); }

  // Rows holding value, read with a connection of the test's own.
  int Count(const char* sql, const std::wstring& value) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    const std::string text = db::Utf8FromWide(value);
    if (sqlite3_open_v2(db::Utf8FromWide(File()).c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return count;
  }

  std::wstring InBotList(tovimo::ui::TextBox& box, int button, const std::wstring& value) {
    ShowTab(shell::kFeatureTabs[0]);
    TypeOver(box, value);
    Click(bot().BotListButtons[button]);
    return box.Text();
  }

  // The person opens the editor, chooses the first topic, writes the article and adds it, then closes the
  // editor; notice answers a message shown meanwhile.
  std::wstring Article(const std::wstring& title, std::function<void()> notice) {
    ShowTab(shell::kFeatureTabs[3]);
    std::wstring left = L"(the editor did not open)";
    WhenReady([] { return ShownArticleEditor() != nullptr; }, [&] {
      HWND editor = ShownArticleEditor();
      ChooseRow(*tovimo::ui::Control::FromHwnd(EditorChild(editor, L"ComboBox")), 0);
      HWND titleBox = EditorChild(editor, L"Edit");
      TypeOver(titleBox, title);
      TypeOver(EditorChild(editor, L"Edit", true), L"نص مقال الطريق");
      if (notice) notice();
      Click(EditorChild(editor, L"Button", false, library::kAddArticleCaption));
      wchar_t shown[256] = {};
      GetWindowTextW(titleBox, shown, 256);
      left = shown;
      PostMessageW(editor, WM_CLOSE, 0, 0);
    });
    Click(support::LibraryPanelControls(main().libraryPanel).ArticleEditorButton);
    return left;
  }

  std::wstring Collection(const std::wstring& name) {
    ShowTab(shell::kFeatureTabs[4]);
    auto p = bible();
    if (p.BibleCollectionsMode.Value() != 1) Click(p.BibleCollectionsMode);
    TypeOver(FindWindowExW(p.BibleCollectionChooser.hwnd(), nullptr, L"Edit", nullptr), name);
    Click(p.BibleButtons[9]);
    return p.BibleCollectionChooser.Text();
  }

  std::wstring SavedText(const std::wstring& text) {
    ShowTab(shell::kFeatureTabs[0]);
    ChooseTab(bot().CannedTextPages, bot::kAnnouncementsPage);
    auto s = bot().savedTexts;
    TypeOver(s.SavedTextBox, text);
    Click(s.AddSavedTextButton);
    return s.SavedTextBox.Text();
  }

  // Every store the roads save through; the article's message comes from within its editor.
  std::vector<Store> Stores(std::function<void()> articleNotice) {
    return {
        {"forbidden word", [this](const std::wstring& v) { return InBotList(bot().ForbiddenWordBox, 6, v); },
         "select count(*) from Tb11 where badword = ?"},
        {"friend", [this](const std::wstring& v) { return InBotList(bot().FriendNickBox, 4, v); },
         "select count(*) from Tb10 where friend = ?"},
        {"saved text", [this](const std::wstring& v) { return SavedText(v); },
         "select count(*) from TB5 where DataRec = ?"},
        {"article", [this, articleNotice](const std::wstring& v) { return Article(v, articleNotice); },
         "select count(*) from TB2 where tname = ?"},
        {"Bible collection", [this](const std::wstring& v) { return Collection(v); },
         "select count(*) from biblecol where BibleCollection = ?"},
    };
  }
};

TEST_F(StoreRoads, EachStoreTakesItsSaveWhileASearchHoldsItsRead) {
  HeldRead read(File());
  ASSERT_TRUE(read.Holding());
  for (const Store& store : Stores(nullptr)) {
    SCOPED_TRACE(store.name);
    const std::wstring value = L"محفوظ " + db::WideFromUtf8(store.name);
    store.enter(value);
    EXPECT_EQ(Count(store.count, value), 1);
  }
  EXPECT_TRUE(read.Holding()) << "every save came back while the read was still open";
}

// Another program holds the file's write lock: each save fails at once, says so and why, and keeps the typed text.
TEST_F(StoreRoads, ASaveTheDatabaseRefusesIsToldAndKeepsTheTypedText) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db::Utf8FromWide(File()).c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
  std::wstring shown;
  auto answer = [&shown] {
    WhenReady([] { return ShownDialog() != nullptr; }, [&shown] {
      HWND box = ShownDialog();
      wchar_t text[256] = {};
      GetDlgItemTextW(box, 0xFFFF, text, 256);
      shown = text;
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
  };
  for (const Store& store : Stores(answer)) {
    SCOPED_TRACE(store.name);
    const std::wstring value = L"مرفوض " + db::WideFromUtf8(store.name);
    shown.clear();
    if (std::string(store.name) != "article") answer();
    EXPECT_EQ(store.enter(value), value);
    EXPECT_EQ(shown, std::wstring(db::kStoreFailedMessage) + L"\n" + db::kLockedCause);
    EXPECT_EQ(Count(store.count, value), 0);
  }
  sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

}  // namespace
}  // namespace roads
