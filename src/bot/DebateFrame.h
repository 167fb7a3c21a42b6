#pragma once
// The debate countdown on the prayer tab: a debater's turn counted down second by second in three time boxes,
// its remaining time posted on demand (and by the room bot while it runs).
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "bot/DebateCountdown.h"
#include "bridge/client/RoomState.h"
#include "ui/Button.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace support {
class DebateFrameControls;
}

namespace bot {

struct DebateContext {
  const bridge::RoomState& room;
  // Composes the remaining-time post of the name and the three times and hands it to the room.
  std::function<void(const std::wstring& debaterName, const DebateTime& time)> postRemainingTime;
};

class DebateFrame {
 public:
  explicit DebateFrame(DebateContext context) : context_(std::move(context)) {}
  DebateFrame(const DebateFrame&) = delete;
  DebateFrame& operator=(const DebateFrame&) = delete;

  // Creates the frame with its controls on parent at bounds.
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);

  void TickDebateTimer();
  void FormatDebateSeconds() { FormatTwoDigitBox(DebateSeconds); }
  void FormatDebateMinutes() { FormatTwoDigitBox(DebateMinutes); }
  void FormatDebateHours() { FormatTwoDigitBox(DebateHours); }
  void StartDebateTimer();
  void PauseDebateTimer();
  void StopDebateTimer();
  void PostRemainingTime();

  // The time the three boxes show.
  DebateTime Time() const { return {DebateHours.Text(), DebateMinutes.Text(), DebateSeconds.Text()}; }

  // The countdown's fields while it runs; nothing while it does not.
  struct Running {
    std::wstring debaterName;
    DebateTime time;
    std::wstring postInterval;  // seconds between the room bot's posts, as the number box shows it
  };
  std::optional<Running> RunningDebate() const;

 private:
  // The tests reach the controls through their own view.
  friend class ::support::DebateFrameControls;
  tovimo::ui::TextBox DebaterName, DebateHours, DebateMinutes, DebateSeconds;
  tovimo::ui::TextBox DebatePostInterval;  // a number box with arrows
  tovimo::ui::Button StartDebateButton, PauseDebateButton, StopDebateButton, PostRemainingTimeButton;
  tovimo::ui::Timer DebateTimer;

  static void FormatTwoDigitBox(tovimo::ui::TextBox& box) { box.SetText(FormatTwoDigits(box.Text())); }

  DebateContext context_;
  tovimo::ui::Frame frame_;
  tovimo::ui::Label nameLabel_, intervalLabel_, separators_[2];
};

}  // namespace bot
