#pragma once
// The player's own bar under the media pane: one play/pause button, stop, the position with the elapsed and
// total time, the volume and mute. It works whatever the player holds (a playlist entry or a live stream) and
// follows the player's state, however it changed.
#include <windows.h>

#include "media/MediaPlayer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Geometry.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Timer.h"

namespace support {
class TransportBarControls;
}

namespace media {

class TransportBar {
 public:
  // Two rows of controls inside bounds.
  void Create(HWND parent, const tovimo::ui::Rect& bounds);
  void Connect(MediaPlayer& player);

  // Shows the player's state in the bar (also run by the bar's own timer).
  void Refresh();

 private:
  // The tests reach the controls through their own view.
  friend class ::support::TransportBarControls;
  tovimo::ui::Button PlayPause;  // "تشغيل" while not playing, "ايقاف مؤقت" while playing
  tovimo::ui::Button StopButton;
  tovimo::ui::Slider PositionSlider;  // whole seconds of the current media
  tovimo::ui::Label TimeLabel;        // elapsed / total
  tovimo::ui::Slider VolumeSlider;    // 0 to 100
  tovimo::ui::CheckBox MuteBox;

  void TogglePlay();
  void Stop();
  void SeekToSlider();

  MediaPlayer* player_ = nullptr;
  bool followingPlayer_ = false;  // while the refresh writes the player's position into the slider
  tovimo::ui::Label volumeLabel_;
  tovimo::ui::Timer refresh_;
};

}  // namespace media
