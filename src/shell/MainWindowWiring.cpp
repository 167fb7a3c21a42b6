/*
 * Assembles the main window in two stages. The constructor gathers references to the window's own
 * members in parts_, from which each feature's context is made. ConnectPanels needs the window
 * handle, so it runs later: it creates the windows that depend on it, records their pointers in
 * parts_.features, joins the panels through callbacks and starts the timers last. The callbacks
 * capture this, which stays valid because the main window can be neither copied nor moved.
 */
#include "shell/MainWindow.h"

#include "shell/connect/FeatureConnections.h"
#include "ui/DelayClock.h"
#include "media/MciMediaPlayer.h"

namespace shell {
namespace {

// Replaces a null player with a new system player, so the references bound to *recitationPlayer_
// and its siblings always have an object behind them. A world that leaves all five players empty
// gets five separate MciMediaPlayer objects.
std::unique_ptr<media::MediaPlayer> OrSystemPlayer(std::unique_ptr<media::MediaPlayer> player) {
  return player ? std::move(player) : std::make_unique<media::MciMediaPlayer>();
}

}  // namespace

// The panels that take their context when they are built get it here; the others in ConnectPanels. Each
// context comes from its feature's connect function (connect/FeatureConnections.h).
MainWindow::MainWindow(MainWindowWorld world)
    : store_(world.store),
      programFolder_(std::move(world.programFolder)),
      database_(db::TextDatabasePath(programFolder_)),
      endsProgram_(world.endsProgram),
      delayClock_(world.delayClock ? *world.delayClock : tovimo::ui::SteadyDelayClock()),
      localTime_(std::move(world.localTime)),
      recitationPlayer_(OrSystemPlayer(std::move(world.recitationPlayer))),
      preloadPlayer_(OrSystemPlayer(std::move(world.preloadPlayer))),
      adhanPlayer_(OrSystemPlayer(std::move(world.adhanPlayer))),
      mediaPlayer_(OrSystemPlayer(std::move(world.mediaPlayer))),
      tvWindowPlayer_(OrSystemPlayer(std::move(world.tvWindowPlayer))),
      webViews_(world.webViews ? std::move(world.webViews) : media::WebViewFactory(media::CreateSystemWebView)),
      parts_{.store = store_,
             .programFolder = programFolder_,
             .database = database_,
             .recitationPlayer = *recitationPlayer_,
             .preloadPlayer = *preloadPlayer_,
             .adhanPlayer = *adhanPlayer_,
             .mediaPlayer = *mediaPlayer_,
             .tvWindowPlayer = *tvWindowPlayer_,
             .mciSender = mciSender_,
             .webViews = webViews_,
             .localTime = localTime_,
             .delayClock = delayClock_,
             .fields = fields_,
             .buffers = buffers,
             .mainWindow = [this] { return hwnd(); },
             .roomChooserText = [this] { return RoomChooser.Text(); },
             .postStyles = [this] { return PostStylesWindow->Values(); },
             .showPostStyles = [this] { PostStylesWindow->ShowPostStyles(); },
             .features = {.quran = &quranPanel,
                          .bot = &botPanel,
                          .hadithCollections = &hadithCollectionsPanel,
                          .hadithSearch = &hadithSearchPanel,
                          .library = &libraryPanel,
                          .navigation = &navigationTable,
                          .bible = &biblePanel,
                          .prayer = &prayerPanel,
                          .timers = &featureTimers,
                          .announcements2 = &announcements2Frame,
                          .debate = &debateFrame}},
      quranPanel(QuranContextOf(parts_)),
      hadithCollectionsPanel(HadithCollectionsContextOf(parts_, TreeImages)),
      hadithSearchPanel(HadithSearchContextOf(parts_, hadithCollectionsPanel)),
      timedPosts(TimedPostsContextOf(parts_, featureTimers)),
      announcements2Frame(Announcements2ContextOf(parts_)),
      debateFrame(DebateContextOf(parts_)) {
  // Assigned only when given: an empty function would overwrite whatever notify already holds.
  if (world.trayNotify) trayIcon_.notify = std::move(world.trayNotify);
}

// Needs the created window, since hwnd() is handed on here and measured in ConnectMedia. It also
// has to run before the shutdown steps, which dereference clearTextWindow.
void MainWindow::ConnectPanels() {
  // The room title is read through fields_ at each call, so a later change of room is seen without
  // connecting again.
  clearTextWindow = std::make_unique<bot::ClearTextTemplateWindow>(store_, hwnd(), [this] { return fields_.room.RoomTitle; });
  // Recorded before BotContextOf, so the bot's context is made from a parts_ that already has this
  // pointer.
  parts_.features.clearTextWindow = clearTextWindow.get();
  botPanel.Connect(BotContextOf(parts_));
  // The handle passed in is ignored, because the template window received the main window's handle
  // when it was created.
  roomControls.showClearTextWindow = [this](HWND) { return clearTextWindow->ShowModal(); };
  // Kicking the top nick forgets the last joined nick the welcome would greet.
  roomControls.forgetJoinedNick = [this] { botPanel.ForgetJoinedNick(); };
  // From here until ConnectMedia and ConnectPrayerAlarms run, parts_.features still lacks its
  // tvWindow and prayerAlarms pointers; a context made in between must not need them at once.
  libraryPanel.Connect(LibraryContextOf(parts_));
  // The navigation arrays: each panel hands over its own elements; the table runs their operations.
  libraryPanel.JoinNavigation(navigation);
  quranPanel.JoinNavigation(navigation);
  hadithCollectionsPanel.JoinNavigation(navigation);
  botPanel.JoinNavigation(navigation);
  // Follows the four JoinNavigation calls, so the table is given a navigation object that each of
  // those panels has already added to.
  navigationTable.Serve(navigation);
  ConnectNavigation(navigationTable, parts_.features);
  biblePanel.Connect(BibleContextOf(parts_));
  // The bot's 400 ms timer runs while RoomAttached is on.
  roomControls.onRoomAttachedChanged = [this] { botPanel.FollowRoomAttached(); };
  // The operations are stored by timer index, and each looks up its feature through this when it
  // runs.
  featureTimers.operations[kHadithPostTimer] = [this] { timedPosts.PostHadith(); };
  featureTimers.operations[kCommentaryPostTimer] = [this] { timedPosts.PostCommentaryExcerpt(); };
  featureTimers.operations[kAnnouncements2Timer] = [this] { announcements2Frame.RotateAnnouncements2(); };
  // The panel knows nothing of featureTimers: it gets only this callback, and the timer it passes
  // in is adopted there.
  quranPanel.JoinTimers([this](tovimo::ui::Timer& timer) { featureTimers.AdoptRecitationFollowTimer(timer); });
  ConnectMedia();
  ConnectPrayerAlarms();
  // Started last, when the operations above are assigned and prayerAlarms exists, so no tick can
  // meet a half-connected feature.
  featureTimers.Start();
}

// Must run before the start-up step "defaults" and the shutdown step "place to save", as both
// dereference prayerAlarms.
void MainWindow::ConnectPrayerAlarms() {
  prayerAlarms = std::make_unique<prayer::PrayerAlarms>(PrayerAlarmsContextOf(parts_, prayerPanel));
  parts_.features.prayerAlarms = prayerAlarms.get();
  // The timers are given a reference to the object prayerAlarms owns, so replacing that object
  // later would leave them with a dangling one.
  ConnectPrayerTimers(featureTimers, *prayerAlarms);
}

}  // namespace shell
