/*
 * Joins the main window's panels to one another and to the room state, the database and the media
 * players, so that a panel reaches another through the callbacks and references handed to it here.
 * The constructor fills the contexts of the panels that need no window yet; ConnectPanels fills
 * the others and calls ConnectMedia and ConnectPrayerAlarms before it starts the timers. Many
 * callbacks capture the form and read a control or panel only when they run, so they follow later
 * changes and may name parts that are built afterwards. The form must therefore outlive any use of
 * them.
 */
#include "shell/Form1.h"

#include "bridge/client/PostToRoom.h"
#include "bridge/styles/PostStyleValues.h"
#include "db/TextDatabase.h"
#include "shell/DataFall.h"
#include "shell/ShellTexts.h"
#include "ui/ApplicationTitle.h"
#include "ui/MessageLoop.h"
#include "ui/DelayClock.h"
#include "media/MciMediaPlayer.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerTexts.h"

namespace shell {
namespace {

// Passes on the given player when there is one and replaces a null pointer with a new MCI player.
// The players built through here are thus never null at the start and can be dereferenced, as
// ConnectPrayerAlarms does with adhanPlayer_.
std::unique_ptr<media::MediaPlayer> OrSystemPlayer(std::unique_ptr<media::MediaPlayer> player) {
  return player ? std::move(player) : std::make_unique<media::MciMediaPlayer>();
}

}  // namespace

// The panels that take their context when they are built get it here; the others in ConnectPanels.
Form1::Form1(MainWindowWorld world)
    : store_(world.store),
      programFolder_(std::move(world.programFolder)),
      database_(db::TextDatabasePath(programFolder_)),
      endsProgram_(world.endsProgram),
      installedDelayClock_(world.delayClock != nullptr),
      localTime_(std::move(world.localTime)),
      recitationPlayer_(OrSystemPlayer(std::move(world.recitationPlayer))),
      preloadPlayer_(OrSystemPlayer(std::move(world.preloadPlayer))),
      adhanPlayer_(OrSystemPlayer(std::move(world.adhanPlayer))),
      mediaPlayer_(OrSystemPlayer(std::move(world.mediaPlayer))),
      tvWindowPlayer_(OrSystemPlayer(std::move(world.tvWindowPlayer))),
      webViews_(world.webViews ? std::move(world.webViews) : media::WebViewFactory(media::CreateSystemWebView)),
      quranPanel({.room = fields_.room,
                  .roomChooserText = [this] { return RoomChooser.Text(); },
                  .buffers = buffers,
                  .postStyles = [this] { return Form4->Values(); },
                  .recitationPlayer = RecitationPlayer,
                  .preloadPlayer = PreloadPlayer,
                  .connection = database_.connection(),
                  .recordset = database_.quran.rows,
                  .searchRecordset = database_.quran.search,
                  .pageRecordset = database_.quran.pages,
                  .databaseOpenings = [this] { return database_.Openings(); },
                  .fillBibleLists = [this] { biblePanel.FillBibleBookLists(); },
                  .showPostStyles = [this] { Form4->ShowPostStyles(); },
                  .otherCommandButton = [this](int index) { biblePanel.Xyptton14Click(index); },
                  .bookNumColumn = &fields_.BookNumColumn}),
      hadithCollectionsPanel({.connection = database_.connection(),
                              .recordset = database_.hadith.rows,
                              .gradedRecordset = database_.hadith.graded,
                              .treeImages = TreeImages,
                              .resetPagingRecordsets = [this] { Data_fall(database_); },
                              .showingAnotherHadith = [this] { hadithSearchPanel.HadithNarrator.SetText(L""); }}),
      hadithSearchPanel({.connection = database_.connection(),
                         .view = hadithCollectionsPanel,
                         .roomAttached = [this] { return fields_.room.RoomAttached; },
                         .hadithPostTimerOn = [this] { return Timer3.HadithPostTimer().Enabled(); },
                         .switchHadithPostTimer = [this](bool on) { Timer3.HadithPostTimer().SetEnabled(on); },
                         .switchCommentaryPostTimer =
                             [this](bool on) { Timer3.CommentaryPostTimer().SetEnabled(on); }}),
      timedPosts({.room = fields_.room,
                  .roomChooserText = [this] { return RoomChooser.Text(); },
                  .view = HadithViewOfTheWindow(),
                  .hadithPostTimer = Timer3.HadithPostTimer(),
                  .commentaryPostTimer = Timer3.CommentaryPostTimer()}),
      announcements2Frame({.room = fields_.room,
                           .roomChooserText = [this] { return RoomChooser.Text(); },
                           .connection = database_.connection(),
                           .recordset = database_.announcements2,
                           .slider = prayerPanel.Announcements2Slider,
                           .interval = prayerPanel.Announcements2Interval}),
      debateFrame({.room = fields_.room,
                   .postRemainingTime =
                       [this](const std::wstring& name, const prayer::DebateTime& time) {
                         // The frame hands over one DebateTime but the bot takes its parts singly,
                         // so the order of the arguments decides which number is posted as hours,
                         // minutes and seconds.
                         botPanel.PostRemainingTime(name, time.hours, time.minutes, time.seconds);
                       }}) {
  // An empty trayNotify leaves sniper_ with the notify it already has instead of overwriting it
  // with an empty function.
  if (world.trayNotify) sniper_.notify = std::move(world.trayNotify);
  // A null clock leaves the current one in force. installedDelayClock_ is set by the same test, so
  // it records whether this form put in a clock. The bot's nowSeconds callback asks for the
  // current clock on each call and so picks up the one set here.
  if (world.delayClock) tovimo::ui::SetDelayClock(world.delayClock);
}

// What the timed posts read of the hadith view with the hadith search's narrator and PostTakhrij box, and the
// send button's caption they set back.
prayer::HadithViewReader Form1::HadithViewOfTheWindow() {
  // Both names refer to members of the form, not to copies, so the lambdas below stay usable after
  // this method returns. The constructor calls it while members are still being built; only
  // references are taken then, and no control is read until a lambda runs.
  auto& h = hadithCollectionsPanel;
  auto& search = hadithSearchPanel;
  return {.hadith =
              [&h, &search] {
                // The fields are collected anew on each call, so the caller gets one snapshot that
                // does not change when the view moves on to another hadith.
                prayer::HadithFields fields;
                fields.text = h.HadithText.Text();
                fields.selection = h.HadithText.SelText();
                fields.source = h.HadithSource.Text();
                fields.kitab = h.HadithKitab.Text();
                fields.chapter = h.HadithChapter.Text();
                fields.grader = h.HadithGrader.Text();
                fields.number = h.HadithNumber.Text();
                // The narrator and the PostTakhrij box come from the search panel, the other
                // fields from the collections panel. The narrator box is emptied by the
                // showingAnotherHadith callback given in the constructor, so it can be blank while
                // the hadith text is not.
                fields.narrator = search.HadithNarrator.Text();
                fields.grade = h.HadithGrade.Text();
                fields.postTakhrij = search.PostTakhrij.Checked();
                return fields;
              },
          .commentaryText = [&h] { return h.CommentaryView.Text(); },
          .commentarySelection = [&h] { return prayer::ParagraphEndsAsCrLf(h.CommentaryView.SelText()); },
          .setSendCaption = [&search](const std::wstring& caption) { search.HadithSendButton.SetText(caption); }};
}

// Needs the window and its controls to exist, since hwnd(), the adopted buttons and the prayer
// tab's frame are used here directly; MainWindow::Load calls it right after CreateControls.
// Settings are bound and the startup steps run only after it.
void Form1::ConnectPanels() {
  // The room title is read through the callback each time it is wanted, so a change of room is
  // followed without building the window again.
  clearTextWindow = std::make_unique<bot::Form10>(store_, hwnd(), [this] { return fields_.room.RoomTitle; });
  bot::BotPanelContext bot{.room = fields_.room,
                           .roomChooserText = [this] { return RoomChooser.Text(); },
                           .connection = database_.connection(),
                           .recordset = database_.bot,
                           .quran = &quranPanel};
  bot.SearchHadith = [this](const std::wstring& word) { hadithSearchPanel.SearchFromRoom(word); };
  bot.clearTextRtf = [this] { return clearTextWindow->TemplateRtf(); };
  // Takes the message of the line the bot holds when the lookup runs, not a text fixed at this
  // point.
  bot.LookupBibleReference = [this] { biblePanel.LookupBibleReference(botPanel.lineState().LineMessage()); };
  bot.SendBibleVerse = [this](int offset) { biblePanel.SendBibleVerseAt(offset); };
  bot.StartBibleSearch = [this](const std::wstring& word) { biblePanel.SearchAndSendBibleVerse(word); };
  bot.buffers = &buffers;
  // prayerAlarms is filled only by ConnectPrayerAlarms near the end of ConnectPanels. The callback
  // goes through the member when it runs, so it must not be called before that.
  bot.UpdatePrayerTimes = [this] { prayerAlarms->UpdatePrayerTimes(); };
  bot.runningDebate = [this]() -> std::optional<bot::RunningDebate> {
    // The timer is the test for a running debate: while it is off the bot gets nullopt, even if
    // the name box still holds a debater.
    if (!debateFrame.DebateTimer.Enabled()) return std::nullopt;
    const prayer::DebateTime time = debateFrame.Time();
    // The name and the posting interval go over as the boxes' texts; only the remaining time is
    // passed as separate numbers.
    return bot::RunningDebate{debateFrame.DebaterName.Text(), time.hours, time.minutes, time.seconds,
                              debateFrame.DebatePostInterval.Text()};
  };
  bot.fillAnnouncements2Categories = [this](const std::vector<std::wstring>& names) {
    // Emptied first so that a new list replaces the old one; otherwise a second call with the same
    // names would show each of them twice.
    announcements2Frame.Announcements2CategoryChooser.Clear();
    for (const std::wstring& name : names) announcements2Frame.Announcements2CategoryChooser.AddItem(name);
  };
  bot.nowSeconds = [] { return tovimo::ui::CurrentDelayClock().Now(); };
  // The context is moved away here, so each callback must be set above this line; one assigned to
  // bot afterwards would not reach the panel.
  botPanel.Connect(std::move(bot));
  // The handle passed in is not used, because the window was given the main window's handle when
  // it was made above.
  roomControls.showClearTextWindow = [this](HWND) { return clearTextWindow->ShowModal(); };
  // Kicking the top nick forgets the last joined nick the welcome would greet.
  roomControls.clearJoinedNick = [this] { botPanel.lineState().JoinedNick.clear(); };
  // The room, the connection and the page recordset go over as addresses, so the library panel
  // works on the same objects as the other panels rather than on copies.
  libraryPanel.Connect({.room = &fields_.room,
                        .roomChooserText = [this] { return RoomChooser.Text(); },
                        .connection = &database_.connection(),
                        .pageRecordset = &database_.library.pages,
                        .pumpEvents = [] { tovimo::ui::PumpPendingMessages(); },
                        .applicationTitle = tovimo::ui::kApplicationTitle});
  libraryPanel.JoinNavigation(navigation);
  // The Qur'an reader's page and view buttons and its page and find boxes are elements of the same arrays.
  for (int i : {2, 3, 4, 5, 7, 8}) navigation.AdoptButton53(i, quranPanel.xpButton53[static_cast<size_t>(i)]);
  // The number is the box's place in the shared array. Places 3 and 5 go to the reader and place 2
  // to the hadith view below, so a further box needs a free number.
  navigation.AdoptTextBox5(3, quranPanel.QuranPageNumber);
  navigation.AdoptTextBox5(5, quranPanel.TafsirFindWord);
  // The operations carry no index, so adopting a control and supplying its action are two separate
  // steps; a new shared button needs both.
  auto& ops = navigation.ops;
  ops.NextQuranPage = [this] { quranPanel.NextQuranPage(); };
  ops.PreviousQuranPage = [this] { quranPanel.PreviousQuranPage(); };
  ops.GoToQuranPage = [this] { quranPanel.GoToQuranPage(); };
  ops.ToggleQuranPageView = [this] { quranPanel.ToggleQuranPageView(); };
  ops.ToggleTafsirWidth = [this] { quranPanel.ToggleTafsirWidth(); };
  ops.ToggleVolumeSlider = [this] { quranPanel.ToggleVolumeSlider(); };
  ops.FindInTafsir = [this] { quranPanel.ColorTafsirFindWord(); };
  // The graded hadith view's paging buttons and its number box.
  auto& hadith = hadithCollectionsPanel;
  // The hadith buttons are spread over two arrays: next, last, first and go-to take places 1 to 4
  // of one, while previous takes place 1 of the other, whose places 2 to 5, 7 and 8 went to the
  // reader above.
  navigation.AdoptButton52(1, hadith.NextRecordButton);
  navigation.AdoptButton52(2, hadith.LastRecordButton);
  navigation.AdoptButton52(3, hadith.FirstRecordButton);
  navigation.AdoptButton52(4, hadith.GoToRecordButton);
  navigation.AdoptButton53(1, hadith.PreviousRecordButton);
  navigation.AdoptTextBox5(2, hadith.HadithRecordNumber);
  ops.NextHadithRecord = [this] { hadithCollectionsPanel.NextHadithRecord(); };
  ops.LastHadithRecord = [this] { hadithCollectionsPanel.LastHadithRecord(); };
  ops.FirstHadithRecord = [this] { hadithCollectionsPanel.FirstHadithRecord(); };
  ops.GoToHadithRecord = [this] { hadithCollectionsPanel.GoToHadithRecord(); };
  ops.PreviousHadithRecord = [this] { hadithCollectionsPanel.PreviousHadithRecord(); };
  navigation.AdoptButton53(10, botPanel.ForbiddenWordsViewButton);
  ops.ToggleForbiddenWordsView = [this] { botPanel.ToggleForbiddenWordsView(); };
  // Only the actions are given for the Bible commentary; this method adopts no button or box for
  // them.
  ops.NextBibleCommentary = [this] { biblePanel.NextBibleCommentary(); };
  ops.PreviousBibleCommentary = [this] { biblePanel.PreviousBibleCommentary(); };
  ops.FirstBibleCommentary = [this] { biblePanel.FirstBibleCommentary(); };
  ops.LastBibleCommentary = [this] { biblePanel.LastBibleCommentary(); };
  ops.GoToBibleCommentary = [this] { biblePanel.GoToBibleCommentary(); };
  ops.FindInBibleCommentary = [this] { biblePanel.FindInBibleCommentary(); };
  // Clicks the bible panel passes to xpButton52 or xpButton53 go back to navigation, whose
  // operations above include this panel's own commentary methods. The post styles are asked for on
  // each call, so styles changed after this point still take effect.
  biblePanel.Connect({.room = fields_.room,
                      .roomChooserText = [this] { return RoomChooser.Text(); },
                      .buffers = buffers,
                      .postStyles = [this] { return Form4->Values(); },
                      .connection = database_.connection(),
                      .recordset = database_.bible.rows,
                      .searchRecordset = database_.bible.search,
                      .commentaryRecordset = database_.bible.commentary,
                      .CurrentBibleBookNum = fields_.CurrentBibleBookNum,
                      .CurrentBibleBookName = fields_.CurrentBibleBookName,
                      .mainWindow = [this] { return hwnd(); },
                      .xpButton52 = [this](int index) { navigation.xpButton52_Click(index); },
                      .xpButton53 = [this](int index) { navigation.xpButton53_Click(index); },
                      .TogglePlaylistAutoNext = [this] { mediaPanel.TogglePlaylistAutoNext(); },
                      .ToggleCommentaryDiacritics = [this] { hadithCollectionsPanel.ToggleCommentaryDiacritics(); },
                      .LibraryPage = &libraryPanel.LibraryPage,
                      .BookPageText = [this] { return libraryPanel.BookPageText; }});
  // The bot's 400 ms timer runs while RoomAttached is on.
  roomControls.onRoomAttachedChanged = [this] { botPanel.FollowRoomAttached(); };
  // The constants are the timers' indexes, so an operation stored under the wrong one would run on
  // another timer's tick.
  Timer3.operations[prayer::kHadithPostTimer] = [this] { timedPosts.PostHadith(); };
  Timer3.operations[prayer::kCommentaryPostTimer] = [this] { timedPosts.PostCommentaryExcerpt(); };
  Timer3.operations[prayer::kAnnouncements2Timer] = [this] { announcements2Frame.RotateAnnouncements2(); };
  // This timer belongs to the Qur'an panel and is adopted, so unlike the three above it gets no
  // operation here.
  Timer3.AdoptRecitationFollowTimer(quranPanel.RecitationFollowTimer);
  ConnectMedia();
  ConnectPrayerAlarms();
  // Comes after the operations set here and in ConnectPrayerAlarms; with an earlier start a tick
  // could reach prayerAlarms while it is still null.
  Timer3.Start();
}

// Builds prayerAlarms over the prayer panel and binds the clock and countdown timers to it. The
// main window's handle is taken at once and two buttons are created inside the prayer tab's frame,
// so both windows must exist by now.
void Form1::ConnectPrayerAlarms() {
  // The adhan player is dereferenced here, which relies on the constructor having replaced a null
  // one. Posts read the room chooser on each call, and switchTimer takes the same indexes as
  // Timer3.operations, so the alarms can switch the countdowns bound below.
  prayerAlarms = std::make_unique<prayer::PrayerAlarms>(prayer::PrayerAlarmsContext{
      .panel = prayerPanel,
      .store = store_,
      .adhanPlayer = *adhanPlayer_,
      .mainWindow = hwnd(),
      .programFolder = programFolder_,
      .connection = database_.connection(),
      .recordset = database_.prayer,
      .post = [this](std::wstring_view rtf) { bridge::PostToRoom(fields_.room, RoomChooser.Text(), rtf); },
      .switchTimer = [this](int index, bool on) { Timer3[index].SetEnabled(on); },
      .designators = prayer::UserDesignators(),
      .localTime = localTime_});
  // The clock timer checks for alerts, and the loop after it binds the countdowns from Fajr to
  // Isha inclusive, which relies on their indexes being consecutive. Each lambda holds i by value;
  // a reference would outlive the loop variable.
  Timer3.operations[prayer::kPrayerClockTimer] = [this] { prayerAlarms->CheckPrayerAlerts(); };
  for (int i = prayer::kFajrCountdownTimer; i <= prayer::kIshaCountdownTimer; ++i)
    Timer3.operations[i] = [this, i] { prayerAlarms->CountdownToPrayer(i); };
  // xpButton14 16 "حساب" and the blank 0 stand in the prayer tab's times frame.
  botPanel.xpButton14[16].Create(
      {prayerPanel.TimesFrame(), prayer::PrayerPanel::kComputeButtonBounds, prayer::kComputeCaption});
  botPanel.xpButton14[0].Create({prayerPanel.TimesFrame(), prayer::PrayerPanel::kBlankButtonBounds});
  // The two buttons stand on the prayer tab but remain elements of the bot panel's array, so their
  // clicks go to its handler with the captured index, 0 or 16.
  for (int index : {0, 16}) botPanel.xpButton14[index].onClick = [this, index] { botPanel.xpButton14Click(index); };
}

}  // namespace shell
