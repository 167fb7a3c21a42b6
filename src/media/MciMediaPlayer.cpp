#include "media/MciMediaPlayer.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cwchar>

namespace media {

namespace {

double Seconds(const std::wstring& milliseconds) {
  return milliseconds.empty() ? 0.0 : std::wcstod(milliseconds.c_str(), nullptr) / 1000.0;
}

}  // namespace

MciMediaPlayer::MciMediaPlayer() {
  // One alias per player object, so two players (the recitation and its silent preload) never meet.
  static unsigned next = 0;
  alias_ = L"tovimo_player_" + std::to_wstring(++next);
}

MciMediaPlayer::~MciMediaPlayer() { Unload(); }

bool MciMediaPlayer::Command(const std::wstring& verb, const std::wstring& rest) const {
  const std::wstring text = verb + L" " + alias_ + (rest.empty() ? L"" : L" " + rest);
  return mciSendStringW(text.c_str(), nullptr, 0, nullptr) == 0;
}

std::wstring MciMediaPlayer::Status(const std::wstring& item) const {
  if (!loaded_) return L"";
  wchar_t answer[128] = {};
  const std::wstring text = L"status " + alias_ + L" " + item;
  if (mciSendStringW(text.c_str(), answer, static_cast<UINT>(std::size(answer)), nullptr) != 0) return L"";
  return answer;
}

void MciMediaPlayer::Unload() {
  if (loaded_) Command(L"close");
  loaded_ = false;
}

void MciMediaPlayer::SetUrl(const std::wstring& url) {
  Unload();
  url_ = url;
  error_.clear();
  // The address goes into the command between quotes: one holding a quote could end that quote early and
  // add words of its own to the command, so it is not loaded at all.
  if (url.empty() || url.find(L'"') != std::wstring::npos) return;
  std::wstring open = L"open \"" + url + L"\" type mpegvideo alias " + alias_;
  if (videoWindow_)
    open += L" parent " + std::to_wstring(reinterpret_cast<UINT_PTR>(videoWindow_)) + L" style child";
  if (MCIERROR code = mciSendStringW(open.c_str(), nullptr, 0, nullptr)) {
    wchar_t text[256] = {};
    error_ = mciGetErrorStringW(code, text, 256) ? text : L"MCI " + std::to_wstring(code);
    return;
  }
  loaded_ = true;
  if (videoWindow_) {
    RECT area{};
    GetClientRect(videoWindow_, &area);
    Command(L"put", L"window at 0 0 " + std::to_wstring(area.right) + L" " + std::to_wstring(area.bottom));
  }
  Command(L"set", L"time format milliseconds");
  ApplyVolume();
  Command(L"play");
}

PlayState MciMediaPlayer::State() const {
  if (!loaded_) return PlayState::Undefined;
  const std::wstring mode = Status(L"mode");
  if (mode == L"playing") return PlayState::Playing;
  if (mode == L"paused") return PlayState::Paused;
  if (mode == L"stopped") return PlayState::Stopped;
  if (mode.empty()) return PlayState::Undefined;
  return PlayState::Transitioning;  // opening, seeking, not ready
}

void MciMediaPlayer::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  ApplyVolume();
}

void MciMediaPlayer::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void MciMediaPlayer::ApplyVolume() {
  if (loaded_) Command(L"setaudio", L"volume to " + std::to_wstring(muted_ ? 0 : volume_ * 10));
}

void MciMediaPlayer::Play() {
  if (!loaded_) return;
  if (State() == PlayState::Paused) Command(L"resume");
  else Command(L"play");
}

void MciMediaPlayer::Pause() {
  if (loaded_) Command(L"pause");
}

void MciMediaPlayer::Stop() {
  if (!loaded_) return;
  Command(L"stop");
  Command(L"seek", L"to start");
}

double MciMediaPlayer::Position() const { return Seconds(Status(L"position")); }

void MciMediaPlayer::Seek(double seconds) {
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

double MciMediaPlayer::Duration() const { return Seconds(Status(L"length")); }

}  // namespace media
