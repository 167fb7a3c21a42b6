#pragma once
// The live TV window: a Qur'an radio in its player pane when it opens, and the live pages of eleven channels
// in its browser pane, one picture button each. It exists once; closing it unloads it.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "media/MediaPlayer.h"
#include "media/web/WebView.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/SecondaryWindow.h"

namespace media {

struct LiveTvContext {
  settings::SettingsStore& store;
  // The player pane's player; it draws video in the pane when it can.
  MediaPlayer& player;
  std::function<void(HWND pane)> drawVideoIn;
  // Takes the pane from the closing window so that the close does not wait for the player; without it the pane
  // goes with the window.
  std::function<void(HWND pane)> dropVideoPane;
  WebViewFactory createWebView;
};

// The picture buttons that show a channel page, in the order of kChannelPages.
struct ChannelButton {
  bool rightColumn;
  int topTwips;
  // Some channels' pages leave the player pane in front.
  bool hidesPlayer;
  // These buttons skip a failing step; the others stop at it.
  bool skipsFailures;
};
inline constexpr ChannelButton kChannelButtons[] = {
    {false, 0, true, false},      {false, 960, true, false},
    {false, 1920, false, false},  {false, 3000, false, true},
    {false, 4080, true, false},   {false, 5160, false, false},
    {true, 0, true, false},       {true, 960, true, false},
    {true, 2880, true, true},     {true, 4080, true, true},
    {true, 5280, true, false},
};

// The window's controls; they go in the reverse order, the browser first and the form last.
struct LiveTvControls {
  tovimo::ui::Form form;
  HWND frame = nullptr, playerPane = nullptr;
  tovimo::ui::Button HelpButton, QuranRadioButton;
  std::array<tovimo::ui::Button, std::size(kChannelButtons)> channelButtons;
  std::unique_ptr<WebView> browser;
};

class LiveTvWindow : public tovimo::ui::SecondaryWindow<LiveTvControls> {
 public:
  explicit LiveTvWindow(LiveTvContext context) : context_(std::move(context)) {}
  ~LiveTvWindow();

  // Loads the window (running its load, which starts the radio) unless it is open, and shows it.
  void Show();
  // Loaded while its window is open: closing it destroys the window, and the next Show loads it anew.
  bool Loaded() const { return window_ && window_->form.hwnd(); }

  void PlayTvWindowRadio();
  // index into kChannelButtons.
  void ShowChannelPage(int index);

  // Valid while loaded.
  tovimo::ui::Form& form() { return window_->form; }
  WebView& Browser() { return *window_->browser; }
  HWND PlayerPane() const { return window_ ? window_->playerPane : nullptr; }
  std::array<tovimo::ui::Button, std::size(kChannelButtons)>& channelButtons() { return window_->channelButtons; }
  tovimo::ui::Button& QuranRadioButton() { return window_->QuranRadioButton; }
  tovimo::ui::Button& HelpButton() { return window_->HelpButton; }

 private:
  void Load();

  LiveTvContext context_;
};

}  // namespace media
