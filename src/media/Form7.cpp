/*
 * Builds the live TV window from fixed twips positions and switches its one viewing area between a
 * player pane and a browser. Show creates the window when none is open, and the load ends by
 * starting the radio. The pane and the browser are both children of frame_ and overlap there, so a
 * switch shows or hides them, sets the volume and gives the player or the browser its address from
 * the settings store. The button handlers capture this, so the object must stay in place while the
 * window is open.
 */
#include "media/Form7.h"

#include "media/MediaAddresses.h"
#include "media/MediaTexts.h"
#include "ui/ScreenUnits.h"

namespace media {
namespace {

using tovimo::ui::TwipsRect;

constexpr int kButtonWidthTwips = 930, kButtonHeightTwips = 900;

}  // namespace

Form7::~Form7() { Unload(); }

// Loaded() is tested again after the load because Form_Load drops the form when the window can't
// be created; Show then does nothing, and the next call tries again.
void Form7::Show() {
  if (!Loaded()) Form_Load();
  if (Loaded()) {
    form_->Show();
    SetForegroundWindow(form_->hwnd());
  }
}

void Form7::Form_Load() {
  form_ = std::make_unique<tovimo::ui::Form>();
  const tovimo::ui::Rect client = TwipsRect(0, 0, 10770, 6210);
  if (!form_->Create({.caption = std::wstring(kTvWindowCaptionIndent, L' ') + kTvWindowCaptionText,
                      .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, client.width, client.height},
                      .rightToLeft = true,
                      .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                      .clientSize = true})) {
    form_.reset();
    return;
  }
  HWND w = form_->hwnd();
  const tovimo::ui::Rect frame = TwipsRect(1320, 360, 8175, 5535);
  // The frame is a window of its own because children are clipped to their parent: the page is
  // made larger than the frame, and the overhang stays unseen.
  frame_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, frame.x,
                           frame.y, frame.width, frame.height, w, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The page starts 4200 twips left of and 4680 above the frame: the frame shows the part of it that matters.
  browser_ = context_.createWebView(frame_, TwipsRect(-4200, -4680, 16815, 11640));
  wind_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT | WS_CLIPSIBLINGS, 0, 0,
                          frame.width, frame.height, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Raised above the browser, which fills the same place; the zeros are ignored because of the two
  // flags.
  SetWindowPos(wind_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  channelButtons_ = std::make_unique<std::array<tovimo::ui::Button, std::size(kChannelButtons)>>();
  // The index i picks the position, the caption and the page, so kChannelButtons, kChannelNames
  // and kChannelPages must keep one order.
  for (size_t i = 0; i < std::size(kChannelButtons); ++i) {
    const ChannelButton& button = kChannelButtons[i];
    (*channelButtons_)[i].Create(
        {w, TwipsRect(button.rightColumn ? 9840 : 0, button.topTwips, kButtonWidthTwips, kButtonHeightTwips),
         kChannelNames[i]});
    (*channelButtons_)[i].onClick = [this, i] { ShowChannelPage(static_cast<int>(i)); };
  }
  xpButton2_ = std::make_unique<tovimo::ui::Button>();
  xpButton2_->Create({w, TwipsRect(9840, 1920, kButtonWidthTwips, kButtonHeightTwips), kTvRadioName});
  xpButton2_->onClick = [this] { PlayTvWindowRadio(); };
  xpButton12_ = std::make_unique<tovimo::ui::Button>();
  xpButton12_->Create({w, TwipsRect(360, 360, 255, 225), kTvHelpCaption});
  form_->onClose = [this](bool&) { context_.player.SetUrl(L""); };
  // The panes are child windows and die with the form, so their handles are forgotten here.
  form_->onDestroy = [this] { frame_ = wind_ = nullptr; };
  // The pane is handed over before the radio's address is set: a player such as MciMediaPlayer
  // reads its video window when SetUrl runs.
  if (context_.drawVideoIn) context_.drawVideoIn(wind_);
  PlayTvWindowRadio();
}

// The controls go before the form that holds their windows.
void Form7::Unload() {
  if (!form_) return;
  browser_.reset();
  channelButtons_.reset();
  xpButton2_.reset();
  xpButton12_.reset();
  form_.reset();
  frame_ = wind_ = nullptr;
}

void Form7::PlayTvWindowRadio() {
  if (!Loaded()) return;
  context_.player.SetUrl(AddressOf(context_.store, kTvWindowRadio));
  if (browser_) browser_->SetVisible(false);
  ShowWindow(wind_, SW_SHOW);
  context_.player.SetVolume(100);
}

void Form7::ShowChannelPage(int index) {
  if (!Loaded() || index < 0 || index >= static_cast<int>(std::size(kChannelButtons))) return;
  const ChannelButton& button = kChannelButtons[index];
  // Each step reports whether its part was there to act on; nothing runs until the loop below.
  const std::function<bool()> steps[] = {
      [&] { return browser_ && (browser_->SetVisible(true), true); },
      [&] {
        if (button.hidesPlayer) ShowWindow(wind_, SW_HIDE);
        return wind_ != nullptr;
      },
      [&] { return context_.player.SetVolume(0), true; },
      [&] {
        // Tested again because a button that skips failures gets this far without a browser.
        if (!browser_) return false;
        browser_->Navigate(AddressOf(context_.store, kChannelPages[index]));
        return true;
      },
  };
  // Without a browser, index 0 stops at the first step and the radio plays on, while index 3 goes
  // on to set the volume to 0 and only the page is left out.
  for (const auto& step : steps)
    if (!step() && !button.skipsFailures) return;
}

}  // namespace media
