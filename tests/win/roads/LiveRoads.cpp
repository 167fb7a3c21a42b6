// Roads of the media tab's live side: the live chooser's streams in the player, the channels watched as pages in
// the TV window, the partner column and the start picture.
#include <windows.h>

#include <gtest/gtest.h>

#include "MediaRoadFixture.h"
#include "UserActions.h"
#include "media/LiveTvWindow.h"
#include "media/MediaAddresses.h"
#include "media/MediaTexts.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "support/FakeWebView.h"
#include "support/controls/WebPagesControls.h"

namespace roads {
namespace {

// Starts the program with the media tab in front, so a road begins at the live chooser and its
// play button. A road clicks the main window's controls and then reads the outcome from the
// players, which keep a record of the addresses given to them, or from the fake browser behind the
// TV window. The TV window is reached through the main window, so tv(), Page() and CloseTv() need
// a started program.
class LiveRoads : public MediaRoads {
 protected:
  void SetUp() override {
    MediaRoads::SetUp();
    // A failed ASSERT in the base leaves just that function, so it is checked here before the
    // program is started on a half-made fixture.
    if (HasFatalFailure()) return;
    Start();
    ShowMedia();
  }
  media::LiveTvWindow& tv() { return *main().LiveTvWindow; }
  // Loaded() is asked first: until the window is loaded, the right side with the form's handle is
  // not evaluated.
  bool TvShown() { return tv().Loaded() && IsWindowVisible(tv().form().hwnd()); }
  void CloseTv() {
    // The close message is handled before SendMessageW returns; the pump then lets through what
    // the closing has posted.
    SendMessageW(tv().form().hwnd(), WM_CLOSE, 0, 0);
    Pump(0);
  }
  // The cast is unchecked and holds as long as the fixture gives the TV window a FakeWebView for
  // its browser.
  media::FakeWebView& Page() { return static_cast<media::FakeWebView&>(tv().Browser()); }
};

TEST_F(LiveRoads, TheLiveChooserPlaysStreamsInThePlayer) {
  EXPECT_EQ(media().LiveStreamChooser.Text(), media::kLiveChooserStart);
  ASSERT_EQ(media().LiveStreamChooser.Count(), 14);
  for (const auto& stream : media::kLiveStreams) {
    ChooseRow(media().LiveStreamChooser, stream.row);
    Click(media().PlayLiveStreamButton);
    EXPECT_EQ(mediaPlayer->Url(), stream.address.fallback) << stream.row;
  }
  // The address is stored while the program is already running, so this passes just when the
  // address is looked up after the start-up. A stored LiveStream0 wins over the fallback of row 0.
  store.Write(settings::kApplicationKey, media::kAddressesSection, L"LiveStream0", L"http://radio.local/mine");
  ChooseRow(media().LiveStreamChooser, 0);
  Click(media().PlayLiveStreamButton);
  EXPECT_EQ(mediaPlayer->Url(), L"http://radio.local/mine");
  // The count before the loop is the measure: a further address from one of these four rows would
  // make it grow.
  const size_t played = mediaPlayer->Addresses().size();
  for (int row : {5, 6, 12, 13}) {
    ChooseRow(media().LiveStreamChooser, row);
    Click(media().PlayLiveStreamButton);
  }
  EXPECT_EQ(mediaPlayer->Addresses().size(), played) << "the channels watched as pages start nothing here";
}

TEST_F(LiveRoads, TheChannelsWatchedAsPagesOpenTheTvWindowByRowOrText) {
  struct Case {
    int row;
    const wchar_t* typed;
  } cases[] = {{3, nullptr}, {5, nullptr}, {6, nullptr}, {12, nullptr}, {13, nullptr}, {-1, L"قناة الناس"}};
  // Closing the window in each pass is what gives the next TvShown() its meaning. The row -1 is no
  // choice in the list, just the trace's mark for the typed case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    if (c.typed) {
      // The text goes straight into the edit field inside the combo box, so no row is selected and
      // the channel has to be recognised by its name.
      TypeOver(FindWindowExW(media().LiveStreamChooser.hwnd(), nullptr, L"Edit", nullptr), c.typed);
    } else {
      ChooseRow(media().LiveStreamChooser, c.row);
    }
    Click(media().PlayLiveStreamButton);
    EXPECT_TRUE(TvShown());
    CloseTv();
    EXPECT_FALSE(TvShown());
  }
  for (int row : {0, 4, 11}) {
    ChooseRow(media().LiveStreamChooser, row);
    Click(media().PlayLiveStreamButton);
    EXPECT_FALSE(TvShown()) << row;
  }
}

TEST_F(LiveRoads, PlayWithNothingChosenOpensTheRadioOnceUntilTheWindowCloses) {
  Click(media().PlayLiveStreamButton);
  ASSERT_TRUE(TvShown());
  // The caption is compared whole, with its 72 leading spaces.
  EXPECT_EQ(tv().form().Caption(), std::wstring(72, L' ') + L"(بث مباشر)");
  EXPECT_EQ(tvWindowPlayer->Url(), media::kTvWindowRadio.fallback);
  EXPECT_EQ(tvWindowPlayer->Volume(), 100);
  EXPECT_FALSE(Page().Visible());
  EXPECT_TRUE(IsWindowVisible(tv().PlayerPane()));
  Click(media().PlayLiveStreamButton);
  EXPECT_EQ(tvWindowPlayer->Addresses().size(), 1u) << "showing the open window starts nothing again";
  CloseTv();
  Click(media().PlayLiveStreamButton);
  // The list of addresses now has three entries: the radio from the first opening, one from the
  // closing, and the radio again. So back() has to be the radio although closing put something
  // else in between.
  EXPECT_EQ(tvWindowPlayer->Addresses().back(), media::kTvWindowRadio.fallback);
  EXPECT_EQ(tvWindowPlayer->Addresses().size(), 3u) << "closing stopped the radio, reopening starts it";
  CloseTv();
}

TEST_F(LiveRoads, EachChannelButtonShowsItsPageSilencingTheRadio) {
  Click(media().PlayLiveStreamButton);
  ASSERT_TRUE(TvShown());
  for (size_t i = 0; i < std::size(media::kChannelButtons); ++i) {
    SCOPED_TRACE(media::kChannelPages[i].key);
    // Going back to the radio first gives each channel the same start: full volume and no page.
    // Without it the silence checked below could be left over from the channel before.
    Click(tv().QuranRadioButton());
    EXPECT_EQ(tvWindowPlayer->Volume(), 100);
    EXPECT_FALSE(Page().Visible());
    Click(tv().channelButtons()[i]);
    EXPECT_TRUE(Page().Visible());
    EXPECT_EQ(Page().Address(), media::kChannelPages[i].fallback);
    EXPECT_EQ(tvWindowPlayer->Volume(), 0);
    // IsWindowVisible returns a BOOL, so it is made a bool before it is compared with the table's
    // flag. Some channels leave the player's pane in sight and others hide it.
    EXPECT_EQ(IsWindowVisible(tv().PlayerPane()) != FALSE, !media::kChannelButtons[i].hidesPlayer);
    EXPECT_EQ(tvWindowPlayer->Url(), media::kTvWindowRadio.fallback) << "the radio plays on, silent";
  }
  const size_t pages = Page().addresses.size();
  Click(tv().HelpButton());
  EXPECT_EQ(Page().addresses.size(), pages);
  CloseTv();
}

TEST_F(LiveRoads, PartnerRoomsSitesAndTheProgressBar) {
  support::WebPagesControls web(main().webPages);
  auto& partner = static_cast<media::FakeWebView&>(*web.PartnerRoomBrowser);
  auto& site = static_cast<media::FakeWebView&>(*web.SiteBrowser);
  EXPECT_TRUE(partner.addresses.empty()) << "nothing is fetched at start-up";
  EXPECT_TRUE(site.addresses.empty());
  Click(web.WidthButton);
  Click(web.PartnerRoomButtons[4]);
  EXPECT_EQ(partner.Address(), media::kPartnerRooms[4].page.fallback);
  EXPECT_EQ(web.PartnerRoomTitle.Text(), media::kPartnerRooms[4].title);
  // Button 12 carries the caption of button 1 but opens nothing: the address count stays at one
  // and the title stays that of room 4.
  Click(web.PartnerRoomButtons[12]);
  EXPECT_EQ(partner.addresses.size(), 1u);
  EXPECT_EQ(web.PartnerRoomTitle.Text(), media::kPartnerRooms[4].title);
  EXPECT_EQ(web.PartnerRoomButtons[12].Text(), web.PartnerRoomButtons[1].Text());

  ShowTab(shell::kFeatureTabs[7]);
  for (int i = 0; i < 4; ++i) {
    // The first three passes use the site buttons and the fourth the program's own button, which
    // belongs to kSitePages[3].
    Click(i < 3 ? web.SiteButtons[static_cast<size_t>(i)] : web.ProgramSiteButton);
    EXPECT_EQ(site.Address(), media::kSitePages[i].address.fallback);
  }
  HWND bar = web.PageLoadProgress.hwnd();
  site.ReportProgress(30, 200);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 30);
  // With FALSE as its first parameter PBM_GETRANGE returns the upper limit, here the 200 of the
  // report.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 200);
  partner.ReportProgress(10, 50);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 10);
  // Both browsers share one bar and the latest report sets its range. The partner's report left
  // the limit at 50, so the site's completion fills it to 50 and not to 200.
  site.ReportComplete();
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 50) << "a finished page fills the bar";
}

TEST_F(LiveRoads, TheWidthButtonShowsAndHidesThePartnerColumn) {
  support::WebPagesControls web(main().webPages);
  auto width = [&] {
    RECT r{};
    GetWindowRect(main().hwnd(), &r);
    return static_cast<int>(r.right - r.left);
  };
  const int narrow = width();
  EXPECT_EQ(web.WidthButton.Text(), L">");
  EXPECT_FALSE(IsWindowVisible(web.partnersFrame.hwnd()));
  Click(web.WidthButton);
  const int wide = width();
  EXPECT_GT(wide, narrow) << "as wide as the screen lets it be, up to the partner column";
  EXPECT_LE(wide, narrow + 320);
  EXPECT_EQ(web.WidthButton.Text(), L"<");
  EXPECT_TRUE(IsWindowVisible(web.partnersFrame.hwnd()));
  Click(web.WidthButton);
  EXPECT_EQ(width(), narrow);
  EXPECT_EQ(web.WidthButton.Text(), L">");
  EXPECT_FALSE(IsWindowVisible(web.partnersFrame.hwnd()));
  // The window is made 100 pixels narrower by hand while the column is hidden. The next click
  // still has to reach the same wide width, so the button sets a width of its own and does not add
  // to the present one.
  SetWindowPos(main().hwnd(), nullptr, 0, 0, narrow - 100, 700, SWP_NOMOVE | SWP_NOZORDER);
  Click(web.WidthButton);
  EXPECT_EQ(width(), wide);
  EXPECT_EQ(web.WidthButton.Text(), L"<");
}

// Apart from LiveRoads because its road must write to the store before a start, and LiveRoads
// starts the program in SetUp.
class StartPictureRoads : public MediaRoads {};

TEST_F(StartPictureRoads, OnlyAStoredStartPictureIsShown) {
  Start();
  EXPECT_TRUE(static_cast<media::FakeWebView&>(*support::WebPagesControls(main().webPages).SiteBrowser)
                  .addresses.empty());
  // The first window goes before the second start, while the store lives on and carries the
  // picture's address over.
  form.reset();
  store.Write(settings::kApplicationKey, shell::kAddressSection, shell::kStartPictureKey, L"http://pictures.local/a.gif");
  Start();
  support::WebPagesControls web(main().webPages);
  // Comparing the whole list shows that both browsers were sent to the picture and to nothing
  // else.
  for (auto* view : {web.SiteBrowser.get(), web.PartnerRoomBrowser.get()})
    EXPECT_EQ(static_cast<media::FakeWebView&>(*view).addresses, std::vector<std::wstring>{L"http://pictures.local/a.gif"});
}

}  // namespace
}  // namespace roads
