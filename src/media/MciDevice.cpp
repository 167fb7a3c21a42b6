#include "media/MciDevice.h"

#include <algorithm>
#include <cwchar>

namespace media {

double MciDevice::Seconds(const std::wstring& milliseconds) {
  return milliseconds.empty() ? 0.0 : std::wcstod(milliseconds.c_str(), nullptr) / 1000.0;
}

void MciDevice::Command(const std::wstring& verb, const std::wstring& rest) const {
  sender_.Send(verb + L" " + alias_ + (rest.empty() ? L"" : L" " + rest));
}

std::wstring MciDevice::Status(const std::wstring& item) const {
  if (!loaded_) return L"";
  MciReply reply = sender_.Query(L"status " + alias_ + L" " + item, 128);
  return reply.code == 0 ? reply.text : L"";
}

void MciDevice::Unload() {
  if (loaded_) Command(L"close");
  loaded_ = false;
}

std::wstring MciDevice::Load(const std::wstring& url, const MciVideoArea& video, int volumeLevel) {
  Unload();
  // The address goes into the command between quotes: one holding a quote could end that quote early and
  // add words of its own to the command, so it is not loaded at all.
  if (!Opens(url)) return L"";
  std::wstring open = L"open \"" + url + L"\" type mpegvideo alias " + alias_;
  if (video.window) open += L" parent " + std::to_wstring(video.window) + L" style child";
  if (unsigned code = sender_.Send(open)) return sender_.ErrorText(code);
  loaded_ = true;
  if (video.window)
    Command(L"put", L"window at 0 0 " + std::to_wstring(video.width) + L" " + std::to_wstring(video.height));
  Command(L"set", L"time format milliseconds");
  SetVolumeLevel(volumeLevel);
  Command(L"play");
  return L"";
}

PlayState MciDevice::State() const {
  if (!loaded_) return PlayState::Undefined;
  const std::wstring mode = Status(L"mode");
  if (mode == L"playing") return PlayState::Playing;
  if (mode == L"paused") return PlayState::Paused;
  if (mode == L"stopped") return PlayState::Stopped;
  if (mode.empty()) return PlayState::Undefined;
  return PlayState::Transitioning;  // opening, seeking, not ready
}

void MciDevice::SetVolumeLevel(int level) {
  if (loaded_) Command(L"setaudio", L"volume to " + std::to_wstring(level));
}

void MciDevice::Play() {
  if (!loaded_) return;
  if (State() == PlayState::Paused) Command(L"resume");
  else Command(L"play");
}

void MciDevice::Pause() {
  if (loaded_) Command(L"pause");
}

void MciDevice::Stop() {
  if (!loaded_) return;
  Command(L"stop");
  Command(L"seek", L"to start");
}

void MciDevice::Seek(double seconds) {
  if (!loaded_) return;
  const std::wstring at = std::to_wstring(static_cast<long long>(std::max(0.0, seconds) * 1000));
  // The device's own seek leaves it stopped, which the playlist would take for the end of the title: a playing
  // or paused title is played on from the new place, and paused again.
  switch (State()) {
    case PlayState::Playing:
      Command(L"play", L"from " + at);
      break;
    case PlayState::Paused:
      Command(L"play", L"from " + at);
      Command(L"pause");
      break;
    default:
      Command(L"seek", L"to " + at);
  }
}

}  // namespace media
