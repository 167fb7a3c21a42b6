#include "media/TransportBar.h"

#include <commctrl.h>

#include <utility>

#include "media/MediaTexts.h"
#include "media/PlaylistRows.h"
#include "media/RecorderTexts.h"

namespace media {
namespace {

// Often enough for the elapsed time to step by the second.
constexpr int kRefreshMilliseconds = 250;
constexpr int kRow = 28, kGap = 6;

}  // namespace

void TransportBar::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  const int x = bounds.x, y = bounds.y, second = bounds.y + kRow + kGap;
  const int timeWidth = 100;
  PlayPause.Create({parent, {x, y, 110, kRow}, kPlayCaption});
  StopButton.Create({parent, {x + 116, y, 70, kRow}, kStopCaption});
  const int sliderX = x + 192;
  PositionSlider.Create({.parent = parent,
                         .bounds = {sliderX, y, bounds.width - (sliderX - x) - timeWidth - kGap, kRow},
                         .style = TBS_NOTICKS});
  TimeLabel.Create({parent, {x + bounds.width - timeWidth, y + 4, timeWidth, kRow - 4}, PlaybackTimeText(0, 0)});
  volumeLabel_.Create({parent, {x, second + 4, 60, kRow - 4}, kVolumeCaption});
  VolumeSlider.Create({.parent = parent, .bounds = {x + 66, second, 220, kRow}, .max = 100, .style = TBS_NOTICKS});
  MuteBox.Create({parent, {x + 296, second, 80, kRow}, kMuteCaption});

  PlayPause.onClick = [this] { TogglePlay(); };
  StopButton.onClick = [this] { Stop(); };
  // The person moves the position with a key or a click on the slider, or by letting go of a dragged thumb.
  PositionSlider.onValueChanged = [this] {
    if (!PositionSlider.Dragging()) SeekToSlider();
  };
  PositionSlider.onDragEnded = [this] { SeekToSlider(); };
  VolumeSlider.onValueChanged = [this] {
    if (player_) player_->SetVolume(VolumeSlider.Value());
  };
  MuteBox.onClick = [this] {
    if (player_) player_->SetMuted(MuteBox.Checked());
  };
  refresh_.SetInterval(kRefreshMilliseconds);
  refresh_.onTick = [this] { Refresh(); };
}

void TransportBar::Connect(MediaPlayer& player) {
  player_ = &player;
  Refresh();
  refresh_.SetEnabled(true);
}

void TransportBar::TogglePlay() {
  if (!player_) return;
  if (player_->State() == PlayState::Playing) player_->Pause();
  else player_->Play();
  Refresh();
}

// A stop by hand leaves the player stopped, so a playlist that moves on by itself starts its next row.
void TransportBar::Stop() {
  if (!player_) return;
  player_->Stop();
  Refresh();
}

// The bar's own refresh, following the player, moves nothing.
void TransportBar::SeekToSlider() {
  if (!player_ || followingPlayer_) return;
  player_->Seek(PositionSlider.Value());
  Refresh();
}

void TransportBar::Refresh() {
  if (!player_) return;
  const MediaPlayer& player = *player_;
  const bool loaded = !player.Url().empty() && player.LastError().empty();
  PlayPause.SetText(player.State() == PlayState::Playing ? kPauseCaption : kPlayCaption);
  PlayPause.SetEnabled(loaded);
  StopButton.SetEnabled(loaded);
  // A live stream has no length: its position cannot be moved.
  const double duration = loaded ? player.Duration() : 0;
  const double position = loaded ? player.Position() : 0;
  const int total = static_cast<int>(duration);
  // A thumb the person holds stays where it is held.
  if (!PositionSlider.Dragging()) {
    const bool following = std::exchange(followingPlayer_, true);
    if (PositionSlider.Max() != total) PositionSlider.SetRange(0, total);
    PositionSlider.SetValue(static_cast<int>(position));
    followingPlayer_ = following;
  }
  PositionSlider.SetEnabled(total > 0);
  TimeLabel.SetText(MinutesAndSeconds(position) + kTimeSeparator + MinutesAndSeconds(duration));
  VolumeSlider.SetValue(player.Volume());
  MuteBox.SetChecked(player.Muted());
}

}  // namespace media
