/*
 * Builds the live TV window in one LiveTvControls object and switches its viewing area between the
 * player pane and the browser. Show loads when no window is open, and the load ends by starting
 * the radio. Closing first empties the player's address and then, if the context offers it, hands
 * the pane away, so the window can go without it. The handlers reach the controls through window_
 * and the services through context_, so both threads of use depend on this object staying in
 * place.
 */
#include "media/LiveTvWindow.h"

#include <utility>

#include "media/MediaAddresses.h"
#include "media/MediaTexts.h"
#include "ui/ScreenUnits.h"

namespace media {
namespace {

using tovimo::ui::TwipsRect;

constexpr int kButtonWidthTwips = 930, kButtonHeightTwips = 900;

}  // namespace

// Dropped here and not left to the base class: the form's handlers use context_, which is already
// gone when the base destructor runs.
LiveTvWindow::~LiveTvWindow() { DropControls(); }

// A load that fails leaves Loaded() false, so nothing is shown and the next call loads again.
void LiveTvWindow::Show() {
  if (!Loaded()) Load();
  if (Loaded()) {
    window_->form.Show();
    SetForegroundWindow(window_->form.hwnd());
  }
}

void LiveTvWindow::Load() {
  DropControls();  // one closed by the user goes first
  MakeControls();
  LiveTvControls& c = *window_;
  const tovimo::ui::Rect client = TwipsRect(0, 0, 10770, 6210);
  if (!c.form.Create({.caption = std::wstring(kTvWindowCaptionIndent, L' ') + kTvWindowCaptionText,
                      .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, client.width, client.height},
                      .rightToLeft = true,
                      .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                      .clientSize = true})) {
    DropControls();
    return;
  }
  HWND w = c.form.hwnd();
  const tovimo::ui::Rect frame = TwipsRect(1320, 360, 8175, 5535);
  // Parent of both the browser and the player pane; it cuts off whatever of the larger page lies
  // outside it.
  c.frame = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, frame.x,
                           frame.y, frame.width, frame.height, w, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The page starts 4200 twips left of and 4680 above the frame: the frame shows the part of it that matters.
  c.browser = context_.createWebView(c.frame, TwipsRect(-4200, -4680, 16815, 11640));
  c.playerPane = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT | WS_CLIPSIBLINGS, 0, 0,
                           frame.width, frame.height, c.frame, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Puts the pane in front of the browser, leaving its place and size alone.
  SetWindowPos(c.playerPane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  for (size_t i = 0; i < std::size(kChannelButtons); ++i) {
    const ChannelButton& button = kChannelButtons[i];
    // The right column starts at 9840 twips and the left at 0: index 6 is the top button on the
    // right, index 0 the top one on the left.
    c.channelButtons[i].Create(
        {w, TwipsRect(button.rightColumn ? 9840 : 0, button.topTwips, kButtonWidthTwips, kButtonHeightTwips),
         kChannelNames[i]});
    c.channelButtons[i].onClick = [this, i] { ShowChannelPage(static_cast<int>(i)); };
  }
  c.QuranRadioButton.Create({w, TwipsRect(9840, 1920, kButtonWidthTwips, kButtonHeightTwips), kTvRadioName});
  c.QuranRadioButton.onClick = [this] { PlayTvWindowRadio(); };
  c.HelpButton.Create({w, TwipsRect(360, 360, 255, 225), kTvHelpCaption});
  // The order matters: with a player such as MciMediaPlayer, emptying the address queues the
  // closing of the device, and the pane dropped next is destroyed only after that has run.
  c.form.onClose = [this](bool&) {
    context_.player.SetUrl(L"");
    // The member is cleared before the call, so PlayerPane() gives null from then on and the
    // receiver alone holds the handle.
    if (context_.dropVideoPane && window_->playerPane)
      context_.dropVideoPane(std::exchange(window_->playerPane, nullptr));
  };
  c.form.onDestroy = [this] {
    if (window_) window_->frame = window_->playerPane = nullptr;  // none while the controls are being dropped
  };
  // Comes before the radio starts, so that the player knows its pane when the address is opened.
  if (context_.drawVideoIn) context_.drawVideoIn(c.playerPane);
  PlayTvWindowRadio();
}

void LiveTvWindow::PlayTvWindowRadio() {
  if (!Loaded()) return;
  context_.player.SetUrl(AddressOf(context_.store, kTvWindowRadio));
  if (window_->browser) window_->browser->SetVisible(false);
  ShowWindow(window_->playerPane, SW_SHOW);
  context_.player.SetVolume(100);
}

// An index outside 0 to 10, or a window that is not open, changes nothing.
void LiveTvWindow::ShowChannelPage(int index) {
  if (!Loaded() || index < 0 || index >= static_cast<int>(std::size(kChannelButtons))) return;
  const ChannelButton& button = kChannelButtons[index];
  const std::function<bool()> steps[] = {
      [&] { return window_->browser && (window_->browser->SetVisible(true), true); },
      [&] {
        // The pane may already be gone; the null test below, not ShowWindow, decides whether this
        // step counts as failed.
        if (button.hidesPlayer) ShowWindow(window_->playerPane, SW_HIDE);
        return window_->playerPane != nullptr;
      },
      [&] { return context_.player.SetVolume(0), true; },
      [&] {
        if (!window_->browser) return false;
        window_->browser->Navigate(AddressOf(context_.store, kChannelPages[index]));
        return true;
      },
  };
  // With no browser, index 8 still hides the pane and sets the volume to 0. With no pane, index 2
  // has shown the browser but stops before the volume and the page.
  for (const auto& step : steps)
    if (!step() && !button.skipsFailures) return;
}

}  // namespace media
