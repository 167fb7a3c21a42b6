#pragma once
// Each feature's connection to the main window: its context built from the window's parts, its neighbours
// reached through them. MainWindow and the tests' builders connect every feature through these alone.
#include "bible/BiblePanel.h"
#include "bot/Announcements2Frame.h"
#include "bot/BotPanel.h"
#include "bot/DebateFrame.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/posts/HadithViewReader.h"
#include "hadith/posts/TimedPosts.h"
#include "hadith/search/HadithSearchPanel.h"
#include "library/LibraryPanel.h"
#include "media/LiveTvWindow.h"
#include "media/MediaPanel.h"
#include "media/RecorderFrame.h"
#include "media/web/WebPages.h"
#include "prayer/PrayerAlarms.h"
#include "quran/QuranPanel.h"
#include "shell/connect/MainWindowParts.h"
#include "shell/connect/NavigationTable.h"
#include "ui/ImageList.h"

namespace shell {

quran::QuranPanelContext QuranContextOf(MainWindowParts& parts);

// The bot, and the room controls' hooks into it.
bot::BotPanelContext BotContextOf(MainWindowParts& parts);

bible::BiblePanelContext BibleContextOf(MainWindowParts& parts);

library::LibraryPanelContext LibraryContextOf(MainWindowParts& parts);

hadith::HadithCollectionsContext HadithCollectionsContextOf(MainWindowParts& parts,
                                                            const tovimo::ui::ImageList& treeImages);
hadith::HadithSearchContext HadithSearchContextOf(MainWindowParts& parts, hadith::HadithCollectionsPanel& view);
// What the timed posts read of the hadith view with the hadith search's narrator and PostTakhrij box, and the
// send button's caption they set back.
hadith::HadithViewReader HadithViewOf(MainWindowParts& parts);

hadith::TimedPostsContext TimedPostsContextOf(MainWindowParts& parts, FeatureTimers& timers);
bot::Announcements2Context Announcements2ContextOf(MainWindowParts& parts);
bot::DebateContext DebateContextOf(MainWindowParts& parts);
prayer::PrayerAlarmsContext PrayerAlarmsContextOf(MainWindowParts& parts, prayer::PrayerPanel& panel);
// The prayer clock's tick and the five countdowns' on their timers of the main window's array.
void ConnectPrayerTimers(FeatureTimers& timers, prayer::PrayerAlarms& alarms);

// The media tab's recorder and playlist, the live TV window, and the site pages with the partner column that
// widens the window from narrowWidth to wideWidth.
media::RecorderContext RecorderContextOf(MainWindowParts& parts);
media::MediaPanelContext MediaPanelContextOf(MainWindowParts& parts);
media::LiveTvContext TvWindowContextOf(MainWindowParts& parts);
media::WebPagesContext WebPagesContextOf(MainWindowParts& parts, int narrowWidth, int wideWidth);

// The navigation arrays' operations of the features built.
void ConnectNavigation(NavigationTable& table, MainWindowFeatures& features);

}  // namespace shell
