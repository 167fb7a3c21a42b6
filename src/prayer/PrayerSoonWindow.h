#pragma once
// The five-minutes window: on top of every window, a picture chosen by the prayer, the caption and the name
// sliding across it. The alarms' schedule posts that text into the room and closes the window when it re-arms.
#include <windows.h>

#include <functional>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/SecondaryWindow.h"
#include "ui/Timer.h"

namespace prayer {

enum class AlertPicture { Sunset, Midday, Night, Afternoon };

// The window's controls.
struct PrayerSoonControls {
  tovimo::ui::Form form;
  tovimo::ui::Label Caption, PrayerName, SlidingText;
  tovimo::ui::Button ExitButton;
  tovimo::ui::Timer ShowTextTimer, ScrollTimer;
  AlertPicture picture = AlertPicture::Sunset;
  bool nightText = false;  // SlidingText in the caption-text colour
};

class PrayerSoonWindow : public tovimo::ui::SecondaryWindow<PrayerSoonControls> {
 public:
  using Window = PrayerSoonControls;

  PrayerSoonWindow() = default;
  ~PrayerSoonWindow();

  // Loads and shows the window. False when it was loaded already.
  bool Show();
  void Close();

  // The exit button and the closing give the main window back.
  std::function<void()> onDismiss;

  void ShowAlertWindowText();
  void ScrollAlertText();
  void DismissAlertWindow();

 private:
  void Build();
  void Paint(HDC dc);

  HFONT font_ = nullptr, boldFont_ = nullptr;
};

}  // namespace prayer
