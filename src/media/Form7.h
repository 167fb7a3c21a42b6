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

namespace media {

struct Form7Context {
  settings::SettingsStore& store;
  // The player pane's player (Wind); it draws video in the pane when it can.
  MediaPlayer& player;
  std::function<void(HWND pane)> drawVideoIn;
  WebViewFactory createWebView;
};

// The picture buttons that show a channel page, in the order of kChannelPages.
struct ChannelButton {
  const wchar_t* name;
  bool rightColumn;
  int topTwips;
  // Some channels' pages leave the player pane in front.
  bool hidesPlayer;
  // These buttons skip a failing step; the others stop at it.
  bool skipsFailures;
};
inline constexpr ChannelButton kChannelButtons[] = {
    {L"xpButton11", false, 0, true, false},    {L"xpButton10", false, 960, true, false},
    {L"xpButton9", false, 1920, false, false}, {L"xpButton7", false, 3000, false, true},
    {L"xpButton4", false, 4080, true, false},  {L"xpButton8", false, 5160, false, false},
    {L"xpButton3", true, 0, true, false},      {L"xpButton6", true, 960, true, false},
    {L"Command1", true, 2880, true, true},     {L"xpButton1", true, 4080, true, true},
    {L"xpButton5", true, 5280, true, false},
};

class Form7 {
 public:
  explicit Form7(Form7Context context) : context_(std::move(context)) {}
  ~Form7();

  // Loads the window (running its load, which starts the radio) unless it is open, and shows it.
  void Show();
  bool Loaded() const { return form_ && form_->hwnd(); }

  void PlayTvWindowRadio();
  // index into kChannelButtons.
  void ShowChannelPage(int index);

  // Valid while loaded.
  tovimo::ui::Form& form() { return *form_; }
  WebView& WebBrowser1() { return *browser_; }
  HWND Wind() const { return wind_; }
  std::array<tovimo::ui::Button, std::size(kChannelButtons)>& channelButtons() { return *channelButtons_; }
  tovimo::ui::Button& xpButton2() { return *xpButton2_; }
  tovimo::ui::Button& xpButton12() { return *xpButton12_; }

 private:
  void Form_Load();
  void Unload();

  Form7Context context_;
  std::unique_ptr<tovimo::ui::Form> form_;
  HWND frame_ = nullptr, wind_ = nullptr;
  std::unique_ptr<WebView> browser_;
  std::unique_ptr<std::array<tovimo::ui::Button, std::size(kChannelButtons)>> channelButtons_;
  std::unique_ptr<tovimo::ui::Button> xpButton2_, xpButton12_;
};

}  // namespace media
