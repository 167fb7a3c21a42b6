/*
 * Mimics a player in memory: setting a URL counts as playing at once, unless the URL is empty or
 * refusal_ holds text.
 */
#include "media/StandInMediaPlayer.h"

#include <algorithm>

namespace media {

void StandInMediaPlayer::SetUrl(const std::wstring& url) {
  url_ = url;
  addresses_.push_back(url);
  error_ = url.empty() ? L"" : refusal_;
  state_ = url.empty() || !error_.empty() ? PlayState::Undefined : PlayState::Playing;
  position_ = 0;
}

void StandInMediaPlayer::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

}  // namespace media
