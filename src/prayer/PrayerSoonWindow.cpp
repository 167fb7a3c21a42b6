/*
 * Shows a painted sky with a line of text sliding over it. Show builds the controls and starts two
 * timers: the first fires once, choosing the picture and composing the text from PrayerName, and
 * the second moves the text. PrayerName is created empty, so the caller has to fill it after Show
 * and before that first tick. The exit button only hides the form, while Close stops the timers
 * and lets the controls go; both end in onDismiss.
 */
#include "prayer/PrayerSoonWindow.h"

#include "prayer/PrayerTexts.h"
#include "prayer/WindowFonts.h"
#include "ui/SetTopMost.h"
#include "ui/ScreenUnits.h"

namespace prayer {
namespace {

using tovimo::ui::TwipsToPixelsX;
using tovimo::ui::TwipsToPixelsY;

// A COLORREF keeps red in its lowest byte, so this is red 128, green 64, blue 0.
constexpr COLORREF kTextColour = 0x004080;  // brown
constexpr int kStepTwips = 50;

struct Sky {
  COLORREF top, bottom, disc;
  bool moon;
};

// Sunset leaves the switch for the last return, which also serves a value outside the enum.
Sky SkyOf(AlertPicture picture) {
  switch (picture) {
    case AlertPicture::Midday: return {RGB(40, 120, 230), RGB(170, 215, 255), RGB(255, 250, 200), false};
    case AlertPicture::Night: return {RGB(5, 5, 30), RGB(20, 30, 80), RGB(235, 235, 210), true};
    case AlertPicture::Afternoon: return {RGB(90, 150, 220), RGB(240, 220, 150), RGB(255, 220, 120), false};
    case AlertPicture::Sunset: break;
  }
  return {RGB(70, 40, 110), RGB(250, 140, 50), RGB(255, 90, 30), false};
}

// The integer step i of n from a to b: Blend(40, 170, 100, 200) is 40 + 130 * 100 / 200 = 105. An
// n of 0 counts as 1 to avoid dividing by zero.
int Blend(int a, int b, int i, int n) { return a + (b - a) * i / (n ? n : 1); }

}  // namespace

// The controls go before the fonts, because the labels draw with them until then.
PrayerSoonWindow::~PrayerSoonWindow() {
  DropAllControls();
  for (HFONT font : {font_, boldFont_})
    if (font) DeleteObject(font);
}

bool PrayerSoonWindow::Show() {
  if (!MakeControls()) return false;
  Build();
  Window& w = *window_;
  w.ShowTextTimer.onTick = [this] { ShowAlertWindowText(); };
  w.ScrollTimer.onTick = [this] { ScrollAlertText(); };
  w.ExitButton.onClick = [this] { DismissAlertWindow(); };
  w.form.onClose = [this](bool& cancel) {
    // The form's own closing is cancelled because Close releases the controls itself.
    cancel = true;
    Close();
  };
  // Shown without activation, so the keyboard focus stays where the user is typing.
  ShowWindow(w.form.hwnd(), SW_SHOWNOACTIVATE);
  for (tovimo::ui::Timer* timer : {&w.ShowTextTimer, &w.ScrollTimer}) {
    timer->SetInterval(100);
    timer->SetEnabled(true);
  }
  tovimo::ui::SetTopMost(w.form.hwnd(), true);
  return true;
}

void PrayerSoonWindow::Close() {
  if (!window_) return;
  // The timers stop first: their handlers use window_ without testing it.
  window_->ShowTextTimer.SetEnabled(false);
  window_->ScrollTimer.SetEnabled(false);
  DropControlsLater();
  if (onDismiss) onDismiss();
}

// The name is compared letter by letter, so it must come from kAlertPrayerNames; kAdhanPrayerNames
// spells the prayers differently. Maghrib matches no branch and keeps the initial Sunset picture.
void PrayerSoonWindow::ShowAlertWindowText() {
  Window& w = *window_;
  w.ShowTextTimer.SetEnabled(false);
  const std::wstring name = w.PrayerName.Text();
  if (name == kAlertPrayerNames[0] || name == kAlertPrayerNames[4]) {
    w.picture = AlertPicture::Night;
    w.nightText = true;
  } else if (name == kAlertPrayerNames[1]) {
    w.picture = AlertPicture::Midday;
  } else if (name == kAlertPrayerNames[2]) {
    w.picture = AlertPicture::Afternoon;
  }
  InvalidateRect(w.form.hwnd(), nullptr, TRUE);
  w.SlidingText.SetText(w.Caption.Text() + L" " + name);
  SIZE extent{};
  HDC dc = GetDC(w.SlidingText.hwnd());
  // A fresh DC carries the system font; without the label's bold font in it the measured width
  // would not fit the text.
  HGDIOBJ old = SelectObject(dc, boldFont_);
  const std::wstring text = w.SlidingText.Text();
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(w.SlidingText.hwnd(), dc);
  tovimo::ui::Rect bounds = w.SlidingText.Bounds();
  w.SlidingText.SetBounds({bounds.x, bounds.y, extent.cx + 8, extent.cy + 4});
}

void PrayerSoonWindow::ScrollAlertText() {
  Window& w = *window_;
  tovimo::ui::Rect bounds = w.SlidingText.Bounds();
  const int width = w.form.ClientSize().cx;
  // Once x reaches the client width, the label restarts just outside the opposite edge: with a
  // client width of 760 and a label 300 wide, an x of 760 or more becomes -300.
  bounds.x = bounds.x < width ? bounds.x + TwipsToPixelsX(kStepTwips) : -bounds.width;
  w.SlidingText.SetBounds(bounds);
  // The label paints no background of its own, so the sky must be redrawn to wipe the text's last
  // position.
  InvalidateRect(w.form.hwnd(), nullptr, TRUE);
}

// The controls stay loaded, so a later Close calls onDismiss a second time; the handler has to
// bear that.
void PrayerSoonWindow::DismissAlertWindow() {
  window_->form.Hide();
  if (onDismiss) onDismiss();
}

void PrayerSoonWindow::Paint(HDC dc) {
  RECT r;
  GetClientRect(window_->form.hwnd(), &r);
  const Sky sky = SkyOf(window_->picture);
  for (int y = 0; y < r.bottom; y += 4) {
    HBRUSH band = CreateSolidBrush(RGB(Blend(GetRValue(sky.top), GetRValue(sky.bottom), y, r.bottom),
                                       Blend(GetGValue(sky.top), GetGValue(sky.bottom), y, r.bottom),
                                       Blend(GetBValue(sky.top), GetBValue(sky.bottom), y, r.bottom)));
    RECT line{0, y, r.right, y + 4};
    FillRect(dc, &line, band);
    DeleteObject(band);
  }
  const int size = r.bottom / 3;
  const int left = r.right - size - 30;
  // In a client area 240 high the disc is 80 across; it starts at 12 at midday, otherwise at 120.
  const int top = window_->picture == AlertPicture::Midday ? 12 : r.bottom / 2;
  HBRUSH disc = CreateSolidBrush(sky.disc);
  HGDIOBJ oldBrush = SelectObject(dc, disc);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, left, top, left + size, top + size);
  if (sky.moon) {
    HBRUSH shadow = CreateSolidBrush(sky.top);
    SelectObject(dc, shadow);
    // A second disc in the sky's top colour, shifted by a quarter of the size across and an eighth
    // up, covers part of the moon and leaves a crescent.
    Ellipse(dc, left + size / 4, top - size / 8, left + size + size / 4, top + size - size / 8);
    // A brush must not be deleted while selected into a DC, so the disc's brush goes back first.
    SelectObject(dc, disc);
    DeleteObject(shadow);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(disc);
}

void PrayerSoonWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  args.bounds = {TwipsToPixelsX(2535), TwipsToPixelsY(3030), TwipsToPixelsX(11535), TwipsToPixelsY(3765)};
  args.rightToLeft = true;
  args.style = WS_POPUP | WS_DLGFRAME;
  args.exStyle = WS_EX_TOOLWINDOW;
  w.form.Create(args);
  // The fonts outlive the controls and are reused when the window is built again.
  if (!font_) {
    font_ = MakeFont(kAlertFont, 21.75, false);
    boldFont_ = MakeFont(kAlertFont, 21.75, true);
  }
  w.form.onMessage = [this](UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!window_) return false;
    if (msg == WM_ERASEBKGND) {
      Paint(reinterpret_cast<HDC>(wParam));
      // A nonzero result tells Windows the background is done, so it does not paint over the sky.
      result = 1;
      return true;
    }
    if (msg != WM_CTLCOLORSTATIC) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkMode(dc, TRANSPARENT);
    const bool sliding = reinterpret_cast<HWND>(lParam) == window_->SlidingText.hwnd();
    SetTextColor(dc, sliding ? (window_->nightText ? GetSysColor(COLOR_CAPTIONTEXT) : kTextColour) : RGB(255, 255, 255));
    // The hollow brush and the transparent mode let the sky show through the labels.
    result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    return true;
  };
  const HWND p = w.form.hwnd();
  auto x = [](int twips) { return TwipsToPixelsX(twips); };
  auto y = [](int twips) { return TwipsToPixelsY(twips); };
  // The caption and the name lie at the bottom edge; what the user reads is the sliding text.
  w.Caption.Create({p, {x(5400), y(3720), x(5000), y(500)}, kEarlyWarningCaption});
  w.Caption.SetFont(boldFont_);
  w.PrayerName.Create({p, {x(720), y(3600), x(2000), y(500)}});
  w.PrayerName.SetFont(font_);
  w.SlidingText.Create({p, {x(3480), y(240), x(4000), y(600)}, L"", tovimo::ui::Label::Align::Center});
  w.SlidingText.SetFont(boldFont_);
  w.ExitButton.Create({p, {x(5520), y(3000), x(855), y(255)}, kAlertExitCaption});
}

}  // namespace prayer
