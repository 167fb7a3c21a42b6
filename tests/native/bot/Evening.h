#pragma once
// A room's evening played against the bot millisecond by millisecond, as its timers drive it: the input box and
// the history's length noted at the bot's pace (RoomBot::NoteMilliseconds), a tick every 400 ms. The user types
// into the room's input box and presses Enter; the client empties the box and shows his line lineMs later
// (lineMs < 0: -lineMs before it empties the box; such a client has shown his greeting so before the evening's
// events, from 1 s on).
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {

class Evening {
 public:
  static constexpr int kTickMs = 400, kStepMs = 1;
  static constexpr int kTypingMs = 200;  // from a request typed to Enter: a note sees it in the box
  static constexpr int kGreetingMs = 100;

  explicit Evening(int lineMs = 0) : lineMs_(lineMs) {
    for (int i = 0; i < 40; ++i) host.Say(L"user" + std::to_wstring(i) + L": the room before it was chosen");
    bot.ReadRoomFromNow();
    // A client that shows his line before it empties the box has shown one so already: his greeting, alone.
    if (lineMs < 0) {
      At(kGreetingMs, [this] { host.Type(L"salam"); });
      Enter(kGreetingMs + kTypingMs);
    }
  }

  // Runs until ms, the events due meanwhile at their moments, each before the bot's note or tick of that moment.
  void RunUntil(int ms) {
    while (now_ < ms) {
      now_ += kStepMs;
      host.now = now_ / 1000.0;
      for (auto due = events_.begin(); due != events_.end() && due->first <= now_; due = events_.erase(due))
        due->second();
      if (now_ >= nextNoteMs_) {
        bot.NoteRoomLength();
        nextNoteMs_ = now_ + bot.NoteMilliseconds();
      }
      if (now_ % kTickMs == 0) bot.RoomBotTick();
    }
  }
  void At(int ms, std::function<void()> event) { events_.emplace(ms, std::move(event)); }
  int now() const { return now_; }

  // The user's Enter at ms: the client sends what the box holds then.
  void Enter(int ms) {
    At(ms, [this] {
      const std::wstring line = host.own + L": " + host.inputBox;
      if (lineMs_ <= 0) {
        host.Say(line);
        if (lineMs_ == 0) host.inputBox.clear();
      } else {
        host.inputBox.clear();
      }
      if (lineMs_ < 0) At(now_ - lineMs_, [this] { host.inputBox.clear(); });
      if (lineMs_ > 0) At(now_ + lineMs_, [this, line] { host.Say(line); });
    });
  }
  // The user types text one key at a time from ms, a key every keyMs; returns the ms of the last key.
  int TypeKeys(int ms, const std::wstring& text, int keyMs) {
    for (std::size_t i = 1; i <= text.size(); ++i)
      At(ms + static_cast<int>(i - 1) * keyMs, [this, key = text.substr(0, i)] { host.inputBox = key; });
    return ms + static_cast<int>(text.size() - 1) * keyMs;
  }
  // The user types request at ms (at once, as a paste) and sends it kTypingMs later; after is run then.
  void UserRequest(int ms, const std::wstring& request, const std::function<void()>& after = {}) {
    At(ms, [this, request] { host.Type(request); });
    Enter(ms + kTypingMs);
    if (after) At(ms + kTypingMs, after);
  }

  // How often each verse was answered.
  std::map<std::wstring, int> Answers() const {
    std::map<std::wstring, int> answers;
    for (const std::wstring& call : host.calls)
      if (call.starts_with(L"verse ")) ++answers[call.substr(6)];
    return answers;
  }
  void DropOldestLines(std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end < host.history.text.size(); ++i)
      end = host.history.text.find(L'\r', end) + 1;
    host.history.text.erase(0, end);
  }

  RecordingHost host;
  RoomBot bot{host};

 private:
  int lineMs_;
  int now_ = 0;
  int nextNoteMs_ = 0;
  std::multimap<int, std::function<void()>> events_;
};

}  // namespace bot
