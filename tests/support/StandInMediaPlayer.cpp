/*
 * Imitates a player's state and position without sound: loading an address decides between playing
 * and failure, and the other calls build on that outcome.
 */
#include "support/StandInMediaPlayer.h"

#include <algorithm>

namespace media {

void StandInMediaPlayer::SetUrl(const std::wstring& url) {
  url_ = url;
  addresses_.push_back(url);
  // The refusal is copied at load time, so setting one later leaves the address already loaded
  // untouched.
  error_ = url.empty() ? L"" : refusal_;
  state_ = url.empty() || !error_.empty() ? PlayState::Undefined : PlayState::Playing;
  position_ = 0;
}

void StandInMediaPlayer::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

void StandInMediaPlayer::Play() {
  if (url_.empty() || !error_.empty()) return;
  state_ = PlayState::Playing;
}

void StandInMediaPlayer::Pause() {
  // Only a playing title can be paused; a stopped or unloaded one keeps its state.
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void StandInMediaPlayer::Stop() {
  if (url_.empty() || !error_.empty()) return;
  state_ = PlayState::Stopped;
  position_ = 0;
}

double StandInMediaPlayer::Position() const {
  const double now = position_;
  // The read returns the position before the step: with step 2 and duration 5, successive reads
  // give 0, 2, 4, 5, 5. With duration 0 it falls to 0.
  if (state_ == PlayState::Playing) position_ = std::min(position_ + step_, duration_);
  return now;
}

void StandInMediaPlayer::Seek(double seconds) {
  if (url_.empty()) return;
  // The list keeps the clamped position, so a seek to 90 in a 60-second title is recorded as 60.
  position_ = std::clamp(seconds, 0.0, duration_);
  seeks_.push_back(position_);
}

}  // namespace media
