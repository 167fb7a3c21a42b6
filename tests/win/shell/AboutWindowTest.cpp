#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "LoopbackHttpServer.h"
#include "bridge/client/ProgramFolder.h"
#include "shell/AboutWindow.h"
#include "shell/ShellTexts.h"

namespace shell {
namespace {

std::wstring Text(HWND hwnd) {
  wchar_t text[512] = {};
  GetWindowTextW(hwnd, text, 512);
  return text;
}

// A fresh folder under the temporary folder, removed with what is in it.
class TempFolder {
 public:
  explicit TempFolder(const wchar_t* name)
      : path_(std::filesystem::temp_directory_path() /
              (std::wstring(L"tovimo-update-") + name + L"-" + std::to_wstring(GetCurrentProcessId()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path VersionFile() const { return path_ / kVersionFileName; }

 private:
  std::filesystem::path path_;
};

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(UpdateCheck, ComparesTheDownloadedVersionAndCleansUp) {
  const TempFolder folder(L"compares");
  struct Case {
    int status;
    const char* body;
    UpdateOutcome outcome;
  } cases[] = {
      {200, "3.06\r\nhttps://host/setup.exe", UpdateOutcome::Newer},
      {200, "3.10\r\nhttps://host/setup.exe", UpdateOutcome::Newer},
      {200, "3.05\r\n", UpdateOutcome::Latest},
      {200, "3.01", UpdateOutcome::Latest},
      {200, "\xEF\xBB\xBF" "3.06\r\nhttps://host/setup.exe", UpdateOutcome::Newer},
      {200, "\r\n\r\n3.05\r\n", UpdateOutcome::Latest},
      {200, "abcd\r\nhttps://host/setup.exe", UpdateOutcome::ServerProblem},
      {404, "3.09", UpdateOutcome::ServerProblem},
  };
  for (const auto& c : cases) {
    LoopbackHttpServer server(c.status, c.body);
    UpdateResult result = CheckForUpdateAt(server.Address(), folder.path().wstring());
    EXPECT_EQ(result.outcome, c.outcome) << c.body;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.body;
  }
  EXPECT_EQ(CheckForUpdateAt(L"http://127.0.0.1:1/v2.txt", folder.path().wstring()).outcome, UpdateOutcome::ServerProblem);
}

// A version file already in the folder is none of the check's: it is neither read, overwritten nor deleted, and
// the check says that it is in the way.
TEST(UpdateCheck, AVersionFileItDidNotMakeIsLeftAlone) {
  const TempFolder folder(L"left-alone");
  std::ofstream(folder.VersionFile(), std::ios::binary) << "3.09\r\nhttps://mine/keep.exe";
  LoopbackHttpServer server(200, "3.05\r\n");
  const UpdateResult result = CheckForUpdateAt(server.Address(), folder.path().wstring());
  EXPECT_EQ(result.outcome, UpdateOutcome::VersionFileInTheWay);
  EXPECT_TRUE(result.file.version.empty()) << "the file there was read";
  EXPECT_EQ(Contents(folder.VersionFile()), "3.09\r\nhttps://mine/keep.exe");
}

// A folder the version file cannot be made in is the folder's problem, not the server's; the server's own problems
// stay the server's wherever the file would go.
TEST(UpdateCheck, AFolderThatCannotBeWrittenIsToldApartFromTheServer) {
  const TempFolder folder(L"unwritable");
  const std::wstring gone = (folder.path() / L"gone").wstring();
  LoopbackHttpServer answering(200, "3.06\r\nhttps://host/setup.exe");
  EXPECT_EQ(CheckForUpdateAt(answering.Address(), gone).outcome, UpdateOutcome::FolderNotWritable);
  LoopbackHttpServer failing(404, "3.06");
  EXPECT_EQ(CheckForUpdateAt(failing.Address(), gone).outcome, UpdateOutcome::ServerProblem);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / L"gone"));
}

// The check is given a second here: a server that sends its answer a byte at a time outlasts it. An answer
// longer than the version file can be is not read on.
TEST(UpdateCheck, AnAnswerTooSlowOrTooLongIsAFailure) {
  const std::string version = "3.06\r\nhttps://host/setup.exe\r\n";
  const TempFolder folder(L"slow-or-long");
  {
    LoopbackHttpServer server(200, version, 0, 200);
    EXPECT_EQ(CheckForUpdateAt(server.Address(), folder.path().wstring(), 1000).outcome, UpdateOutcome::ServerProblem);
    EXPECT_FALSE(server.Answered());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
  struct Long {
    size_t size;
    UpdateOutcome outcome;
  } lengths[] = {{kVersionFileLimit, UpdateOutcome::Newer},
                 {kVersionFileLimit + 1, UpdateOutcome::ServerProblem},
                 {size_t{4} << 20, UpdateOutcome::ServerProblem}};
  for (const auto& c : lengths) {
    std::string body = version;
    body.resize(c.size, 'x');
    LoopbackHttpServer server(200, body);
    EXPECT_EQ(CheckForUpdateAt(server.Address(), folder.path().wstring()).outcome, c.outcome) << c.size;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

class AboutWindowTest : public ::testing::Test {
 protected:
  void Open(const std::wstring& updateAddress, HWND owner = nullptr, DWORD deadlineMs = kUpdateDeadlineMs) {
    about_ = std::make_unique<AboutWindow>(AboutAddresses{updateAddress, L"https://contact.example/page"},
                                           deadlineMs);
    about_->showMessage = [this](const std::wstring& text, const std::wstring& title) {
      messages_.push_back(title + L"|" + text);
    };
    about_->openAddress = [this](const std::wstring& address) { opened_.push_back(address); };
    ASSERT_TRUE(about_->Create(owner));
  }
  int HeightTwips() {
    RECT r{};
    GetWindowRect(about_->hwnd(), &r);
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(r.bottom - r.top, 1440, dpi);
  }
  std::unique_ptr<AboutWindow> about_;
  std::vector<std::wstring> messages_;
  std::vector<std::wstring> opened_;
};

TEST_F(AboutWindowTest, NewerVersionShowsTheLinkWhichOpensOnClick) {
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n");
  Open(server.Address());
  about_->CheckForUpdate();
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(IsWindowEnabled(about_->hwnd()));
  EXPECT_TRUE(IsWindowVisible(about_->LinkLabel()) || !IsWindowVisible(about_->hwnd()));
  EXPECT_EQ(Text(about_->VersionLabel()), std::wstring(kNewerVersionPrefix) + L"3.06");
  EXPECT_EQ(Text(about_->LinkLabel()), kDownloadLinkCaption);
  EXPECT_NEAR(HeightTwips(), 7470, 30);
  EXPECT_TRUE(opened_.empty());
  SendMessageW(about_->hwnd(), WM_COMMAND, MAKEWPARAM(11, STN_CLICKED), reinterpret_cast<LPARAM>(about_->LinkLabel()));
  EXPECT_EQ(opened_, (std::vector<std::wstring>{L"https://host/setup.exe"}));
}

TEST_F(AboutWindowTest, PlainHttpLinkIsNeverOpened) {
  LoopbackHttpServer server(200, "3.07\r\nhttp://host/setup.exe");
  Open(server.Address());
  about_->CheckForUpdate();
  EXPECT_EQ(Text(about_->VersionLabel()), std::wstring(kNewerVersionPrefix) + L"3.07");
  about_->OpenDownloadLink();
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(GetWindowLongPtrW(about_->LinkLabel(), GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(AboutWindowTest, LatestVersionAndFailures) {
  {
    LoopbackHttpServer server(200, "3.05\r\n");
    Open(server.Address());
    about_->CheckForUpdate();
    EXPECT_EQ(Text(about_->VersionLabel()), kLatestVersionMessage);
    EXPECT_NEAR(HeightTwips(), 6960, 30);
    EXPECT_TRUE(messages_.empty());
  }
  {
    LoopbackHttpServer server(200, "abcd\r\nhttps://host/x");
    Open(server.Address());
    about_->CheckForUpdate();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], std::wstring(kServerProblemTitle) + L"|" + kServerProblemMessage);
    EXPECT_TRUE(IsWindowEnabled(about_->hwnd()));
    EXPECT_EQ(GetWindowLongPtrW(about_->VersionLabel(), GWL_STYLE) & WS_VISIBLE, 0);
  }
}

// A file of the version file's name left in the program folder is told as such, not as the server's problem.
TEST_F(AboutWindowTest, AVersionFileInTheProgramFolderIsToldAsSuch) {
  const std::filesystem::path left = std::filesystem::path(bridge::ProgramFolder()) / kVersionFileName;
  std::ofstream(left, std::ios::binary) << "left by a power loss";
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n");
  Open(server.Address());
  about_->CheckForUpdate();
  EXPECT_EQ(Contents(left), "left by a power loss");
  std::filesystem::remove(left);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], std::wstring(kVersionFileInTheWayTitle) + L"|" + kVersionFileInTheWayMessage);
  EXPECT_TRUE(IsWindowEnabled(about_->hwnd()));
  EXPECT_EQ(GetWindowLongPtrW(about_->VersionLabel(), GWL_STYLE) & WS_VISIBLE, 0);
}

// A timer of the window's thread counts its ticks and reads the update button's caption meanwhile.
struct CheckWatch {
  static inline int ticks = 0;
  static inline HWND button = nullptr;
  static inline std::wstring caption;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ++ticks;
    caption = Text(button);
  }
};

TEST_F(AboutWindowTest, TheWindowKeepsAnsweringAndSaysItIsCheckingWhileASlowServerAnswers) {
  LoopbackHttpServer server(200, "3.05\r\n", 1000);
  Open(server.Address());
  CheckWatch::ticks = 0;
  CheckWatch::button = FindWindowExW(about_->hwnd(), nullptr, L"BUTTON", kAboutUpdateButton);
  ASSERT_TRUE(CheckWatch::button);
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &CheckWatch::Tick);
  about_->CheckForUpdate();
  KillTimer(nullptr, timer);
  EXPECT_GE(CheckWatch::ticks, 5) << "the window's thread stood still during the check";
  EXPECT_EQ(CheckWatch::caption, kCheckingForUpdateCaption);
  EXPECT_EQ(Text(CheckWatch::button), kAboutUpdateButton);
  EXPECT_TRUE(IsWindowEnabled(CheckWatch::button));
  EXPECT_EQ(Text(about_->VersionLabel()), kLatestVersionMessage);
}

// A server that holds its answer past the check's time (a second here): the check fails as a server problem
// and the window is usable again, without waiting for the answer.
TEST_F(AboutWindowTest, AServerSlowerThanTheCheckDeadlineIsAServerProblem) {
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n", 20000);
  Open(server.Address(), nullptr, 1000);
  about_->CheckForUpdate();
  EXPECT_FALSE(server.Answered());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], std::wstring(kServerProblemTitle) + L"|" + kServerProblemMessage);
  HWND button = FindWindowExW(about_->hwnd(), nullptr, L"BUTTON", kAboutUpdateButton);
  EXPECT_TRUE(button && IsWindowEnabled(button));
  EXPECT_EQ(GetWindowLongPtrW(about_->VersionLabel(), GWL_STYLE) & WS_VISIBLE, 0);
}

void CALLBACK CloseOnFirstTick(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  DestroyWindow(hwnd);
}

// Closing the window while the check waits abandons it: no message, nothing shown.
TEST_F(AboutWindowTest, ACheckAbandonedByClosingTheWindowChangesNothing) {
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n", 500);
  Open(server.Address());
  HWND window = about_->hwnd();
  SetTimer(window, 77, 100, &CloseOnFirstTick);
  about_->CheckForUpdate();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(about_->DownloadLink().empty());
}

// A file dialog of the program may have moved the current folder to one of the user's, holding a v2.TXT of the
// user's: the check keeps to the program folder and leaves the current folder as it was.
TEST_F(AboutWindowTest, TheCheckKeepsToTheProgramFolderWhereverTheCurrentFolderIs) {
  const TempFolder users(L"current");
  std::ofstream(users.VersionFile(), std::ios::binary) << "user's own notes";
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryW(users.path().c_str()));
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n");
  Open(server.Address());
  about_->CheckForUpdate();
  SetCurrentDirectoryW(before);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Text(about_->VersionLabel()), std::wstring(kNewerVersionPrefix) + L"3.06");
  EXPECT_EQ(Contents(users.VersionFile()), "user's own notes");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(users.path()), std::filesystem::directory_iterator()), 1);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(bridge::ProgramFolder()) / kVersionFileName))
      << "the check left its file behind";
}

// The window closed while its check waits for a slow server lets the check go; the window opened again checks at
// once beside it, within a time far shorter than the slow server's.
TEST_F(AboutWindowTest, ACheckStartedWhileALetGoCheckStillWaitsRunsAtOnce) {
  LoopbackHttpServer slow(200, "3.06\r\nhttps://host/setup.exe\r\n", 20000);
  Open(slow.Address());
  SetTimer(about_->hwnd(), 77, 100, &CloseOnFirstTick);
  about_->CheckForUpdate();
  ASSERT_FALSE(IsWindow(about_->hwnd()));
  LoopbackHttpServer quick(200, "3.05\r\n");
  Open(quick.Address(), nullptr, 5000);
  about_->CheckForUpdate();
  EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? L"" : messages_[0]);
  EXPECT_EQ(Text(about_->VersionLabel()), kLatestVersionMessage);
  EXPECT_FALSE(slow.Answered()) << "the second check waited for the first";
}

// The person on a timer of the window's thread: clicks the update button, then, on a tick while the window says
// it is checking, does what a test gives it (closes the window, ends the program).
struct MidCheck {
  static inline HWND button = nullptr, owner = nullptr;
  static inline int ticks = 0;
  static inline bool done = false, ownerWasDisabled = false;
  static inline std::function<void()> act;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks == 1) {
      SendMessageW(button, BM_CLICK, 0, 0);
    } else if (!done && Text(button) == kCheckingForUpdateCaption) {
      done = true;
      ownerWasDisabled = owner && !IsWindowEnabled(owner);
      act();
    }
  }
  static UINT_PTR Start(HWND about, HWND ownerWindow, std::function<void()> action) {
    button = FindWindowExW(about, nullptr, L"BUTTON", kAboutUpdateButton);
    owner = ownerWindow;
    ticks = 0;
    done = ownerWasDisabled = false;
    act = std::move(action);
    return SetTimer(nullptr, 0, 50, &Tick);
  }
};

TEST_F(AboutWindowTest, ClosingTheWindowMidCheckGivesItsOwnerBackAtOnce) {
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n", 20000);
  HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  Open(server.Address(), owner);
  HWND window = about_->hwnd();
  const UINT_PTR timer = MidCheck::Start(window, owner, [window] { PostMessageW(window, WM_CLOSE, 0, 0); });
  about_->RunModal();
  const bool ownerEnabled = IsWindowEnabled(owner);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(MidCheck::done);
  EXPECT_TRUE(MidCheck::ownerWasDisabled) << "the window was modal over its owner";
  EXPECT_TRUE(ownerEnabled);
  EXPECT_FALSE(server.Answered()) << "the owner came back only once the server answered";
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(messages_.empty());
  DestroyWindow(owner);
}

TEST_F(AboutWindowTest, EndingTheProgramMidCheckDoesNotWaitForTheServer) {
  LoopbackHttpServer server(200, "3.06\r\nhttps://host/setup.exe\r\n", 20000);
  Open(server.Address());
  const UINT_PTR timer = MidCheck::Start(about_->hwnd(), nullptr, [] { PostQuitMessage(3); });
  about_->RunModal();
  KillTimer(nullptr, timer);
  MSG quit{};
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit request stays for the main loop";
  EXPECT_EQ(quit.wParam, 3u);
  EXPECT_TRUE(MidCheck::done);
  EXPECT_FALSE(server.Answered());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AboutWindowTest, ScrollingStopsWhenTheLastLabelReachesTheTop) {
  Open(L"http://127.0.0.1:1/v2.txt");
  int ticks = 0;
  while (about_->LastLabelTopTwips() > 0 && ticks < 1000) {
    about_->ScrollAboutLabels();
    ++ticks;
  }
  EXPECT_EQ(ticks, 504);
  EXPECT_EQ(about_->LastLabelTopTwips(), 0);
}

TEST_F(AboutWindowTest, ContactButtonsAppearInTurnAndTheFirstOpensTheContactPage) {
  Open(L"http://127.0.0.1:1/v2.txt");
  auto shown = [](HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE) != 0; };
  EXPECT_FALSE(shown(about_->ContactTitle()));
  EXPECT_EQ(about_->RevealNextContactButton(), 500u);  // the first 3-second wait was taken at creation
  EXPECT_TRUE(shown(about_->ContactTitle()));
  EXPECT_FALSE(shown(about_->ContactButton(0)));
  about_->RevealNextContactButton();
  about_->RevealNextContactButton();
  EXPECT_EQ(about_->RevealNextContactButton(), 0u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown(about_->ContactButton(i)));
  SendMessageW(about_->hwnd(), WM_COMMAND, MAKEWPARAM(20, BN_CLICKED), reinterpret_cast<LPARAM>(about_->ContactButton(0)));
  SendMessageW(about_->hwnd(), WM_COMMAND, MAKEWPARAM(21, BN_CLICKED), reinterpret_cast<LPARAM>(about_->ContactButton(1)));
  EXPECT_EQ(opened_, (std::vector<std::wstring>{L"https://contact.example/page"}));
}

}  // namespace
}  // namespace shell
