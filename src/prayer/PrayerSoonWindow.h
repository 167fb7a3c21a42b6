#pragma once
// The five-minutes window: on top of every window, a picture chosen by the prayer, the caption and the name
// sliding across it; on its first tick it posts that text into the room when asked to. The main window's
// re-arm closes it.
#include <windows.h>

#include <functional>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"
#include "ui/SecondaryWindow.h"
#include "ui/Timer.h"

namespace prayer {

enum class AlertPicture { Sunset, Midday, Night, Afternoon };

// The window's controls.
struct PrayerSoonControls {
  tovimo::ui::Form form;
  tovimo::ui::Label Caption, PrayerName, SlidingText;
  tovimo::ui::Button ExitButton;
  tovimo::ui::RichTextBox PostBuffer;
  tovimo::ui::Timer ShowTextTimer, ScrollTimer;
  AlertPicture picture = AlertPicture::Sunset;
  bool nightText = false;  // SlidingText in the caption-text colour
};

class PrayerSoonWindow : public tovimo::ui::SecondaryWindow<PrayerSoonControls> {
 public:
  using Window = PrayerSoonControls;

  PrayerSoonWindow() = default;
  ~PrayerSoonWindow();

  // Loads and shows the window; onLoad runs the load steps. False when it was loaded already.
  bool Show();
  void Close();

  std::function<void()> onLoad;
  // ShowAlertWindowText's post: the composed box, when the settings window says to post.
  std::function<bool()> sendToRoom;
  std::function<std::wstring()> prayerCity;
  std::function<void(tovimo::ui::RichTextBox& box)> post;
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
