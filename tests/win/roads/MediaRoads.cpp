// Roads of the media tab's playlist: filled through the open dialog and kept across starts, played with a
// double click or followed on by itself, its now-playing notice as the room receives it, the player's bar.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>

#include "MediaRoadFixture.h"
#include "UserActions.h"
#include "media/MciMediaPlayer.h"
#include "media/MediaTexts.h"
#include "media/RecorderTexts.h"
#include "settings/SettingsTexts.h"
#include "support/DialogAnswers.h"
#include "support/RecordingMciSender.h"
#include "support/controls/TransportBarControls.h"

namespace roads {
namespace {

// The message a message box shows: the texts of its static controls.
std::wstring DialogText(HWND box) {
  std::wstring text;
  // EnumChildWindows returns after the last child, so the callback may write through a pointer to
  // the local string.
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) CALLBACK {
        wchar_t name[32] = {}, line[512] = {};
        GetClassNameW(child, name, 32);
        // The class name is compared without regard to case. A static without text, such as one
        // that holds the box's icon, adds nothing; several texts are joined without a separator.
        if (lstrcmpiW(name, L"Static") == 0 && GetWindowTextW(child, line, 512) > 0)
          *reinterpret_cast<std::wstring*>(param) += line;
        // TRUE keeps the enumeration going to the next child.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

TEST_F(MediaRoads, TheOpenDialogGivenTwoQuotedNamesAddsTwoRowsAndTheyOutliveARestart) {
  const std::wstring folder = ProgramFolder();
  // Both files are made on disk before the dialog is asked for them. The second name has a space,
  // so the quotes alone tell where a name ends.
  for (const wchar_t* name : {L"\\one.mp3", L"\\two b.wav"}) std::ofstream((folder + name).c_str()) << "x";
  Start();
  ShowMedia();
  // The answer is prepared before the click, because the dialog opens and closes inside it.
  DialogAnswers answers(DialogAnswers::ChooseIn(folder, L"\"one.mp3\" \"two b.wav\""));
  Click(media().AddToPlaylistButton);
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  EXPECT_EQ(media().PlaylistTitles.Item(0), L"1. one.mp3");
  EXPECT_EQ(media().PlaylistTitles.Item(1), L"2. two b.wav");
  // The titles and the files are two parallel lists: row n of one belongs to row n of the other,
  // and their selections go together.
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), 0);
  EXPECT_EQ(media().PlaylistFiles.SelectedIndex(), 0);
  EXPECT_EQ(media().playlistTip, L"1. one.mp3");
  // The full path is kept for the comparison after the restart; here just the part from the last
  // backslash is checked.
  const std::wstring second = media().PlaylistFiles.Item(1);
  EXPECT_EQ(second.substr(second.rfind(L'\\')), L"\\two b.wav");

  SendMessageW(main().hwnd(), WM_CLOSE, 0, 0);
  // The sections and keys are spelled in another letter case than StorePlaylist uses, so this also
  // leans on a store that ignores case. Row keys count from 0 while the titles count from 1:
  // saveing1 holds "2. two b.wav".
  EXPECT_EQ(store.Read(settings::kApplicationKey, L"setting", L"R", L""), L"2");
  EXPECT_EQ(store.Read(settings::kApplicationKey, L"LIST25", L"saveing1", L""), L"2. two b.wav");
  form.reset();
  Start();
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  EXPECT_EQ(media().PlaylistFiles.Item(1), second);
  // The rows come back after a restart, but the selection does not.
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), -1);
}

TEST_F(MediaRoads, RemovingARowAndClearingTheListAfterItsQuestion) {
  StorePlaylist({L"a.mp3", L"b.mp3", L"c.mp3"});
  Start();
  ShowMedia();
  ChooseRow(media().PlaylistTitles, 0);
  Click(media().RemoveFromPlaylistButton);
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  // The rows left are not numbered anew: b.mp3 moves up to index 0 and keeps its "2. ". The file
  // list must lose the same index, or titles and paths would no longer match.
  EXPECT_EQ(media().PlaylistTitles.Item(0), L"2. b.mp3");
  EXPECT_EQ(media().PlaylistFiles.Item(0), L"C:\\talks\\b.mp3");
  std::vector<std::wstring> questions;
  auto answer = [&](int button) {
    // The button is captured by value because answer() has returned by the time the inner function
    // runs; the list of questions outlives both and is taken by reference.
    return [&, button] {
      HWND box = ShownDialog();
      questions.push_back(DialogText(box));
      // Posted, not sent, so this function returns before the box handles the button and closes.
      PostMessageW(box, WM_COMMAND, button, 0);
    };
  };
  // Set up before the click, which does not return while the message box is open.
  WhenReady([] { return ShownDialog() != nullptr; }, answer(IDNO));
  Click(media().ClearPlaylistButton);
  EXPECT_EQ(media().PlaylistTitles.Count(), 2);
  // The accepted question is followed by a second box within the same click, so the wait for that
  // one is set up from inside the first answer.
  WhenReady([] { return ShownDialog() != nullptr; }, [&] {
    answer(IDYES)();
    WhenReady([] { return ShownDialog() != nullptr; }, answer(IDOK));
  });
  Click(media().ClearPlaylistButton);
  EXPECT_EQ(media().PlaylistTitles.Count(), 0);
  EXPECT_EQ(media().PlaylistFiles.Count(), 0);
  // In order: the question answered with No, the same step answered with Yes, and the message that
  // the list was cleared.
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0], media::kClearQuestion);
  EXPECT_EQ(questions[2], media::kClearedMessage);
}

TEST_F(MediaRoads, ADoubleClickPlaysAndAnnouncesTheTitleBetweenMsnCodes) {
  StorePlaylist({L"a.mp3", L"b.mp3"});
  const std::wstring room = StartInRoom(L"Notice");
  ShowMedia();
  WriteTemplate(L"يستمع %m في %r الآن");
  // The box is ticked before the double click, since starting the title is what sends the notice.
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(1);
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\b.mp3");
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring title = L"(@msn)2. b.mp3(@msn)";
  // %r becomes the room's title and %m becomes nothing, which leaves the two spaces around it side
  // by side. The playlist's title stands in front of the template's text, not in the place of a
  // mark.
  EXPECT_EQ(posts[0].text, title + L"يستمع  في " + room + L" الآن");
  ASSERT_FALSE(posts[0].runs.empty());
  EXPECT_EQ(posts[0].runs[0].colour, 0x0000FF) << "the title in NowPlayingColour";
  // The first run covers the title with both its codes and no more: 6 + 8 + 6 = 20 characters for
  // "(@msn)2. b.mp3(@msn)".
  EXPECT_EQ(posts[0].runs[0].length, static_cast<int>(title.size()));
  for (const auto& run : posts[0].runs) EXPECT_EQ(run.size, 8);
  // The buffer is empty again once the notice is out, so nothing of it can slip into the next one.
  EXPECT_EQ(media().NowPlayingBuffer.Text(), L"");
}

TEST_F(MediaRoads, TheRoomTitleGoesInAsTextWithoutItsVoiceRoomEnding) {
  StorePlaylist({L"%r and %m.mp3"});
  // Braces and a backslash have a meaning in rich text; the title must reach the room as these
  // very characters.
  const std::wstring title = OpenRoom(L"{\\b}", L" - Voice Room");
  Start();
  Choose(main().RoomChooser, title);
  WaitForPosts(1);
  // Drops what was recorded while the room was chosen, so that the wait below counts the notice
  // alone.
  client.ClearRecords();
  ShowMedia();
  WriteTemplate(L"%r");
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(0);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  // Cuts the 12 characters of "- Voice Room" and leaves the space before the dash, which the
  // notice therefore still carries.
  const std::wstring shown = title.substr(0, title.size() - std::wstring(L"- Voice Room").size());
  // A %r inside a file name is replaced as it is in the template, while a %m there stays as
  // written.
  EXPECT_EQ(posts[0].text, L"(@msn)1. " + shown + L" and %m.mp3(@msn)" + shown);
}

TEST_F(MediaRoads, TheTemplatesOwnColoursStayAndALongTitleIsColouredFor150Characters) {
  const std::wstring longName(200, L'x');
  StorePlaylist({longName});
  StartInRoom(L"Colours");
  ShowMedia();
  WriteTemplate(L" green");
  auto& box = media().NowPlayingTemplate;
  // Selects "green" without its leading space, so the colour chosen below applies to these five
  // characters.
  box.SetSelStart(1);
  box.SetSelLength(5);
  AnswerColourDialog(0, 255, 0);
  Click(media().TemplateTextColour);
  // Ends the road here if the button did not take the colour; the checks on the runs below would
  // mean nothing then.
  ASSERT_EQ(media().TemplateTextColour.Color(), 0x00FF00) << "the colour dialog did not answer";
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(0);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const auto& runs = posts[0].runs;
  // The title with its number and codes has 6 + 3 + 200 + 6 = 215 characters. The first run takes
  // 150 of them, the other 65 follow in another colour, and the template's coloured word comes
  // last.
  ASSERT_GE(runs.size(), 3u);
  EXPECT_EQ(runs[0].colour, 0x0000FF);
  EXPECT_EQ(runs[0].length, 150);
  EXPECT_NE(runs[1].colour, 0x0000FF);
  EXPECT_EQ(runs.back().colour, 0x00FF00);
  EXPECT_EQ(posts[0].text.substr(posts[0].text.size() - 5), L"green");
}

TEST_F(MediaRoads, WithoutARoomOrWithoutTheAnnounceBoxNothingIsPosted) {
  StorePlaylist({L"a.mp3"});
  Start();
  ShowMedia();
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(0);
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\a.mp3");
  // That nothing was posted can be seen only after giving the program time to post, hence the
  // repeated pumping instead of WaitForPosts.
  EXPECT_TRUE(PostsAfterAWhile().empty());
  EXPECT_EQ(media().NowPlayingBuffer.Text(), L"");
}

// One post per room: the stand-in's room takes one notice per road.
class AdvanceRoads : public MediaRoads, public testing::WithParamInterface<int> {};

TEST_P(AdvanceRoads, TheAutomaticAdvanceFollowsOnWrapsAndAnnouncesWithoutCodes) {
  struct Case {
    int playing, next;
    const wchar_t* posted;
  } cases[] = {{0, 1, L"2. b.mp3 now"}, {2, 0, L"1. a.mp3 now"}};
  const Case& c = cases[GetParam()];
  StorePlaylist({L"a.mp3", L"b.mp3", L"c.mp3"});
  StartInRoom(L"Advance" + std::to_wstring(GetParam()));
  ShowMedia();
  WriteTemplate(L" now");
  mediaPlayer->SetDuration(125);
  Click(media().PlaylistAutoNext);
  DoubleClickRow(c.playing);
  // Ticked after the double click, unlike in the road of the double click: the first title goes
  // unannounced and the single post is that of the advance.
  Click(media().AnnouncePlaylistTitle);
  TitleEnds();
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), c.next);
  // substr(3) takes off a number such as "2. ", which fits as long as the row's number has one
  // digit.
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\" + media().PlaylistTitles.Text().substr(3));
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, c.posted);
  // This label puts the length first and the position second: 125 seconds are 2 * 60 + 5, so
  // 02:05.
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), L"02:05 / 00:00");
}

// The values are indexes into the road's array of cases; a case added there runs only when its
// index is added here.
INSTANTIATE_TEST_SUITE_P(NextAndWrap, AdvanceRoads, testing::Values(0, 1));

TEST_F(MediaRoads, AListOfOneRowPlaysItAgain) {
  StorePlaylist({L"a.mp3"});
  Start();
  ShowMedia();
  Click(media().PlaylistAutoNext);
  DoubleClickRow(0);
  TitleEnds();
  // The row after the last is the first, which in a list of one is the same row, so its address is
  // given to the player a second time.
  EXPECT_EQ(mediaPlayer->Addresses(), (std::vector<std::wstring>{L"C:\\talks\\a.mp3", L"C:\\talks\\a.mp3"}));
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), 0);
}

TEST_F(MediaRoads, UncheckedOrEmptyTheListDoesNotFollowOn) {
  StorePlaylist({L"a.mp3", L"b.mp3"});
  StartInRoom(L"Still");
  ShowMedia();
  DoubleClickRow(0);
  Click(media().AnnouncePlaylistTitle);
  mediaPlayer->SetDuration(60);
  TitleEnds();
  // The single address is that of the double click; with the automatic advance unticked the end of
  // the title starts nothing.
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), L"00:00 / 00:00") << "the label keeps the text it had";
  EXPECT_TRUE(PostsAfterAWhile().empty());

  ChooseRow(media().PlaylistTitles, 0);
  Click(media().RemoveFromPlaylistButton);
  // Row 0 is removed twice because the second row moves up when the first is gone.
  ChooseRow(media().PlaylistTitles, 0);
  Click(media().RemoveFromPlaylistButton);
  ASSERT_EQ(media().PlaylistTitles.Count(), 0);
  // Now the advance is ticked but the list is empty: the title's end must neither start a row nor
  // post.
  Click(media().PlaylistAutoNext);
  TitleEnds();
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
  EXPECT_TRUE(PostsAfterAWhile().empty());
}

TEST_F(MediaRoads, AnAddressThePlayerRefusesShowsItsError) {
  StorePlaylist({L"broken.mp3"});
  Start();
  ShowMedia();
  // Set before the double click, since the refusal is the answer to the address given there. The
  // error's text takes the place of the time in the label.
  mediaPlayer->RefuseAddresses(L"the file cannot be played");
  DoubleClickRow(0);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), L"the file cannot be played");
}

// MediaPlayer is the platform's player on a recording MCI sender whose opens do not answer until the tenth
// tick of a timer of the window's thread, and then refuse the address: the tick comes only if the window's
// thread keeps running while the address opens.
class HeldOpenRoads : public MediaRoads {
 protected:
  void SetUp() override {
    MediaRoads::SetUp();
    sender_.refuseOthers = kRefusal;
    sender_.onCommand = [this](const std::wstring& command) {
      // Holds back commands that begin with "open " until the event is set, for 15 seconds at the
      // most. Were the open to run on the window's thread, no tick could come meanwhile, the wait
      // would run out and releasedByTick_ would stay false.
      if (command.rfind(L"open ", 0) == 0) releasedByTick_ = WaitForSingleObject(release_, 15000) == WAIT_OBJECT_0;
    };
    // Put in place before the road calls Start(), so the program comes up with this player.
    platformMediaPlayer = std::make_unique<media::MciMediaPlayer>(sender_);
  }
  // The order matters. The timer stops first, then the event lets go an open that may still be
  // waiting, so that the base can take the program down without being held up. The handle is
  // closed last, when the base is done.
  void TearDown() override {
    if (timer_) KillTimer(nullptr, timer_);
    SetEvent(release_);
    MediaRoads::TearDown();
    CloseHandle(release_);
  }
  void StartTicking() {
    // A timer procedure gets no pointer to the fixture, so the event and the count are passed
    // through statics, set anew before the timer starts.
    heldRelease_ = release_;
    ticks_ = 0;
    // A timer without a window gets its id from SetTimer, and TearDown needs that id to stop it.
    // Its ticks are delivered by this thread's message loop, which is what the road measures; ten
    // of them take about half a second.
    timer_ = SetTimer(nullptr, 0, 50, &HeldOpenRoads::Tick);
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks_ == 10) SetEvent(heldRelease_);
  }

  static constexpr unsigned kRefusal = 263;
  static inline HANDLE heldRelease_ = nullptr;
  static inline int ticks_ = 0;
  media::RecordingMciSender sender_;
  // A manual-reset event: once set by the tenth tick or by TearDown it stays set, so a later open
  // does not wait.
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Atomic because it is written where the open runs, which should be another thread than the one
  // that reads it.
  std::atomic<bool> releasedByTick_{false};
  UINT_PTR timer_ = 0;
};

TEST_F(HeldOpenRoads, AnAddressThatDoesNotAnswerLeavesTheWindowRunningAndShowsItsErrorLater) {
  StorePlaylist({L"far away.mp3"});
  Start();
  ShowMedia();
  StartTicking();
  DoubleClickRow(0);
  // Checked before any pumping of the road's own: a double click that waited for the open could
  // come back only after the tenth tick or the 15 seconds.
  EXPECT_LT(ticks_, 10) << "the double click returned before the open answered";
  const std::wstring refusal = sender_.ErrorText(kRefusal);
  // Ends as soon as the error shows; the limit of 300 rounds keeps a road that goes wrong from
  // running on for ever.
  for (int i = 0; i < 300 && media().PlaybackTimeLabel.Text() != refusal; ++i) Pump(50);
  EXPECT_TRUE(releasedByTick_) << "the window's timer stood still while the address opened";
  EXPECT_GE(ticks_, 10);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), refusal);
}

// The player's bar under its pane: what it shows follows the player, whatever changed it.
class PlayerBarRoads : public MediaRoads {
 protected:
  support::TransportBarControls bar() { return support::TransportBarControls(media().transport); }
  // Long enough for the bar to show the player's state again.
  void AWhile() {
    // The bar follows the player with a delay, so changes made directly on the player need this
    // before the bar is read.
    for (int i = 0; i < 12; ++i) Pump(30);
  }
};

TEST_F(PlayerBarRoads, APlaylistFileIsPausedMovedTurnedDownMutedStoppedAndPlayedAgain) {
  StorePlaylist({L"a.mp3", L"b.mp3"});
  Start();
  ShowMedia();
  EXPECT_FALSE(bar().PlayPause.Enabled()) << "nothing loaded yet";
  mediaPlayer->SetDuration(125);
  DoubleClickRow(0);
  AWhile();
  EXPECT_EQ(bar().PlayPause.Text(), media::kPauseCaption);
  mediaPlayer->SetPosition(30);
  AWhile();
  // The bar shows the position before the length, the other way round from the playlist's label.
  EXPECT_EQ(bar().TimeLabel.Text(), L"00:30 / 02:05");
  EXPECT_EQ(bar().PositionSlider.Value(), 30);
  EXPECT_TRUE(mediaPlayer->Seeks().empty()) << "following the player moves nothing";

  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  EXPECT_EQ(bar().PlayPause.Text(), media::kPlayCaption);
  PressKey(bar().PositionSlider, VK_RIGHT);
  // One key press moves the thumb by one second, from 30 to 31, and gives a single seek. The title
  // stays paused through it.
  EXPECT_EQ(mediaPlayer->Seeks(), std::vector<double>{31});
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Playing);

  PressKey(bar().VolumeSlider, VK_LEFT);
  // One step down from a starting volume of 50.
  EXPECT_EQ(mediaPlayer->Volume(), 49);
  PressKey(bar().VolumeSlider, VK_HOME);
  EXPECT_EQ(mediaPlayer->Volume(), 0);
  PressKey(bar().VolumeSlider, VK_END);
  EXPECT_EQ(mediaPlayer->Volume(), 100);
  Click(bar().MuteBox);
  EXPECT_TRUE(mediaPlayer->Muted());
  EXPECT_EQ(mediaPlayer->Volume(), 100) << "muting keeps the volume";
  Click(bar().MuteBox);
  EXPECT_FALSE(mediaPlayer->Muted());

  Click(bar().StopButton);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Stopped);
  AWhile();
  // Stopping takes the position back to 0 but keeps the length, so the title can be played again
  // from the bar.
  EXPECT_EQ(bar().TimeLabel.Text(), L"00:00 / 02:05");
  EXPECT_EQ(bar().PlayPause.Text(), media::kPlayCaption);
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u) << "without the automatic advance a stop is the end";
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Playing);
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\a.mp3");

  // The player pausing or ending by itself shows in the bar too.
  mediaPlayer->SetState(media::PlayState::Paused);
  AWhile();
  EXPECT_EQ(bar().PlayPause.Text(), media::kPlayCaption);
}

TEST_F(PlayerBarRoads, StoppingByHandWithTheAutomaticAdvanceStartsTheNextRow) {
  StorePlaylist({L"a.mp3", L"b.mp3"});
  Start();
  ShowMedia();
  Click(media().PlaylistAutoNext);
  DoubleClickRow(0);
  AWhile();
  // TitleEnds() leaves the player in the same Stopped state as this button does, and with the
  // advance ticked both lead to the next row.
  Click(bar().StopButton);
  AWhile();
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\b.mp3");
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), 1);
  EXPECT_EQ(bar().PlayPause.Text(), media::kPauseCaption);
}

// A playing title's clock runs on between two reads of its position, across a whole second at times: the bar
// following it moves nothing.
TEST_F(PlayerBarRoads, FollowingAPlayingTitleNeverMovesIt) {
  StorePlaylist({L"a.mp3"});
  Start();
  ShowMedia();
  mediaPlayer->SetDuration(600);
  DoubleClickRow(0);
  mediaPlayer->SetPosition(29.6);
  // With 0.6 seconds added on each read, 29.6 is followed by 30.2: two reads in a row can fall
  // into different whole seconds. A bar that took such a difference for a move by the person would
  // seek.
  mediaPlayer->RunOnEachRead(0.6);
  for (int i = 0; i < 3; ++i) AWhile();
  EXPECT_TRUE(mediaPlayer->Seeks().empty());
  EXPECT_GT(bar().PositionSlider.Value(), 30) << "the bar followed the title";
}

// The person drags the position's thumb: while it is held the bar's refresh leaves it there and nothing moves;
// letting go moves the title once, to where the thumb was let go.
TEST_F(PlayerBarRoads, ADraggedThumbStaysWhereItIsHeldAndMovesTheTitleOnceLetGo) {
  StorePlaylist({L"a.mp3"});
  Start();
  ShowMedia();
  mediaPlayer->SetDuration(600);
  DoubleClickRow(0);
  mediaPlayer->SetPosition(30);
  // The title goes on running during the drag, so the refresh has a new position that it must not
  // put on the held thumb.
  mediaPlayer->RunOnEachRead(0.25);
  AWhile();
  HWND slider = bar().PositionSlider.hwnd();
  RECT thumb{}, channel{};
  SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const int y = (thumb.top + thumb.bottom) / 2;
  // Three quarters along the channel: with a channel from 10 to 210 this would be 10 + 200 * 3 / 4
  // = 160.
  const int to = channel.left + (channel.right - channel.left) * 3 / 4;
  // The press lands in the middle of the thumb; a press on the channel beside it would move the
  // slider by a page instead of taking hold.
  SendMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((thumb.left + thumb.right) / 2, y));
  SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((thumb.left + to) / 2, y));
  SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
  const int held = bar().PositionSlider.Value();
  AWhile();
  EXPECT_NE(held, 30) << "the thumb was dragged";
  EXPECT_EQ(bar().PositionSlider.Value(), held) << "the refresh left the held thumb alone";
  EXPECT_TRUE(mediaPlayer->Seeks().empty()) << "nothing moves while the thumb is held";
  SendMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(to, y));
  // The seek goes to the value read while the thumb was held, although the title ran on in the
  // meantime.
  EXPECT_EQ(mediaPlayer->Seeks(), std::vector<double>{static_cast<double>(held)});
  // Another round of refreshes shows that the bar, following the title again, adds no second seek.
  AWhile();
  EXPECT_EQ(mediaPlayer->Seeks().size(), 1u);
}

TEST_F(PlayerBarRoads, TheLiveRadioIsPausedStoppedAndTurnedDownButNotMoved) {
  Start();
  ShowMedia();
  ChooseRow(media().LiveStreamChooser, 0);
  Click(media().PlayLiveStreamButton);
  AWhile();
  EXPECT_EQ(bar().PlayPause.Text(), media::kPauseCaption);
  EXPECT_FALSE(bar().PositionSlider.Enabled()) << "a stream has no length";
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  PressKey(bar().VolumeSlider, VK_RIGHT);
  // One step up from the starting volume of 50: a stream takes volume, pause and stop like a file,
  // but has no position to set.
  EXPECT_EQ(mediaPlayer->Volume(), 51);
  Click(bar().StopButton);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Stopped);
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Playing);
  // Playing after a stop takes up the address the player already has and does not hand it over
  // again.
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
}

}  // namespace
}  // namespace roads
