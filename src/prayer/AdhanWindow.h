#pragma once
// The adhan window: the prayer's name under "حان الآن موعد أذان", a mute box and an exit button, a hidden
// player that sounds the call to prayer. It closes when the player stops (or when the main window's re-arm
// closes it); its closing posts the time of Isha after Maghrib and of Fajr after Isha.
#include <windows.h>

#include <functional>

#include "media/MediaPlayer.h"
#include "ui/CheckBox.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"
#include "ui/SecondaryWindow.h"
#include "ui/Timer.h"

namespace prayer {

// The window's controls.
struct AdhanControls {
  tovimo::ui::Form form;
  tovimo::ui::Label Caption, PrayerName;
  tovimo::ui::CheckBox MuteBox;
  tovimo::ui::Button ExitButton;
  tovimo::ui::RichTextBox NoticeBuffer;
  tovimo::ui::Timer AdhanEndTimer;
};

class AdhanWindow : public tovimo::ui::SecondaryWindow<AdhanControls> {
 public:
  using Window = AdhanControls;

  explicit AdhanWindow(media::MediaPlayer& player) : wmp_(player) {}
  ~AdhanWindow();

  // Loads and shows the window without activating it; onLoad runs the load steps. False when it was loaded.
  bool Show();
  // Closes (unloads) the window: its closing steps run, then it goes.
  void Close();

  // Run by the load (StartAdhanWindow) and by the closing (PostNextPrayerNotice, with the composing box).
  std::function<void()> onLoad;
  std::function<void(tovimo::ui::RichTextBox& box)> onUnload;

  void CloseWhenAdhanEnds();
  void MuteAdhan();
  void DismissAdhanWindow();

 private:
  void Build();

  media::MediaPlayer& wmp_;
  HFONT captionFont_ = nullptr, nameFont_ = nullptr, buttonFont_ = nullptr;
};

}  // namespace prayer
