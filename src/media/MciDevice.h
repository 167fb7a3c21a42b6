#pragma once
// One MCI device of a media player (DirectShow's mpegvideo: local files and http addresses) under an alias of
// its own, driven through an MCI sender. It holds no window: the platform's player runs it on the thread that
// owns the device, and a test runs it against a recording sender.
#include <cstdint>
#include <string>

#include "media/MciSender.h"
#include "media/PlayState.h"

namespace media {

// Where the device draws video: the handle of the window it fills, and that window's size; no handle for
// audio alone.
struct MciVideoArea {
  std::uintptr_t window = 0;
  int width = 0, height = 0;
};

class MciDevice {
 public:
  MciDevice(MciSender& sender, std::wstring alias) : sender_(sender), alias_(std::move(alias)) {}

  // Closes what is open, then opens the address and starts it at this volume level (0 to 1000). Returns the
  // sender's text of the error when the device refuses the address; an empty address, or one holding a
  // quote, is closed and not opened, with no error.
  std::wstring Load(const std::wstring& url, const MciVideoArea& video, int volumeLevel);
  // Whether Load opens this address at all.
  static bool Opens(const std::wstring& url) { return !url.empty() && url.find(L'"') == std::wstring::npos; }
  void Unload();
  bool Loaded() const { return loaded_; }

  PlayState State() const;
  void SetVolumeLevel(int level);
  void Play();
  void Pause();
  void Stop();
  double Position() const { return Seconds(Status(L"position")); }
  void Seek(double seconds);
  double Duration() const { return Seconds(Status(L"length")); }

 private:
  static double Seconds(const std::wstring& milliseconds);
  void Command(const std::wstring& verb, const std::wstring& rest = L"") const;
  std::wstring Status(const std::wstring& item) const;

  MciSender& sender_;
  std::wstring alias_;
  bool loaded_ = false;
};

}  // namespace media
