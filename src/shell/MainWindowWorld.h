#pragma once
// What the main window takes from outside the program's own code. The program passes the real things; a test
// passes its stand-ins and changes nothing else of the main window.
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <memory>
#include <string>

#include "media/MediaPlayer.h"
#include "media/web/WebView.h"
#include "prayer/LocalClock.h"
#include "ui/DelayClock.h"
#include "settings/SettingsStore.h"

namespace shell {

struct MainWindowWorld {
  settings::SettingsStore& store;
  // The folder that holds the text database (Tovimo.dll) and the helper programs.
  std::wstring programFolder;
  // The recitation player and the player that loads the next verse ahead; the system's players when empty.
  std::unique_ptr<media::MediaPlayer> recitationPlayer = {}, preloadPlayer = {};
  // The shell's notification-area call; Shell_NotifyIconW when empty.
  std::function<BOOL(DWORD message, NOTIFYICONDATAW* data)> trayNotify = {};
  // The clock the features' waits (Delay) are measured with; the steady clock when empty.
  tovimo::ui::DelayClock* delayClock = nullptr;
  // The program's window posts the quit request when it is destroyed; a test's does not.
  bool endsProgram = true;
  // The adhan window's player; the system's player when empty.
  std::unique_ptr<media::MediaPlayer> adhanPlayer = {};
  // The local date and time the prayer clock reads; the system's when empty.
  prayer::LocalTimeSource localTime = {};
  // The media tab's player (MediaPlayer); the system's player, drawing video on the tab, when empty.
  std::unique_ptr<media::MediaPlayer> mediaPlayer = {};
  // The live TV window's player (Wind); the system's player, drawing video in its pane, when empty.
  std::unique_ptr<media::MediaPlayer> tvWindowPlayer = {};
  // The web panes; the system's browser when empty.
  media::WebViewFactory webViews = {};
};

}  // namespace shell
