#include "media/StandInMediaPlayer.h"

#include <algorithm>

namespace media {

void StandInMediaPlayer::SetUrl(const std::wstring& url) {
  url_ = url;
  addresses_.push_back(url);
  state_ = url.empty() ? PlayState::Undefined : PlayState::Playing;
  position_ = 0;
}

void StandInMediaPlayer::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

}  // namespace media
