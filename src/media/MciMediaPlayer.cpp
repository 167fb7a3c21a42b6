/*
 * Keeps the player's state on the window's thread and sends the device's work to a thread of its
 * own as queued actions. Commands are posted without waiting, while State, Position and Duration
 * ask and fall back on the last answer. A load reports back through the mailbox, and its number
 * tells whether a newer address has come since.
 */
#include "media/MciMediaPlayer.h"

#include <algorithm>

#include "media/SystemMciSender.h"

namespace media {
namespace {

// Built on first use and shared by the players made without a sender of their own.
MciSender& PlatformSender() {
  static SystemMciSender sender;
  return sender;
}

// One alias per player object, so two players (the recitation and its silent preload) never meet.
std::wstring NextAlias() {
  static unsigned next = 0;
  return L"tovimo_player_" + std::to_wstring(++next);
}

}  // namespace

MciMediaPlayer::MciMediaPlayer() : MciMediaPlayer(PlatformSender()) {}

MciMediaPlayer::MciMediaPlayer(MciSender& sender)
    : device_(std::make_shared<MciDevice>(sender, NextAlias())), thread_(std::make_unique<PlayerThread>()) {}

MciMediaPlayer::~MciMediaPlayer() {
  // Queued behind earlier actions; each action shares ownership of the device, so the device lives
  // as long as an action needs it.
  Post([](MciDevice& device) { device.Unload(); });
  thread_.reset();
}

void MciMediaPlayer::SetUrl(const std::wstring& url) {
  url_ = url;
  error_.clear();
  loaded_ = false;
  // False for an empty address or one with a quote, so State reads Undefined at once and not
  // Transitioning.
  loading_ = MciDevice::Opens(url);
  // The last answers belong to the former title and must not show up for the new one.
  lastState_ = PlayState::Transitioning;
  lastPosition_ = lastDuration_ = 0;
  const unsigned load = ++*lastLoad_;
  MciVideoArea video;
  if (videoWindow_) {
    RECT area{};
    GetClientRect(videoWindow_, &area);
    // A client area starts at 0, 0, so its right and bottom are the width and height.
    video = {reinterpret_cast<std::uintptr_t>(videoWindow_), static_cast<int>(area.right),
             static_cast<int>(area.bottom)};
  }
  Post([this, url, video, level = VolumeLevel(), load, last = lastLoad_,
        slot = mailbox_.slot()](MciDevice& device) {
    // If addresses 2 and 3 arrive while 1 is opening, the count is 3 when the action for 2 runs,
    // and 2 is never opened.
    if (last->load() != load) return;
    const std::wstring error = device.Load(url, video, level);
    if (!MciDevice::Opens(url)) return;
    // this is reached only through the mailbox, which goes before the player does.
    WindowThreadMailbox::Post(slot, [this, load, error, opened = device.Loaded()] { Loaded(load, error, opened); });
  });
}

void MciMediaPlayer::DropVideoWindow(HWND window) {
  if (videoWindow_ == window) videoWindow_ = nullptr;
  ShowWindow(window, SW_HIDE);
  SetParent(window, HWND_MESSAGE);
  // The destruction is sent back to this thread because a window can be destroyed only by the
  // thread that created it.
  thread_->Post([window, slot = mailbox_.slot()] {
    WindowThreadMailbox::Post(slot, [window] { DestroyWindow(window); });
  });
}

void MciMediaPlayer::Loaded(unsigned load, const std::wstring& error, bool opened) {
  // A report can still arrive for an address that was replaced after it opened.
  if (load != lastLoad_->load()) return;
  loading_ = false;
  loaded_ = opened;
  error_ = error;
  if (onLoaded) onLoaded();
}

PlayState MciMediaPlayer::State() const {
  return Ask([](MciDevice& device) { return device.State(); },
             loading_ ? PlayState::Transitioning : PlayState::Undefined, lastState_);
}

void MciMediaPlayer::SetVolume(int volume) {
  // 130 becomes 100, which the device receives as level 1000.
  volume_ = std::clamp(volume, 0, 100);
  ApplyVolume();
}

void MciMediaPlayer::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void MciMediaPlayer::ApplyVolume() {
  // Posting while the address still opens works too: the action waits behind the load in the
  // queue. Play, Pause, Stop and Seek rely on the same order.
  if (loaded_ || loading_) Post([level = VolumeLevel()](MciDevice& device) { device.SetVolumeLevel(level); });
}

void MciMediaPlayer::Play() {
  if (loaded_ || loading_) Post([](MciDevice& device) { device.Play(); });
}

void MciMediaPlayer::Pause() {
  if (loaded_ || loading_) Post([](MciDevice& device) { device.Pause(); });
}

void MciMediaPlayer::Stop() {
  if (loaded_ || loading_) Post([](MciDevice& device) { device.Stop(); });
}

double MciMediaPlayer::Position() const {
  return Ask([](MciDevice& device) { return device.Position(); }, 0.0, lastPosition_);
}

void MciMediaPlayer::Seek(double seconds) {
  if (loaded_ || loading_) Post([seconds](MciDevice& device) { device.Seek(seconds); });
}

double MciMediaPlayer::Duration() const {
  return Ask([](MciDevice& device) { return device.Duration(); }, 0.0, lastDuration_);
}

}  // namespace media
