/*
 * Builds the contexts through which timed posts, announcements, debates and prayer alarms reach
 * the main window's parts, and ties the prayer timers to the alarms. What belongs to the bot or
 * the timers is wrapped in callbacks that look it up when they run, so it may be absent when a
 * context is built. Alarms and timers work both ways: the alarms switch timers through their
 * context, and the timers' operations call back into the alarms.
 */
#include "bridge/client/PostToRoom.h"
#include "prayer/LocalClock.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

hadith::TimedPostsContext TimedPostsContextOf(MainWindowParts& parts, FeatureTimers& timers) {
  return {.room = parts.fields.room,
          .roomChooserText = parts.roomChooserText,
          .view = HadithViewOf(parts),
          .hadithPostTimer = timers.HadithPostTimer(),
          .commentaryPostTimer = timers.CommentaryPostTimer(),
          .delayClock = parts.delayClock};
}

// Without a bot nothing limits the pace and paceAllowsPost gives true; with one, its
// TakeAnnouncement2Post decides at each call.
bot::Announcements2Context Announcements2ContextOf(MainWindowParts& parts) {
  MainWindowFeatures& f = parts.features;
  return {.room = parts.fields.room,
          .roomChooserText = parts.roomChooserText,
          .connection = parts.database.connection(),
          .recordset = parts.database.announcements2,
          .delayClock = parts.delayClock,
          .paceAllowsPost = [&f] { return !f.bot || f.bot->bot().TakeAnnouncement2Post(); }};
}

bot::DebateContext DebateContextOf(MainWindowParts& parts) {
  MainWindowFeatures& f = parts.features;
  return {.room = parts.fields.room,
          .postRemainingTime = [&f](const std::wstring& name, const bot::DebateTime& time) {
            if (f.bot) f.bot->PostRemainingTime(name, time.hours, time.minutes, time.seconds);
          }};
}

prayer::PrayerAlarmsContext PrayerAlarmsContextOf(MainWindowParts& parts, prayer::PrayerPanel& panel) {
  MainWindowFeatures& f = parts.features;
  bridge::RoomState& room = parts.fields.room;
  return {.panel = panel,
          .store = parts.store,
          .adhanPlayer = parts.adhanPlayer,
          .mainWindow = parts.mainWindow(),
          .programFolder = parts.programFolder,
          .connection = parts.database.connection(),
          .recordset = parts.database.prayer,
          .post = [&room, chooser = parts.roomChooserText](std::wstring_view rtf) {
            // chooser() is called anew for each post, not once when the context is built.
            bridge::PostToRoom(room, chooser(), rtf);
          },
          .switchClockTimer =
              [&f](bool on) {
                if (f.timers) f.timers->PrayerClockTimer().SetEnabled(on);
              },
          .switchCountdownTimer =
              [&f](int prayer, bool on) {
                // prayer counts from 0, so 0 switches kFajrCountdownTimer itself and 2 the timer
                // two places after it.
                if (f.timers) (*f.timers)[kFajrCountdownTimer + prayer].SetEnabled(on);
              },
          .designators = prayer::UserDesignators(),
          .localTime = parts.localTime,
          .delayClock = parts.delayClock};
}

void ConnectPrayerTimers(FeatureTimers& timers, prayer::PrayerAlarms& alarms) {
  timers.operations[kPrayerClockTimer] = [&alarms] { alarms.CheckPrayerAlerts(); };
  // i is captured by value, so each operation keeps its own prayer number. alarms is held by
  // reference and must outlive the operations.
  for (int i = kFajrCountdownTimer; i <= kIshaCountdownTimer; ++i)
    timers.operations[i] = [&alarms, i] { alarms.CountdownToPrayer(i - kFajrCountdownTimer); };
}

}  // namespace shell
