#pragma once
// A media player as the program uses one: giving it an address loads and starts playing it; it reports its
// play state, and has a volume (0 to 100), a position and a duration in seconds.
#include <string>

#include "media/PlayState.h"

namespace media {

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  virtual std::wstring Url() const = 0;
  // Loads the address and starts playing it at once; an empty address stops and unloads.
  virtual void SetUrl(const std::wstring& url) = 0;
  virtual PlayState State() const = 0;
  virtual int Volume() const = 0;
  // Clamped to 0..100; the volume stays across addresses.
  virtual void SetVolume(int volume) = 0;
  virtual double Position() const = 0;
  virtual double Duration() const = 0;
  // Why the last address could not be loaded; empty when it loaded.
  virtual std::wstring LastError() const = 0;
};

}  // namespace media
