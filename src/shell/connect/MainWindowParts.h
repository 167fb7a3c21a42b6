#pragma once
// What a feature is connected with: the world the main window was built in, the window's shared fields and
// boxes, and the other features, each null until it is built. MainWindow holds one with every feature; a test's
// builder (tests/support) holds one with the features its test builds and the outside world replaced, and
// both connect each feature through the same functions (FeatureConnections.h).
#include <windows.h>

#include <functional>
#include <string>

#include "bridge/richtext/CompositionBuffers.h"
#include "db/TextDatabase.h"
#include "media/MciSender.h"
#include "media/MediaPlayer.h"
#include "media/web/WebView.h"
#include "posting/styles/PostStyleValues.h"
#include "prayer/LocalClock.h"
#include "settings/SettingsStore.h"
#include "shell/MainWindowFields.h"
#include "ui/DelayClock.h"

namespace bible { class BiblePanel; }
namespace bot { class Announcements2Frame; class BotPanel; class DebateFrame; class ClearTextTemplateWindow; }
namespace hadith { class HadithCollectionsPanel; class HadithSearchPanel; }
namespace library { class LibraryPanel; }
namespace media { class LiveTvWindow; }
namespace posting { class PostStylesWindow; }
namespace prayer { class PrayerAlarms; class PrayerPanel; }
namespace quran { class QuranPanel; }

namespace shell {

class NavigationTable;
class FeatureTimers;

// The main window's features a connection reaches; a feature that is null is not built and is left alone.
struct MainWindowFeatures {
  quran::QuranPanel* quran = nullptr;
  bot::BotPanel* bot = nullptr;
  bot::ClearTextTemplateWindow* clearTextWindow = nullptr;
  hadith::HadithCollectionsPanel* hadithCollections = nullptr;
  hadith::HadithSearchPanel* hadithSearch = nullptr;
  library::LibraryPanel* library = nullptr;
  NavigationTable* navigation = nullptr;
  bible::BiblePanel* bible = nullptr;
  prayer::PrayerPanel* prayer = nullptr;
  prayer::PrayerAlarms* prayerAlarms = nullptr;
  FeatureTimers* timers = nullptr;
  bot::Announcements2Frame* announcements2 = nullptr;
  bot::DebateFrame* debate = nullptr;
  media::LiveTvWindow* tvWindow = nullptr;
};

struct MainWindowParts {
  // The world's.
  settings::SettingsStore& store;
  const std::wstring& programFolder;
  db::TextDatabase& database;
  media::MediaPlayer& recitationPlayer;
  media::MediaPlayer& preloadPlayer;
  media::MediaPlayer& adhanPlayer;
  // The media tab's player and the TV window's, the MCI device the recorder drives and the web panes.
  media::MediaPlayer& mediaPlayer;
  media::MediaPlayer& tvWindowPlayer;
  media::MciSender& mciSender;
  media::WebViewFactory webViews;
  prayer::LocalTimeSource localTime = {};
  // The clock every Delay of the features measures its waits with.
  tovimo::ui::DelayClock& delayClock;
  // Shows a notice to the user; a message box with right-aligned text when not set.
  std::function<void(const wchar_t* text, const wchar_t* title)> notify = {};
  // Starts a helper program (a full path) with its arguments; media::LaunchProgram when not set.
  std::function<void(const std::wstring& program, const std::wstring& arguments)> launchProgram = {};
  // The window's.
  MainWindowFields& fields;
  bridge::CompositionBuffers& buffers;
  std::function<HWND()> mainWindow;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  std::function<posting::PostStyleValues()> postStyles;  // the presets window's values at this moment
  std::function<void()> showPostStyles = {};
  MainWindowFeatures features = {};
};

}  // namespace shell
