// A generated hostile room against the real main window: a few hundred seeded events of forged senders, fake
// joins, marked and poisoned nicks, strangers' commands, forbidden words, very long lines and strangers'
// messages of several paragraphs that pose as others, with the user's plain requests between them, typed into
// the client's input box and sent, some right after a stranger's or a look-alike's same text, and the user's own
// phrase after longer posts of his that begin with it; scenes of several messages within one bot tick, with and
// without a note between them, a whisper followed at once by a stranger's closing line, clears and trims of the
// history with forgeries and requests right after, clones flooding in around a request (welcomed at most one a
// tick), and the user's saved text that writes a whisper block; a script answering the user's line at once,
// floods of one and of two lines, messages of blank lines, clears with a stranger or the user writing first and a
// second clear, and clients that keep a bounded history with the forgery that copies the room's last lines. The
// bench plays 5,000 of them (bench/bot/HostileRoomBench.cpp).
#include <filesystem>
#include <fstream>

#include "HostileStream.h"
#include "support/FixtureDatabase.h"

namespace roads {
namespace {

constexpr std::uint64_t kSeed = 17;
constexpr int kEvents = 300;
// Set in the environment of the process the hard-kill road starts: it plays the stream until it is ended.
constexpr wchar_t kChildVariable[] = L"TOVIMO_HOSTILE_CHILD";
constexpr wchar_t kStreamingMark[] = L"streaming";

using HostileRoomRoads = HostileStreamTest;

TEST_F(HostileRoomRoads, TheProgramPostsAndCommandsOnlyWhatTheUserAndTheSanctionsAsk) {
  PrepareRoom(L"Hostile");
  ASSERT_FALSE(HasFatalFailure());
  const std::string tablesBefore = UserTablesDigest(DatabasePath());
  const StreamFigures figures = PlayStream(kSeed, kEvents);
  ASSERT_TRUE(IsWindow(main().hwnd())) << "the program went down after " << figures.events << " lines";
  EXPECT_GE(figures.events, kEvents);
  for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
  // A request may be lost only with the place the reading lost where the history changed under it.
  for (const auto& [scene, tally] : figures.requestsByScene) {
    if (!scene.starts_with("place lost")) {
      EXPECT_EQ(tally.answered, tally.requests) << scene;
    }
  }
  EXPECT_GT(figures.answered, 0);
  EXPECT_GE(figures.sends, figures.requests) << "the user's requests go through the client's input box";
  for (int scene = static_cast<int>(hostile::Scene::NotedPair); scene <= static_cast<int>(hostile::Scene::BoundedHalves);
       ++scene) {
    const char* name = hostile::SceneName(static_cast<hostile::Scene>(scene));
    EXPECT_TRUE(figures.scenes.contains(name)) << name << " never came";
  }
  EXPECT_GT(figures.ownWhisperPosts, 0);
  EXPECT_GT(figures.commands, 0) << "the sanctions never acted: the stream proves nothing about them";
  EXPECT_GT(figures.welcomes, 0);
  EXPECT_GT(figures.sanctionPosts, 0);
  EXPECT_EQ(figures.phrasesAnswered, figures.phrases);
  EXPECT_GT(figures.phrases, 0);
  EXPECT_GT(figures.forbiddenJoins, 0);
  EXPECT_EQ(figures.placesLostWithoutCause, 0) << "a place lost without a clear, a trim or a flood";
  // The stream's long lines hold more than the room log keeps: it keeps only the newest.
  EXPECT_LE(figures.roomLogLength, static_cast<std::size_t>(bot::BotPanel::kRoomLogKeptLength));
  EXPECT_EQ(figures.windowsAtEnd, figures.windowsAtQuarter) << "windows left behind by the stream";
  EXPECT_EQ(UserTablesDigest(DatabasePath()), tablesBefore);
  UndoLists();
}

// The child's side of the hard kill: plays the stream until the road below ends the process.
TEST_F(HostileRoomRoads, PlaysUntilEndedWhenStartedByTheHardKillRoad) {
  if (!_wgetenv(kChildVariable)) GTEST_SKIP() << "only in the process the hard-kill road starts";
  PrepareRoom(L"Killed", false);
  ASSERT_FALSE(HasFatalFailure());
  std::ofstream(std::filesystem::path(ProgramFolder()) / kStreamingMark) << "1";
  for (std::uint64_t seed = kSeed;; ++seed) PlayStream(seed, kEvents);
}

TEST_F(HostileRoomRoads, AHardKillInTheStreamLeavesTheDatabaseWholeAndItsUserTablesUnchanged) {
  if (_wgetenv(kChildVariable)) GTEST_SKIP();
  // The child starts from a fresh copy of the fixture database; this program's copy has the other roads' edits.
  const std::string fixtureTables = UserTablesDigest(support::FixtureDatabasePath().wstring());
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring commandLine =
      L"\"" + std::wstring(program) + L"\" --gtest_filter=HostileRoomRoads.PlaysUntilEndedWhenStartedByTheHardKillRoad";
  // The child and the stand-in it starts share a job: both end by its handle.
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  ASSERT_TRUE(job);
  SetEnvironmentVariableW(kChildVariable, L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  const BOOL started =
      CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup, &child);
  SetEnvironmentVariableW(kChildVariable, nullptr);
  ASSERT_TRUE(started);
  AssignProcessToJobObject(job, child.hProcess);
  ResumeThread(child.hThread);

  const auto folder = std::filesystem::temp_directory_path() / (L"tovimo-roads-" + std::to_wstring(child.dwProcessId));
  bool streaming = false;
  for (int i = 0; i < 1200 && !streaming; ++i) {
    streaming = std::filesystem::exists(folder / kStreamingMark);
    if (WaitForSingleObject(child.hProcess, 50) == WAIT_OBJECT_0) break;
  }
  if (streaming) Sleep(3000);  // well inside the stream
  TerminateJobObject(job, 1);
  WaitForSingleObject(child.hProcess, 10000);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  CloseHandle(job);

  ASSERT_TRUE(streaming) << "the child never started its stream";
  const std::wstring database = (folder / L"Tovimo.dll").wstring();
  EXPECT_EQ(IntegrityCheck(database), "ok");
  EXPECT_EQ(UserTablesDigest(database), fixtureTables);
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}

}  // namespace
}  // namespace roads
