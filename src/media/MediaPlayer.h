#pragma once
// A media player as the program uses one: giving it an address loads and starts playing it; it reports its
// play state, and has a volume (0 to 100), a mute switch, a position and a duration in seconds. Its own bar
// pauses, resumes, stops and moves it.
#include <functional>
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
  // Muting silences the player and keeps its volume for when it is unmuted; it stays across addresses.
  virtual bool Muted() const = 0;
  virtual void SetMuted(bool muted) = 0;
  // Plays the loaded address: on from where it was paused, or from the start once stopped.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Stops and goes back to the start; the address stays loaded and the state is Stopped.
  virtual void Stop() = 0;
  virtual double Position() const = 0;
  // Moves to this second of the current media, keeping the play state.
  virtual void Seek(double seconds) = 0;
  virtual double Duration() const = 0;
  // Why the last address could not be loaded; empty when it loaded.
  virtual std::wstring LastError() const = 0;

  // A player that opens an address after SetUrl has returned runs this once the last address given has
  // opened or failed to open, on the window's thread.
  std::function<void()> onLoaded;
};

}  // namespace media
