#pragma once
// The platform's player through MCI's DirectShow device (mpegvideo): local files and http addresses.
// Without a sound device the address simply fails to load: the player reports Undefined and nothing stops.
#include <windows.h>

#include <string>

#include "media/MediaPlayer.h"

namespace media {

class MciMediaPlayer : public MediaPlayer {
 public:
  MciMediaPlayer();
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

 private:
  bool Command(const std::wstring& verb, const std::wstring& rest = L"") const;
  std::wstring Status(const std::wstring& item) const;
  void Unload();
  // The volume the device is given: none while muted.
  void ApplyVolume();

  std::wstring alias_;
  std::wstring url_;
  bool loaded_ = false;
  int volume_ = 50;
  bool muted_ = false;
  std::wstring error_;
  HWND videoWindow_ = nullptr;
};

}  // namespace media
