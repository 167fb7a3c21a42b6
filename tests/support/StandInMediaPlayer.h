#pragma once
// A player that plays nothing: it keeps what it is given and reports the state a test sets.
#include <string>
#include <vector>

#include "media/MediaPlayer.h"

namespace media {

class StandInMediaPlayer : public MediaPlayer {
 public:
  std::wstring Url() const override { return url_; }
  // Takes the address and reports Playing, as a real player does once it starts.
  void SetUrl(const std::wstring& url) override;
  PlayState State() const override { return state_; }
  int Volume() const override { return volume_; }
  void SetVolume(int volume) override;
  bool Muted() const override { return muted_; }
  void SetMuted(bool muted) override { muted_ = muted; }
  // Play, pause and stop change the state as a real player's do; with no address loaded they do nothing.
  void Play() override;
  void Pause() override;
  void Stop() override;
  // While playing, each read finds the position moved on by the step given to RunOnEachRead.
  double Position() const override;
  void Seek(double seconds) override;
  double Duration() const override { return duration_; }
  std::wstring LastError() const override { return error_; }

  void SetState(PlayState state) { state_ = state; }
  void SetPosition(double seconds) { position_ = seconds; }
  void SetDuration(double seconds) { duration_ = seconds; }
  // The title's clock: a playing title is this much further on at every read of its position (none at first).
  void RunOnEachRead(double seconds) { step_ = seconds; }
  // The next addresses fail to load with this error (none when empty): the state stays Undefined.
  void RefuseAddresses(const std::wstring& error) { refusal_ = error; }
  // Every address given, in order.
  const std::vector<std::wstring>& Addresses() const { return addresses_; }
  // Every position moved to by Seek, in order.
  const std::vector<double>& Seeks() const { return seeks_; }

 private:
  std::wstring url_;
  std::wstring refusal_, error_;
  std::vector<std::wstring> addresses_;
  std::vector<double> seeks_;
  bool muted_ = false;
  PlayState state_ = PlayState::Undefined;
  int volume_ = 50;
  mutable double position_ = 0;
  double duration_ = 0;
  double step_ = 0;
};

}  // namespace media
