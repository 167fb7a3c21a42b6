#pragma once
// The main window: the program's start-up object, holding every feature panel and the shared fields.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/BiblePanel.h"
#include "bot/Announcements2Frame.h"
#include "bot/BotPanel.h"
#include "bot/DebateFrame.h"
#include "bot/ClearTextTemplateWindow.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "db/TextDatabase.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/posts/TimedPosts.h"
#include "hadith/search/HadithSearchPanel.h"
#include "library/LibraryPanel.h"
#include "library/NavigationArrays.h"
#include "media/LiveTvWindow.h"
#include "media/MediaPanel.h"
#include "media/SystemMciSender.h"
#include "media/web/WebPages.h"
#include "posting/styles/PostStylesWindow.h"
#include "prayer/PrayerAlarms.h"
#include "prayer/PrayerPanel.h"
#include "shell/DatabaseNotice.h"
#include "shell/FeatureTimers.h"
#include "quran/QuranPanel.h"
#include "settings/SettingsStore.h"
#include "shell/MainWindowFields.h"
#include "shell/MainWindowWorld.h"
#include "shell/PanelSettingControls.h"
#include "shell/RoomControls.h"
#include "shell/StartupRefill.h"
#include "shell/TrayIcon.h"
#include "shell/StepRunner.h"
#include "shell/TrayMenu.h"
#include "shell/connect/MainWindowParts.h"
#include "shell/connect/NavigationTable.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TreeImages.h"

namespace shell {

class MainWindow;
std::unique_ptr<MainWindow> BuildMainWindow(MainWindowWorld world);

// Built only by BuildMainWindow (MainWindow.h). Where each part is wired: each feature's context by its connect
// function (connect/FeatureConnections.h), called in MainWindowWiring.cpp and MainWindowMedia.cpp; the start-up and shutdown
// steps in MainWindowSteps.cpp; the window and its layout in MainWindow.cpp.
class MainWindow {
 private:
  MainWindowFields fields_;
  settings::SettingsStore& store_;
  std::wstring programFolder_;
  // Before the panels, which take their cursors from it.
  db::TextDatabase database_;
  // What the start-up fills from the database, filled once the database opens after the start-up could not open it.
  StartupRefill startupRefill_{[this] { RefillFromDatabase(); }};
  // What is wrong with the database, told when the start-up ends and when a feature's page reads it in vain.
  DatabaseNotice databaseNotice_{database_, [this] { startupRefill_.DatabaseOpened(); }};
  bool endsProgram_;
  tovimo::ui::DelayClock& delayClock_;
  // The local date and time the prayer clock reads.
  prayer::LocalTimeSource localTime_;
  std::unique_ptr<media::MediaPlayer> recitationPlayer_, preloadPlayer_, adhanPlayer_, mediaPlayer_, tvWindowPlayer_;
  media::WebViewFactory webViews_;
  media::SystemMciSender mciSender_;

 public:
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Saves the playlist and the settings and removes the tray icon; every step runs.
  void Unload();

  std::vector<Step> StartupSteps();
  std::vector<Step> ShutdownSteps();

  HWND hwnd() const { return form_.hwnd(); }
  // The feature tabs above the panels.
  HWND tabs() const { return tabs_; }
  tovimo::ui::Form& form() { return form_; }
  db::TextDatabase& database() { return database_; }
  MainWindowFields& fields() { return fields_; }
  MainSettingControls& settingControls() { return settingControls_; }
  TrayIcon& tray() { return trayIcon_; }
  void ShowAboutWindow(HWND owner);

  tovimo::ui::ComboBox RoomChooser;
  // The room chooser's handling, the room's nicks and the room buttons; the bot hooks in through it.
  RoomControls roomControls{fields_.room, RoomChooser};
  bridge::CompositionBuffers buffers;
  // The post style presets window the senders read; created with the main window, loaded on first use.
  std::unique_ptr<posting::PostStylesWindow> PostStylesWindow;
  media::MediaPlayer& RecitationPlayer = *recitationPlayer_;
  media::MediaPlayer& PreloadPlayer = *preloadPlayer_;
  // The media tab's player: the playlist and the live streams.
  media::MediaPlayer& MediaPlayer = *mediaPlayer_;
  // The pictures of the library and hadith trees.
  tovimo::ui::TreeImages TreeImages;

 private:
  // What every feature is connected with (FeatureConnections.h); before the features, which take it.
  MainWindowParts parts_;

 public:
  quran::QuranPanel quranPanel;
  bot::BotPanel botPanel;
  std::unique_ptr<bot::ClearTextTemplateWindow> clearTextWindow;
  hadith::HadithCollectionsPanel hadithCollectionsPanel;
  hadith::HadithSearchPanel hadithSearchPanel;
  library::LibraryPanel libraryPanel;
  // The navigation arrays, buttons and boxes: each element on its viewer's page, one dispatcher each.
  library::NavigationArrays navigation;
  NavigationTable navigationTable;  // the arrays' operations
  bible::BiblePanel biblePanel;
  prayer::PrayerPanel prayerPanel;
  media::MediaPanel mediaPanel;
  // The site pages' tab, the partner rooms' column and the width button.
  media::WebPages webPages;
  // The live TV window, loaded on first use.
  std::unique_ptr<media::LiveTvWindow> LiveTvWindow;
  // The twelve 100 ms timers, one feature each (shell/FeatureTimerTable.h).
  shell::FeatureTimers featureTimers;
  // The prayer clock, the countdowns and the alarm, settings and sound windows.
  std::unique_ptr<prayer::PrayerAlarms> prayerAlarms;
  // The timed hadith and commentary posts, the second announcement rotation and the debate countdown.
  hadith::TimedPosts timedPosts;
  bot::Announcements2Frame announcements2Frame;
  bot::DebateFrame debateFrame;

 private:
  friend std::unique_ptr<MainWindow> BuildMainWindow(MainWindowWorld world);
  explicit MainWindow(MainWindowWorld world);
  // Creates the window and its panels and runs the start-up steps, then registers the hot keys and reads OwnNick.
  bool Load();
  // The start-up's steps that need the database, run again once the database opened late.
  void RefillFromDatabase();
  void CreateControls();
  // Connects the panels with each other and with the main window, once all are created.
  void ConnectPanels();
  void ConnectPrayerAlarms();
  // The media tab: recorder, playlist, live streams (MainWindowMedia.cpp).
  void ConnectMedia();
  void BindSettings();
  void LayoutPages();
  void ShowPage(int index);
  std::wstring Address(const wchar_t* key, const wchar_t* fallback);

  PanelSettingControls settingControls_;
  tovimo::ui::Form form_;
  tovimo::ui::Label roomLabel_;
  tovimo::ui::Button aboutButton_, hideButton_;
  // The partner rooms' column past the tabs, shown when the width button widens the window by it.
  static constexpr int kPartnerColumnWidth = 320;
  HWND tabs_ = nullptr;
  // The client width the tabs end at; a wider window shows the partner rooms' column beyond it.
  int tabsClientWidth_ = 0;
  // The panels shown on each tab, in tab order.
  std::vector<std::vector<HWND>> pages_;
  TrayIcon trayIcon_;
  std::unique_ptr<TrayMenu> trayMenu_;
};

}  // namespace shell
