#include "RoadFixture.h"

#include "support/FakeWebView.h"
#include "support/FixtureDatabase.h"

#include <commctrl.h>

#include <filesystem>

namespace roads {
namespace {

// The clock starts at 10:00:00 when this is called and moves with real time: 75 seconds later it
// reads 10:01:15.
prayer::LocalTimeSource MorningAwayFromPrayers() {
  const ULONGLONG start = GetTickCount64();
  return [start] {
    const auto seconds = static_cast<int>((GetTickCount64() - start) / 1000);
    return prayer::LocalDateTime{2026, 12, 14, 10 + seconds / 3600, seconds / 60 % 60, seconds % 60};
  };
}

}  // namespace

void RoadTest::SetUpTestSuite() {
  client_ = std::make_unique<fakeclient::FakeClientProcess>();
  const std::filesystem::path fixture = support::FixtureDatabasePath();
  // The process id keeps test programs running side by side out of each other's folders.
  const auto folder =
      std::filesystem::temp_directory_path() / (L"tovimo-roads-" + std::to_wstring(GetCurrentProcessId()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A failed copy does not throw; it shows in SetUp, which looks for the file before each test.
  std::filesystem::copy_file(fixture, folder / L"Tovimo.dll", std::filesystem::copy_options::overwrite_existing,
                             error);
  programFolder_ = folder.wstring();
}

void RoadTest::TearDownTestSuite() {
  client_.reset();
  std::error_code error;
  std::filesystem::remove_all(programFolder_, error);
}

void RoadTest::SetUp() {
  // A failure here ends only this function, so a derived SetUp must check HasFatalFailure before
  // it calls Start.
  ASSERT_TRUE(client_->running()) << "the stand-in did not start: " << client_->whyNotRunning();
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(programFolder_) / L"Tovimo.dll"))
      << "the fixture database is missing: run scripts/make-database --fixture";
  client.ClearRecords();
}

void RoadTest::TearDown() {
  // There is no window if the test never called Start or failed before it; otherwise it closes
  // before the rooms it may be attached to.
  if (form) {
    form->form().Close();
    form.reset();
  }
  for (const auto& title : opened_) client.CloseRoom(title);
  client.ClearRecords();
}

void RoadTest::Start() {
  auto recitation = std::make_unique<media::StandInMediaPlayer>();
  auto preload = std::make_unique<media::StandInMediaPlayer>();
  auto adhan = std::make_unique<media::StandInMediaPlayer>();
  auto media = std::make_unique<media::StandInMediaPlayer>();
  auto tv = std::make_unique<media::StandInMediaPlayer>();
  // The raw pointers are taken before the players are moved into the window, and let a test look
  // at them afterwards. A second Start points them at the new window's players.
  tvWindowPlayer = tv.get();
  adhanPlayer = adhan.get();
  mediaPlayer = platformMediaPlayer ? nullptr : media.get();
  recitationPlayer = recitation.get();
  preloadPlayer = preload.get();
  form = shell::BuildMainWindow({.store = store,
                                 .programFolder = programFolder_,
                                 .recitationPlayer = std::move(recitation),
                                 .preloadPlayer = std::move(preload),
                                 .trayNotify =
                                     [this](DWORD message, NOTIFYICONDATAW* data) {
                                       // The data is copied, so a test can read it after the call
                                       // has returned.
                                       trayCalls.push_back({message, *data});
                                       return TRUE;
                                     },
                                 .delayClock = delayClock,
                                 .endsProgram = false,
                                 .adhanPlayer = std::move(adhan),
                                 .localTime = localTime ? localTime : MorningAwayFromPrayers(),
                                 .mediaPlayer = platformMediaPlayer ? std::move(platformMediaPlayer)
                                                                    : std::unique_ptr<media::MediaPlayer>(std::move(media)),
                                 .tvWindowPlayer = std::move(tv),
                                 .webViews = [](HWND parent, const tovimo::ui::Rect& bounds) {
                                   return std::make_unique<media::FakeWebView>(parent, bounds);
                                 }});
  ASSERT_TRUE(form) << "the main window was not created";
  ShowWindow(form->hwnd(), SW_SHOW);
  Pump(0);
}

std::wstring RoadTest::StartInRoom(const std::wstring& name, int historyLines) {
  const std::wstring title = OpenRoom(name);
  if (historyLines > 0) client.FillHistory(title, historyLines);
  Start();
  if (HasFatalFailure()) return title;
  Choose(form->RoomChooser, title);
  EXPECT_TRUE(form->fields().room.RoomAttached) << "choosing the room did not attach to it";
  // Choosing the room makes the program post; that post is awaited and cleared so that a test's
  // own WaitForPosts(1) does not count it.
  WaitForPosts(1);  // the signature
  client.ClearRecords();
  return title;
}

std::wstring RoadTest::OpenRoom(const std::wstring& name, const wchar_t* suffix) {
  std::wstring title = name + L" " + std::to_wstring(GetCurrentProcessId()) + suffix;
  client.OpenRoom(title);
  // TearDown closes the rooms listed here, as the client outlives the test.
  opened_.push_back(title);
  return title;
}

void RoadTest::ShowTab(const std::wstring& caption) { ChooseTab(form->tabs(), caption); }

std::vector<fakeclient::PostRecord> RoadTest::WaitForPosts(std::size_t count) {
  auto posts = client.Posts();
  // Gives up after 500 pumps and returns what has come, so callers check the size. The count
  // covers all posts since the last ClearRecords, not just new ones.
  for (int attempt = 0; attempt < 500 && posts.size() < count; ++attempt) {
    Pump();
    posts = client.Posts();
  }
  return posts;
}

std::vector<fakeclient::CommandRecord> RoadTest::WaitForCommands(std::size_t count) {
  auto commands = client.Commands();
  for (int attempt = 0; attempt < 500 && commands.size() < count; ++attempt) {
    Pump();
    commands = client.Commands();
  }
  return commands;
}

}  // namespace roads
