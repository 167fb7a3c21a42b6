/*
 * Shows a popup for the call to prayer and closes it once the player has stopped. Show builds and
 * wires the controls, shows the window and starts the timer before onLoad runs; each tick then
 * looks at the player's state. Close stops the timer, hands the rich text box to onUnload while it
 * still exists, and drops the controls later, as it can be called from their own handlers. The
 * fonts outlive the controls and serve the next Show.
 */
#include "prayer/AdhanWindow.h"

#include "prayer/PrayerTexts.h"
#include "prayer/WindowFonts.h"
#include "ui/ScreenUnits.h"

namespace prayer {
namespace {

using tovimo::ui::TwipsToPixelsX;
using tovimo::ui::TwipsToPixelsY;

constexpr COLORREF kNameColour = 0x404040;

// The background: a night sky darkening upward, with a crescent.
void PaintBackground(HWND hwnd, HDC dc) {
  RECT r;
  GetClientRect(hwnd, &r);
  for (int y = 0; y < r.bottom; y += 4) {
    // The shade grows with y from 0 towards 60: at y = 100 of 200 it is 30, which gives RGB(0, 10,
    // 30).
    const int shade = 60 * y / (r.bottom ? r.bottom : 1);
    HBRUSH band = CreateSolidBrush(RGB(0, shade / 3, shade));
    RECT line{0, y, r.right, y + 4};
    FillRect(dc, &line, band);
    DeleteObject(band);
  }
  const int size = r.bottom / 3;
  HBRUSH moon = CreateSolidBrush(RGB(240, 220, 140));
  HGDIOBJ old = SelectObject(dc, moon);
  // Without a pen the discs get no outline, which would otherwise trace the edge of the cut-out.
  SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, 20, 20, 20 + size, 20 + size);
  HBRUSH sky = CreateSolidBrush(RGB(0, 6, 18));
  SelectObject(dc, sky);
  // A disc of the same size in a night colour, moved a quarter of its width along and 8 pixels up,
  // covers most of the moon and leaves the crescent.
  Ellipse(dc, 20 + size / 4, 12, 20 + size + size / 4, 12 + size);
  // Puts the first brush back, so that neither of the two is selected in the DC when it is
  // deleted.
  SelectObject(dc, old);
  DeleteObject(moon);
  DeleteObject(sky);
}

}  // namespace

AdhanWindow::~AdhanWindow() {
  // The controls go first, because they were given these fonts.
  DropAllControls();
  for (HFONT font : {captionFont_, nameFont_, buttonFont_})
    if (font) DeleteObject(font);
}

bool AdhanWindow::Show() {
  // A window already loaded is left as it is, and onLoad does not run again.
  if (!MakeControls()) return false;
  Build();
  Window& w = *window_;
  w.AdhanEndTimer.onTick = [this] { CloseWhenAdhanEnds(); };
  w.MuteBox.onClick = [this] { MuteAdhan(); };
  w.ExitButton.onClick = [this] { DismissAdhanWindow(); };
  w.form.onClose = [this](bool& cancel) {
    cancel = true;
    Close();
  };
  ShowWindow(w.form.hwnd(), SW_SHOWNOACTIVATE);
  w.AdhanEndTimer.SetInterval(100);
  w.AdhanEndTimer.SetEnabled(true);
  if (onLoad) onLoad();
  return true;
}

void AdhanWindow::Close() {
  if (!window_) return;
  window_->AdhanEndTimer.SetEnabled(false);
  if (onUnload) onUnload(window_->NoticeBuffer);
  DropControlsLater();
}

void AdhanWindow::CloseWhenAdhanEnds() {
  if (wmp_.State() == media::PlayState::Stopped) Close();
}

// The sound plays on at volume 0, so the window still closes at its end.
void AdhanWindow::MuteAdhan() { wmp_.SetVolume(window_->MuteBox.Checked() ? 0 : 100); }

// Only hides and silences. The timer keeps running, so Close and its onUnload step follow when the
// player stops.
void AdhanWindow::DismissAdhanWindow() {
  window_->form.Hide();
  wmp_.SetVolume(0);
}

void AdhanWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  // Twips are 1440 to the inch: at 96 dpi, 8205 by 2970 become 547 by 198 pixels.
  args.bounds = {TwipsToPixelsX(3540), TwipsToPixelsY(4275), TwipsToPixelsX(8205), TwipsToPixelsY(2970)};
  args.rightToLeft = true;
  args.style = WS_POPUP | WS_DLGFRAME;
  args.exStyle = WS_EX_TOOLWINDOW;
  w.form.Create(args);
  // The three fonts are made together, so captionFont_ alone tells whether an earlier Show left
  // them.
  if (!captionFont_) {
    captionFont_ = MakeFont(kAlertFont, 18, true);
    nameFont_ = MakeFont(kAlertFont, 20.25, true);
    buttonFont_ = MakeFont(kTimesFont, 12, true);
  }
  const HWND p = w.form.hwnd();
  w.form.onMessage = [this](UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (msg == WM_ERASEBKGND) {
      PaintBackground(window_ ? window_->form.hwnd() : nullptr, reinterpret_cast<HDC>(wParam));
      result = 1;
      return true;
    }
    if (msg != WM_CTLCOLORSTATIC || !window_) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    // The mute box asks with this message too; it is passed over and keeps its default colours.
    if (control != window_->Caption.hwnd() && control != window_->PrayerName.hwnd()) return false;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, control == window_->Caption.hwnd() ? RGB(255, 255, 255) : kNameColour);
    // The hollow brush fills nothing, so the painted sky stays visible behind the text.
    result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    return true;
  };
  auto x = [](int twips) { return TwipsToPixelsX(twips); };
  auto y = [](int twips) { return TwipsToPixelsY(twips); };
  w.Caption.Create({p, {x(4500), y(480), x(3500), y(480)}, kAdhanCaption});
  w.Caption.SetFont(captionFont_);
  w.PrayerName.Create({p, {x(2500), y(480), x(1900), y(480)}, L"", tovimo::ui::Label::Align::Center});
  w.PrayerName.SetFont(nameFont_);
  w.MuteBox.Create({p, {x(6300), y(2400), x(1700), y(300)}, kMuteCaption});
  w.ExitButton.Create({p, {x(3960), y(2300), x(735), y(375)}, kAdhanExitCaption});
  w.ExitButton.SetFont(buttonFont_);
  w.NoticeBuffer.Create({p, {0, 0, 10, 10}, false});
}

}  // namespace prayer
