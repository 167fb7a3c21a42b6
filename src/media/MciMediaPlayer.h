#pragma once
// The platform's player through MCI's DirectShow device (mpegvideo): local files and http addresses.
// Without a sound device the address simply fails to load: the player reports Undefined and nothing stops.
// The device lives on a thread of the player's own (PlayerThread): an address that takes long to open, or never
// answers, leaves the window's thread running. While it opens the player reports Transitioning; once it has
// opened or failed, onLoaded runs on the window's thread. Nothing the window asks of it waits long (PlayerThread).
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "media/MciDevice.h"
#include "media/MediaPlayer.h"
#include "media/PlayerThread.h"

namespace media {

class MciMediaPlayer : public MediaPlayer {
 public:
  // The platform's MCI.
  MciMediaPlayer();
  // Another sender (a test's); it must outlive the player and take commands on the player's thread.
  explicit MciMediaPlayer(MciSender& sender);
  ~MciMediaPlayer() override;
  MciMediaPlayer(const MciMediaPlayer&) = delete;
  MciMediaPlayer& operator=(const MciMediaPlayer&) = delete;

  std::wstring Url() const override { return url_; }
  void SetUrl(const std::wstring& url) override;
  PlayState State() const override;
  int Volume() const override { return volume_; }
  void SetVolume(int volume) override;
  bool Muted() const override { return muted_; }
  void SetMuted(bool muted) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  double Position() const override;
  void Seek(double seconds) override;
  double Duration() const override;
  std::wstring LastError() const override { return error_; }
  // Video is drawn into this window, filling it; audio alone needs none.
  void SetVideoWindow(HWND window) { videoWindow_ = window; }
  // Takes a video window out of the window it is in, at once: the device draws into it with a window of its own
  // thread, and destroying a window that holds another thread's window waits until that thread answers (an open
  // that does not answer holds it). The video window goes hidden and apart, and is destroyed on this thread once
  // the device's thread has run what was given before, closing what drew into it.
  void DropVideoWindow(HWND window);

 private:
  // Runs action on the device's thread after everything given before it.
  template <class Action>
  void Post(Action action) {
    thread_->Post([device = device_, action] { action(*device); });
  }
  // Asks the device on its thread, waiting a bounded while for the answer; an answer not ready in time reads
  // as the last one known. While an address opens, or none is open, the answer is when instead, without asking.
  template <class Query, class Answer>
  Answer Ask(Query query, Answer when, Answer& lastKnown) const {
    if (loading_ || !loaded_) return when;
    if (auto answer = thread_->Ask([device = device_, query] { return query(*device); })) lastKnown = *answer;
    return lastKnown;
  }
  void Loaded(unsigned load, const std::wstring& error, bool opened);
  // The volume the device is given: none while muted.
  int VolumeLevel() const { return muted_ ? 0 : volume_ * 10; }
  void ApplyVolume();

  std::shared_ptr<MciDevice> device_;
  std::unique_ptr<PlayerThread> thread_;
  WindowThreadMailbox mailbox_;
  std::wstring url_;
  // The addresses given so far; only the last one is opened and its load counts. The device's thread reads
  // the count too: an address given while another still opened is not opened once a newer one came.
  std::shared_ptr<std::atomic<unsigned>> lastLoad_ = std::make_shared<std::atomic<unsigned>>(0);
  bool loading_ = false;
  bool loaded_ = false;
  int volume_ = 50;
  bool muted_ = false;
  std::wstring error_;
  HWND videoWindow_ = nullptr;
  // The device's last answers, for the asks it does not answer in time.
  mutable PlayState lastState_ = PlayState::Undefined;
  mutable double lastPosition_ = 0, lastDuration_ = 0;
};

}  // namespace media
