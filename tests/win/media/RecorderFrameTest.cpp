// The sound recorder, connected as the main window connects it, against a recording MCI sender and helper
// programs recorded instead of started: its commands, captions and enabled buttons from state to state, its
// status lines, a refused device, the save through the real save dialog, and the mixers.
#include "media/RecorderFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DialogAnswers.h"
#include "media/RecorderTexts.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/controls/RecorderFrameControls.h"

namespace media {
namespace {

using ::testing::ElementsAre;

// Gives each test a recorder in a feature window, wired through the same context function as the
// application. Commands to the device end up in `mci` and started programs in `launched`, so a
// test clicks a button and then reads what was sent.
class RecorderFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create({0, 0, 500, 320}, false));
    ASSERT_TRUE(recorder.Create(window.main.hwnd(), {0, 0, 480, 280}));
    recorder.Connect(shell::RecorderContextOf(window.parts));
    // With the timer off, status queries come from a test's own Tick() and do not mix with the
    // commands it expects.
    controls.StatusTimer.SetEnabled(false);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = std::wstring(temp) + L"tovimo-recorder-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
  }
  void TearDown() override {
    // RemoveDirectoryW removes only an empty folder, so the files a save can leave go first.
    // Deleting one that is not there just fails, and that is ignored.
    for (const wchar_t* name : {L"\\talk.wav", L"\\talk.wav.part"}) DeleteFileW((folder + name).c_str());
    RemoveDirectoryW(folder.c_str());
  }

  static void Click(tovimo::ui::Button& button) { SendMessageW(button.hwnd(), BM_CLICK, 0, 0); }
  // The five buttons' enabled states: record, stop, pause, play, save.
  std::vector<bool> Enabled() {
    return {controls.RecordButton.Enabled(), controls.StopButton.Enabled(), controls.PauseButton.Enabled(),
            controls.PlayButton.Enabled(), controls.SaveAsButton.Enabled()};
  }
  // Hands over the commands and clears the record, so each expectation sees only what was sent
  // since the previous call.
  std::vector<std::wstring> Sent() {
    auto sent = mci.commands;
    mci.commands.clear();
    return sent;
  }
  // A file that cannot be opened reads as an empty string, so a test that cares about the
  // difference asks Exists() too.
  static std::string Contents(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // Saves through the real dialog: the person types the name, presses Save and answers yes to replacing.
  void SaveAs(const std::wstring& path) {
    // The same callback answers both dialogs: the one with a name box gets the path, the other is
    // the question about replacing. It must be in place before the click, which does not return
    // until the save is over.
    DialogAnswers answers([path](HWND dialog) {
      if (DialogAnswers::HasNameBox(dialog))
        DialogAnswers::EnterName(dialog, path);
      else
        PostMessageW(dialog, WM_COMMAND, IDYES, 0);
    });
    Click(controls.SaveAsButton);
    EXPECT_GE(DialogAnswers::Polls(), 1);
  }

  // The order matters: the window is built from `fields`, the controls from the recorder, and
  // `mci` and `launched` are references into the window, so each has to follow what it uses.
  shell::MainWindowFields fields;
  support::FeatureWindow window{fields, support::FixtureDatabasePath()};
  RecorderFrame recorder;
  support::RecorderFrameControls controls{recorder};
  RecordingMciSender& mci = window.mci;
  std::vector<std::wstring>& launched = window.launched;
  std::wstring folder;
};

TEST_F(RecorderFrameTest, StartRecordingPausedStoppedPlaying) {
  // Before the first recording all five buttons are enabled, even those with nothing to act on
  // yet.
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(controls.RecordButton.Text(), kRecordCaption);

  Click(controls.RecordButton);
  auto sent = Sent();
  // Guards the begin() + 8 below. Only the first eight commands are compared, so others may follow
  // them.
  ASSERT_GE(sent.size(), 8u);
  EXPECT_THAT(std::vector<std::wstring>(sent.begin(), sent.begin() + 8),
              ElementsAre(L"close capture", L"open new type waveaudio alias capture", L"set capture channels 2",
                          L"seek capture to start", L"set capture samplespersec 44100",
                          L"set capture bitspersample 16", L"record capture", L"set capture time format ms"));
  EXPECT_EQ(controls.RecordButton.Text(), kRecordingCaption);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, false, false}));
  EXPECT_TRUE(controls.StatusTimer.Enabled());

  // The one button pauses and resumes, and its caption names the next action. Resuming sends
  // "record capture" again and no separate resume command. The comparison is exact, capital P
  // included.
  Click(controls.PauseButton);
  EXPECT_THAT(Sent(), ElementsAre(L"Pause capture"));
  EXPECT_EQ(controls.PauseButton.Text(), kResumeCaption);
  Click(controls.PauseButton);
  EXPECT_THAT(Sent(), ElementsAre(L"record capture"));
  EXPECT_EQ(controls.PauseButton.Text(), kPauseCaption);
  Click(controls.PauseButton);
  // Drops the command of the third pause, so that the check after the stop sees the stop alone.
  Sent();

  // Stopping from the paused state must also bring back the pause caption, or the next recording
  // would begin with a button that says resume.
  Click(controls.StopButton);
  EXPECT_THAT(Sent(), ElementsAre(L"stop capture"));
  EXPECT_EQ(controls.RecordButton.Text(), kNewRecordingCaption);
  EXPECT_EQ(controls.PauseButton.Text(), kPauseCaption);
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, true, true}));

  Click(controls.PlayButton);
  EXPECT_THAT(Sent(), ElementsAre(L"play capture from 0"));
  EXPECT_EQ(controls.PlayButton.Text(), kStopPlayingCaption);
  // Playing leaves the enabled buttons as they were when stopped; only the caption shows that the
  // play button now stops.
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, true, true}));
  Click(controls.PlayButton);
  EXPECT_THAT(Sent(), ElementsAre(L"stop capture"));
  EXPECT_EQ(controls.PlayButton.Text(), kPlayRecordingCaption);
}

TEST_F(RecorderFrameTest, StatusLinesFollowTheRepliesAndAreEmptyWithoutDevice) {
  // An answer pairs an error code, 0 for success, with the reply text.
  mci.answers[L"status capture length"] = {0, L"1000"};
  mci.answers[L"status capture channels"] = {0, L"2"};
  mci.answers[L"status capture bitspersample"] = {0, L"16"};
  mci.answers[L"status capture bytespersec"] = {0, L"176400"};
  // The single length reply of 1000 fills both the milliseconds and the bytes line, and 2 channels
  // add "(stereo)".
  controls.StatusTimer.Tick();
  EXPECT_EQ(controls.StatusBox.Text(),
            L"Milliseconds =  1000\r\nBytes =  1000\r\nChannels = 2 (stereo)\r\nBits per sample =  16\r\n"
            L"Bytes per second =  176400\r\n");
  mci.answers.clear();
  // With the prepared answers gone, the status queries are refused, and the box must be emptied
  // and not keep its old lines.
  mci.refuseOthers = 263;
  controls.StatusTimer.Tick();
  EXPECT_EQ(controls.StatusBox.Text(), L"");
}

TEST_F(RecorderFrameTest, ARefusedOpenOrRecordShowsTheErrorWithTheStartButtons) {
  // Refuses first the open, then the record command after a successful open. Both rounds use the
  // same recorder, so the second also shows that a new attempt works after a refusal.
  for (const wchar_t* refused : {L"open new type waveaudio alias capture", L"record capture"}) {
    mci.answers.clear();
    mci.answers[refused] = {328, L""};
    Click(controls.RecordButton);
    EXPECT_EQ(controls.StatusBox.Text(), L"MCI error 328") << refused;
    EXPECT_EQ(controls.RecordButton.Text(), kRecordCaption);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, true}));
    // The device is closed last in both cases, so a refused recording does not keep the alias open
    // for the next attempt.
    EXPECT_EQ(Sent().back(), L"close capture");
    controls.StatusTimer.Tick();
    EXPECT_EQ(controls.StatusBox.Text(), L"MCI error 328") << "the next tick keeps the error";
  }
}

TEST_F(RecorderFrameTest, ASaveReplacesTheOldFileOnlyWhenTheDeviceWroteIt) {
  const std::wstring target = folder + L"\\talk.wav";
  std::ofstream(target.c_str(), std::ios::binary) << "old recording";
  // Plays the device's part by writing the .part file. It looks only at the command and not at the
  // answer, so the refused save below also leaves a partial file for the recorder to remove.
  mci.onCommand = [&](const std::wstring& command) {
    if (command.rfind(L"save capture ", 0) == 0) std::ofstream((target + L".part").c_str(), std::ios::binary) << "new";
  };
  mci.answers[L"save capture \"" + target + L".part\""] = {275, L""};
  SaveAs(target);
  EXPECT_EQ(Contents(target), "old recording");
  EXPECT_FALSE(Exists(target + L".part"));
  // The device is given the .part path, never the target itself, which is why the old recording
  // survives a refusal.
  EXPECT_EQ(Sent().back(), L"save capture \"" + target + L".part\"");

  // Without the refusal the .part file takes the target's place: the text is now "new" and no
  // .part remains.
  mci.answers.clear();
  SaveAs(target);
  EXPECT_EQ(Contents(target), "new");
  EXPECT_FALSE(Exists(target + L".part"));
}

TEST_F(RecorderFrameTest, ACancelledSaveSendsNothing) {
  DialogAnswers answers([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  Click(controls.SaveAsButton);
  EXPECT_GE(DialogAnswers::Polls(), 1);
  // Nothing has cleared the record before this, so it also shows that connecting the recorder
  // sends no command.
  EXPECT_TRUE(mci.commands.empty());
}

TEST_F(RecorderFrameTest, TheMixerFollowsTheChosenSystem) {
  Click(controls.MixerButton);
  // The first click used the initial choice; choosing value 1 makes the second start the other
  // program.
  controls.MixerVersion.SetValue(1, true);
  Click(controls.MixerButton);
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_NE(launched[0].find(L"\\sndvol32.exe|/rec"), std::wstring::npos) << launched[0];
  EXPECT_NE(launched[1].find(L"\\Sndvol.exe|/rec"), std::wstring::npos) << launched[1];
  // The entry holds program and argument joined by "|". Finding the text exactly its own length
  // before the end, 18 characters, shows that nothing follows "/rec".
  EXPECT_EQ(launched[0].find(L"\\sndvol32.exe"), launched[0].size() - std::wstring(L"\\sndvol32.exe|/rec").size());
}

}  // namespace
}  // namespace media
