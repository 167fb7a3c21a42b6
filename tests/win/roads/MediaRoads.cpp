// Roads of the media tab: the playlist filled through the open dialog and kept across starts, played with a
// double click or followed on by itself, its now-playing notice as the room receives it, the live chooser.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>

#include "../media/DialogAnswers.h"
#include "RoadFixture.h"
#include "UserActions.h"
#include "media/Form7.h"
#include "media/MciMediaPlayer.h"
#include "media/MediaAddresses.h"
#include "media/MediaTexts.h"
#include "media/RecorderTexts.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "support/FakeWebView.h"
#include "support/RecordingMciSender.h"

namespace roads {
namespace {

constexpr int kMediaTab = 6;

// The message a message box shows: the texts of its static controls.
std::wstring DialogText(HWND box) {
  std::wstring text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) {
        wchar_t name[32] = {}, line[512] = {};
        GetClassNameW(child, name, 32);
        if (lstrcmpiW(name, L"Static") == 0 && GetWindowTextW(child, line, 512) > 0)
          *reinterpret_cast<std::wstring*>(param) += line;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

class MediaRoads : public RoadTest {
 protected:
  media::MediaPanel& media() { return main().mediaPanel; }
  // A playlist kept by an earlier run, which the start-up loads.
  void StorePlaylist(const std::vector<std::wstring>& names) {
    const std::wstring app = settings::kApplicationKey;
    for (size_t i = 0; i < names.size(); ++i) {
      store.Write(app, L"SETTING", L"SAVEINTEXT" + std::to_wstring(i), L"C:\\talks\\" + names[i]);
      store.Write(app, L"List25", L"Saveing" + std::to_wstring(i), std::to_wstring(i + 1) + L". " + names[i]);
    }
    store.Write(app, L"SETTING", L"R", std::to_wstring(names.size()));
    store.Write(app, L"List25", L"X", std::to_wstring(names.size()));
  }
  void ShowMedia() { ShowTab(shell::kFeatureTabs[kMediaTab]); }
  void DoubleClickRow(int row) {
    ChooseRow(media().PlaylistTitles, row);
    HWND list = media().PlaylistTitles.hwnd();
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    Pump(0);
  }
  // The person writes the notice's template.
  void WriteTemplate(const std::wstring& text) { TypeOver(media().NowPlayingTemplate, text); }
  // The player reports the end of its title; the next ticks of the playlist's timer see it.
  void TitleEnds() {
    mediaPlayer->SetState(media::PlayState::Stopped);
    for (int i = 0; i < 10; ++i) Pump(30);
  }
  std::vector<fakeclient::PostRecord> PostsAfterAWhile() {
    for (int i = 0; i < 10; ++i) Pump(30);
    return client.Posts();
  }
};

TEST_F(MediaRoads, TheOpenDialogGivenTwoQuotedNamesAddsTwoRowsAndTheyOutliveARestart) {
  const std::wstring folder = ProgramFolder();
  for (const wchar_t* name : {L"\\one.mp3", L"\\two b.wav"}) std::ofstream((folder + name).c_str()) << "x";
  Start();
  ShowMedia();
  DialogAnswers answers(DialogAnswers::ChooseIn(folder, L"\"one.mp3\" \"two b.wav\""));
  Click(media().xpButton11);
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  EXPECT_EQ(media().PlaylistTitles.Item(0), L"1. one.mp3");
  EXPECT_EQ(media().PlaylistTitles.Item(1), L"2. two b.wav");
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), 0);
  EXPECT_EQ(media().PlaylistFiles.SelectedIndex(), 0);
  EXPECT_EQ(media().playlistTip, L"1. one.mp3");
  const std::wstring second = media().PlaylistFiles.Item(1);
  EXPECT_EQ(second.substr(second.rfind(L'\\')), L"\\two b.wav");

  SendMessageW(main().hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(store.Read(settings::kApplicationKey, L"setting", L"R", L""), L"2");
  EXPECT_EQ(store.Read(settings::kApplicationKey, L"LIST25", L"saveing1", L""), L"2. two b.wav");
  form.reset();
  Start();
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  EXPECT_EQ(media().PlaylistFiles.Item(1), second);
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), -1);
}

TEST_F(MediaRoads, RemovingARowAndClearingTheListAfterItsQuestion) {
  StorePlaylist({L"a.mp3", L"b.mp3", L"c.mp3"});
  Start();
  ShowMedia();
  ChooseRow(media().PlaylistTitles, 0);
  Click(media().xpButton12);
  ASSERT_EQ(media().PlaylistTitles.Count(), 2);
  EXPECT_EQ(media().PlaylistTitles.Item(0), L"2. b.mp3");
  EXPECT_EQ(media().PlaylistFiles.Item(0), L"C:\\talks\\b.mp3");
  std::vector<std::wstring> questions;
  auto answer = [&](int button) {
    return [&, button] {
      HWND box = ShownDialog();
      questions.push_back(DialogText(box));
      PostMessageW(box, WM_COMMAND, button, 0);
    };
  };
  WhenReady([] { return ShownDialog() != nullptr; }, answer(IDNO));
  Click(media().xpButton13);
  EXPECT_EQ(media().PlaylistTitles.Count(), 2);
  WhenReady([] { return ShownDialog() != nullptr; }, [&] {
    answer(IDYES)();
    WhenReady([] { return ShownDialog() != nullptr; }, answer(IDOK));
  });
  Click(media().xpButton13);
  EXPECT_EQ(media().PlaylistTitles.Count(), 0);
  EXPECT_EQ(media().PlaylistFiles.Count(), 0);
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0], media::kClearQuestion);
  EXPECT_EQ(questions[2], media::kClearedMessage);
}

TEST_F(MediaRoads, ADoubleClickPlaysAndAnnouncesTheTitleBetweenMsnCodes) {
  StorePlaylist({L"a.mp3", L"b.mp3"});
  const std::wstring room = StartInRoom(L"Notice");
  ShowMedia();
  WriteTemplate(L"يستمع %m في %r الآن");
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(1);
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\b.mp3");
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring title = L"(@msn)2. b.mp3(@msn)";
  EXPECT_EQ(posts[0].text, title + L"يستمع  في " + room + L" الآن");
  ASSERT_FALSE(posts[0].runs.empty());
  EXPECT_EQ(posts[0].runs[0].colour, 0x0000FF) << "the title in NowPlayingColour";
  EXPECT_EQ(posts[0].runs[0].length, static_cast<int>(title.size()));
  for (const auto& run : posts[0].runs) EXPECT_EQ(run.size, 8);
  EXPECT_EQ(media().NowPlayingBuffer.Text(), L"");
}

TEST_F(MediaRoads, TheRoomTitleGoesInAsTextWithoutItsVoiceRoomEnding) {
  StorePlaylist({L"%r and %m.mp3"});
  const std::wstring title = OpenRoom(L"{\\b}", L" - Voice Room");
  Start();
  Choose(main().RoomChooser, title);
  WaitForPosts(1);
  client.ClearRecords();
  ShowMedia();
  WriteTemplate(L"%r");
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(0);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring shown = title.substr(0, title.size() - std::wstring(L"- Voice Room").size());
  EXPECT_EQ(posts[0].text, L"(@msn)1. " + shown + L" and %m.mp3(@msn)" + shown);
}

TEST_F(MediaRoads, TheTemplatesOwnColoursStayAndALongTitleIsColouredFor150Characters) {
  const std::wstring longName(200, L'x');
  StorePlaylist({longName});
  StartInRoom(L"Colours");
  ShowMedia();
  WriteTemplate(L" green");
  auto& box = media().NowPlayingTemplate;
  box.SetSelStart(1);
  box.SetSelLength(5);
  AnswerColourDialog(0, 255, 0);
  Click(media().TemplateTextColour);
  ASSERT_EQ(media().TemplateTextColour.Color(), 0x00FF00) << "the colour dialog did not answer";
  Click(media().AnnouncePlaylistTitle);
  DoubleClickRow(0);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const auto& runs = posts[0].runs;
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
  Click(media().AnnouncePlaylistTitle);
  TitleEnds();
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), c.next);
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\" + media().PlaylistTitles.Text().substr(3));
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, c.posted);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), L"02:05 / 00:00");
}

INSTANTIATE_TEST_SUITE_P(NextAndWrap, AdvanceRoads, testing::Values(0, 1));

TEST_F(MediaRoads, AListOfOneRowPlaysItAgain) {
  StorePlaylist({L"a.mp3"});
  Start();
  ShowMedia();
  Click(media().PlaylistAutoNext);
  DoubleClickRow(0);
  TitleEnds();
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
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), L"00:00 / 00:00") << "the label keeps the text it had";
  EXPECT_TRUE(PostsAfterAWhile().empty());

  ChooseRow(media().PlaylistTitles, 0);
  Click(media().xpButton12);
  ChooseRow(media().PlaylistTitles, 0);
  Click(media().xpButton12);
  ASSERT_EQ(media().PlaylistTitles.Count(), 0);
  Click(media().PlaylistAutoNext);
  TitleEnds();
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
  EXPECT_TRUE(PostsAfterAWhile().empty());
}

TEST_F(MediaRoads, AnAddressThePlayerRefusesShowsItsError) {
  StorePlaylist({L"broken.mp3"});
  Start();
  ShowMedia();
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
      if (command.rfind(L"open ", 0) == 0) releasedByTick_ = WaitForSingleObject(release_, 15000) == WAIT_OBJECT_0;
    };
    platformMediaPlayer = std::make_unique<media::MciMediaPlayer>(sender_);
  }
  void TearDown() override {
    if (timer_) KillTimer(nullptr, timer_);
    SetEvent(release_);
    MediaRoads::TearDown();
    CloseHandle(release_);
  }
  void StartTicking() {
    heldRelease_ = release_;
    ticks_ = 0;
    timer_ = SetTimer(nullptr, 0, 50, &HeldOpenRoads::Tick);
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks_ == 10) SetEvent(heldRelease_);
  }

  static constexpr unsigned kRefusal = 263;
  static inline HANDLE heldRelease_ = nullptr;
  static inline int ticks_ = 0;
  media::RecordingMciSender sender_;
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> releasedByTick_{false};
  UINT_PTR timer_ = 0;
};

TEST_F(HeldOpenRoads, AnAddressThatDoesNotAnswerLeavesTheWindowRunningAndShowsItsErrorLater) {
  StorePlaylist({L"far away.mp3"});
  Start();
  ShowMedia();
  StartTicking();
  DoubleClickRow(0);
  EXPECT_LT(ticks_, 10) << "the double click returned before the open answered";
  const std::wstring refusal = sender_.ErrorText(kRefusal);
  for (int i = 0; i < 300 && media().PlaybackTimeLabel.Text() != refusal; ++i) Pump(50);
  EXPECT_TRUE(releasedByTick_) << "the window's timer stood still while the address opened";
  EXPECT_GE(ticks_, 10);
  EXPECT_EQ(media().PlaybackTimeLabel.Text(), refusal);
}

// The player's bar under its pane: what it shows follows the player, whatever changed it.
class PlayerBarRoads : public MediaRoads {
 protected:
  media::TransportBar& bar() { return media().transport; }
  // Long enough for the bar to show the player's state again.
  void AWhile() {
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
  EXPECT_EQ(bar().TimeLabel.Text(), L"00:30 / 02:05");
  EXPECT_EQ(bar().PositionSlider.Value(), 30);
  EXPECT_TRUE(mediaPlayer->Seeks().empty()) << "following the player moves nothing";

  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  EXPECT_EQ(bar().PlayPause.Text(), media::kPlayCaption);
  PressKey(bar().PositionSlider, VK_RIGHT);
  EXPECT_EQ(mediaPlayer->Seeks(), std::vector<double>{31});
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Playing);

  PressKey(bar().VolumeSlider, VK_LEFT);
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
  Click(bar().StopButton);
  AWhile();
  EXPECT_EQ(mediaPlayer->Url(), L"C:\\talks\\b.mp3");
  EXPECT_EQ(media().PlaylistTitles.SelectedIndex(), 1);
  EXPECT_EQ(bar().PlayPause.Text(), media::kPauseCaption);
}

TEST_F(PlayerBarRoads, TheLiveRadioIsPausedStoppedAndTurnedDownButNotMoved) {
  Start();
  ShowMedia();
  ChooseRow(media().LiveStreamChooser, 0);
  Click(media().xpButton8);
  AWhile();
  EXPECT_EQ(bar().PlayPause.Text(), media::kPauseCaption);
  EXPECT_FALSE(bar().PositionSlider.Enabled()) << "a stream has no length";
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Paused);
  PressKey(bar().VolumeSlider, VK_RIGHT);
  EXPECT_EQ(mediaPlayer->Volume(), 51);
  Click(bar().StopButton);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Stopped);
  Click(bar().PlayPause);
  EXPECT_EQ(mediaPlayer->State(), media::PlayState::Playing);
  EXPECT_EQ(mediaPlayer->Addresses().size(), 1u);
}

TEST_F(MediaRoads, TheLiveChooserPlaysStreamsInThePlayer) {
  Start();
  ShowMedia();
  EXPECT_EQ(media().LiveStreamChooser.Text(), media::kLiveChooserStart);
  ASSERT_EQ(media().LiveStreamChooser.Count(), 14);
  for (const auto& stream : media::kLiveStreams) {
    ChooseRow(media().LiveStreamChooser, stream.row);
    Click(media().xpButton8);
    EXPECT_EQ(mediaPlayer->Url(), stream.address.fallback) << stream.row;
  }
  store.Write(settings::kApplicationKey, media::kAddressesSection, L"LiveStream0", L"http://radio.local/mine");
  ChooseRow(media().LiveStreamChooser, 0);
  Click(media().xpButton8);
  EXPECT_EQ(mediaPlayer->Url(), L"http://radio.local/mine");
  const size_t played = mediaPlayer->Addresses().size();
  for (int row : {5, 6, 12, 13}) {
    ChooseRow(media().LiveStreamChooser, row);
    Click(media().xpButton8);
  }
  EXPECT_EQ(mediaPlayer->Addresses().size(), played) << "the channels watched as pages start nothing here";
}


class LiveRoads : public MediaRoads {
 protected:
  void SetUp() override {
    MediaRoads::SetUp();
    if (HasFatalFailure()) return;
    Start();
    ShowMedia();
  }
  media::Form7& tv() { return *main().Form7; }
  bool TvShown() { return tv().Loaded() && IsWindowVisible(tv().form().hwnd()); }
  void CloseTv() {
    SendMessageW(tv().form().hwnd(), WM_CLOSE, 0, 0);
    Pump(0);
  }
  media::FakeWebView& Page() { return static_cast<media::FakeWebView&>(tv().WebBrowser1()); }
};

TEST_F(LiveRoads, TheChannelsWatchedAsPagesOpenTheTvWindowByRowOrText) {
  struct Case {
    int row;
    const wchar_t* typed;
  } cases[] = {{3, nullptr}, {5, nullptr}, {6, nullptr}, {12, nullptr}, {13, nullptr}, {-1, L"قناة الناس"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    if (c.typed) {
      TypeOver(FindWindowExW(media().LiveStreamChooser.hwnd(), nullptr, L"Edit", nullptr), c.typed);
    } else {
      ChooseRow(media().LiveStreamChooser, c.row);
    }
    Click(media().xpButton8);
    EXPECT_TRUE(TvShown());
    CloseTv();
    EXPECT_FALSE(TvShown());
  }
  for (int row : {0, 4, 11}) {
    ChooseRow(media().LiveStreamChooser, row);
    Click(media().xpButton8);
    EXPECT_FALSE(TvShown()) << row;
  }
}

TEST_F(LiveRoads, PlayWithNothingChosenOpensTheRadioOnceUntilTheWindowCloses) {
  Click(media().xpButton8);
  ASSERT_TRUE(TvShown());
  EXPECT_EQ(tv().form().Caption(), std::wstring(72, L' ') + L"(بث مباشر)");
  EXPECT_EQ(tvWindowPlayer->Url(), media::kTvWindowRadio.fallback);
  EXPECT_EQ(tvWindowPlayer->Volume(), 100);
  EXPECT_FALSE(Page().Visible());
  EXPECT_TRUE(IsWindowVisible(tv().Wind()));
  Click(media().xpButton8);
  EXPECT_EQ(tvWindowPlayer->Addresses().size(), 1u) << "showing the open window starts nothing again";
  CloseTv();
  Click(media().xpButton8);
  EXPECT_EQ(tvWindowPlayer->Addresses().back(), media::kTvWindowRadio.fallback);
  EXPECT_EQ(tvWindowPlayer->Addresses().size(), 3u) << "closing stopped the radio, reopening starts it";
  CloseTv();
}

TEST_F(LiveRoads, EachChannelButtonShowsItsPageSilencingTheRadio) {
  Click(media().xpButton8);
  ASSERT_TRUE(TvShown());
  for (size_t i = 0; i < std::size(media::kChannelButtons); ++i) {
    SCOPED_TRACE(media::kChannelButtons[i].name);
    Click(tv().xpButton2());
    EXPECT_EQ(tvWindowPlayer->Volume(), 100);
    EXPECT_FALSE(Page().Visible());
    Click(tv().channelButtons()[i]);
    EXPECT_TRUE(Page().Visible());
    EXPECT_EQ(Page().Address(), media::kChannelPages[i].fallback);
    EXPECT_EQ(tvWindowPlayer->Volume(), 0);
    EXPECT_EQ(IsWindowVisible(tv().Wind()) != FALSE, !media::kChannelButtons[i].hidesPlayer);
    EXPECT_EQ(tvWindowPlayer->Url(), media::kTvWindowRadio.fallback) << "the radio plays on, silent";
  }
  const size_t pages = Page().addresses.size();
  Click(tv().xpButton12());
  EXPECT_EQ(Page().addresses.size(), pages);
  CloseTv();
}

TEST_F(LiveRoads, PartnerRoomsSitesAndTheProgressBar) {
  auto& web = main().webPages;
  auto& partner = static_cast<media::FakeWebView&>(*web.PartnerRoomBrowser);
  auto& site = static_cast<media::FakeWebView&>(*web.SiteBrowser);
  EXPECT_TRUE(partner.addresses.empty()) << "nothing is fetched at start-up";
  EXPECT_TRUE(site.addresses.empty());
  Click(web.xpButto24);
  Click(web.pButton14[4]);
  EXPECT_EQ(partner.Address(), media::kPartnerRooms[4].page.fallback);
  EXPECT_EQ(web.PartnerRoomTitle.Text(), media::kPartnerRooms[4].title);
  Click(web.pButton14[12]);
  EXPECT_EQ(partner.addresses.size(), 1u);
  EXPECT_EQ(web.PartnerRoomTitle.Text(), media::kPartnerRooms[4].title);
  EXPECT_EQ(web.pButton14[12].Text(), web.pButton14[1].Text());

  ShowTab(shell::kFeatureTabs[7]);
  for (int i = 0; i < 4; ++i) {
    Click(i < 3 ? web.xpButto[static_cast<size_t>(i)] : web.xpButton5);
    EXPECT_EQ(site.Address(), media::kSitePages[i].address.fallback);
  }
  HWND bar = web.PageLoadProgress.hwnd();
  site.ReportProgress(30, 200);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 30);
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 200);
  partner.ReportProgress(10, 50);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 10);
  site.ReportComplete();
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 50) << "a finished page fills the bar";
}

TEST_F(LiveRoads, TheWidthButtonShowsAndHidesThePartnerColumn) {
  auto& web = main().webPages;
  auto width = [&] {
    RECT r{};
    GetWindowRect(main().hwnd(), &r);
    return static_cast<int>(r.right - r.left);
  };
  const int narrow = width();
  EXPECT_EQ(web.xpButto24.Text(), L">");
  EXPECT_FALSE(IsWindowVisible(web.partnersFrame.hwnd()));
  Click(web.xpButto24);
  const int wide = width();
  EXPECT_GT(wide, narrow) << "as wide as the screen lets it be, up to the partner column";
  EXPECT_LE(wide, narrow + 320);
  EXPECT_EQ(web.xpButto24.Text(), L"<");
  EXPECT_TRUE(IsWindowVisible(web.partnersFrame.hwnd()));
  Click(web.xpButto24);
  EXPECT_EQ(width(), narrow);
  EXPECT_EQ(web.xpButto24.Text(), L">");
  EXPECT_FALSE(IsWindowVisible(web.partnersFrame.hwnd()));
  SetWindowPos(main().hwnd(), nullptr, 0, 0, narrow - 100, 700, SWP_NOMOVE | SWP_NOZORDER);
  Click(web.xpButto24);
  EXPECT_EQ(width(), wide);
  EXPECT_EQ(web.xpButto24.Text(), L"<");
}

class StartPictureRoads : public MediaRoads {};

TEST_F(StartPictureRoads, OnlyAStoredStartPictureIsShown) {
  Start();
  EXPECT_TRUE(static_cast<media::FakeWebView&>(*main().webPages.SiteBrowser).addresses.empty());
  form.reset();
  store.Write(settings::kApplicationKey, shell::kAddressSection, shell::kStartPictureKey, L"http://pictures.local/a.gif");
  Start();
  for (auto* view : {main().webPages.SiteBrowser.get(), main().webPages.PartnerRoomBrowser.get()})
    EXPECT_EQ(static_cast<media::FakeWebView&>(*view).addresses, std::vector<std::wstring>{L"http://pictures.local/a.gif"});
}

}  // namespace
}  // namespace roads
