/*
 * Builds the debate's controls and runs its countdown from a one-second timer. The three boxes are
 * the only store of the time: each tick reads them through Time, passes them to TickDebate and
 * writes the result back, and the boxes' change handlers pad it. Whether the debate runs is read
 * from the timer's enabled state, which the start, pause and stop buttons and the end of the
 * countdown switch.
 */
#include "bot/DebateFrame.h"

#include "bot/BotTexts.h"
#include "ui/NumberArrows.h"

namespace bot {
namespace {

constexpr int kDebateTickMilliseconds = 1000;
constexpr int kPostIntervalMin = 10, kPostIntervalMax = 120, kPostIntervalDefault = 30;

}  // namespace

bool DebateFrame::Create(HWND parent, const tovimo::ui::Rect& b) {
  frame_.Create({parent, b, kDebateFrame});
  int x = b.x + 8, y = b.y + 28;
  nameLabel_.Create({parent, {x, y, 80, 24}, kDebaterNameCaption});
  DebaterName.Create({parent, {x + 85, y, 150, 24}, kDebaterNameDefault});
  tovimo::ui::TextBox* times[] = {&DebateHours, &DebateMinutes, &DebateSeconds};
  // The boxes are 36 wide and 50 apart, so a separator 38 from a box's left edge stands in the
  // gap; three boxes need two of them.
  for (int i = 0; i < 3; ++i) {
    times[i]->Create({parent, {x + 250 + i * 50, y, 36, 24}, kDebateTimeDefault});
    if (i < 2) separators_[i].Create({parent, {x + 288 + i * 50, y, 10, 24}, L":"});
  }
  intervalLabel_.Create({parent, {x, y + 34, 100, 24}, kDebatePostIntervalCaption});
  DebatePostInterval.Create({parent, {x + 105, y + 34, 50, 24}, std::to_wstring(kPostIntervalDefault)});
  tovimo::ui::AttachNumberArrows(DebatePostInterval.hwnd(),
                                 {kPostIntervalMin, kPostIntervalMax, 1, tovimo::ui::NumberArrowsArgs::Place::Beside});
  StartDebateButton.Create({parent, {x, y + 70, 90, 28}, kDebateStartCaption});
  PauseDebateButton.Create({parent, {x + 95, y + 70, 90, 28}, kDebatePauseCaption});
  StopDebateButton.Create({parent, {x + 190, y + 70, 90, 28}, kDebateStopCaption});
  PostRemainingTimeButton.Create({parent, {x + 285, y + 70, 140, 28}, kDebatePostNowCaption});
  DebateTimer.SetInterval(kDebateTickMilliseconds);

  // The handlers are attached after the boxes have their first texts, so creating the boxes runs
  // none of them. They capture this, so the frame must outlive its controls' events.
  DebateTimer.onTick = [this] { TickDebateTimer(); };
  // The handler writes to the box that raised it. Formatting is stable, 5 becomes 05 and 05 stays
  // 05, so a second pass changes nothing.
  DebateSeconds.onTextChanged = [this] { FormatDebateSeconds(); };
  DebateMinutes.onTextChanged = [this] { FormatDebateMinutes(); };
  DebateHours.onTextChanged = [this] { FormatDebateHours(); };
  StartDebateButton.onClick = [this] { StartDebateTimer(); };
  PauseDebateButton.onClick = [this] { PauseDebateTimer(); };
  StopDebateButton.onClick = [this] { StopDebateTimer(); };
  PostRemainingTimeButton.onClick = [this] { PostRemainingTime(); };
  return PostRemainingTimeButton.hwnd() != nullptr;
}

void DebateFrame::TickDebateTimer() {
  DebateTick tick = TickDebate(Time());
  // From 00:00:01 one tick shows 00:00:00 and the next one ends here, so the zero stays up for a
  // full second before the buttons change.
  if (tick.finished) {
    DebateTimer.SetEnabled(false);
    StartDebateButton.SetEnabled(true);
    PauseDebateButton.SetEnabled(false);
    return;
  }
  DebateHours.SetText(tick.time.hours);
  DebateMinutes.SetText(tick.time.minutes);
  DebateSeconds.SetText(tick.time.seconds);
}

void DebateFrame::StartDebateTimer() {
  if (!context_.room.RoomAttached) return;
  // Texts that are not numbers read as 0, so they bring up this message too.
  if (IsZero(Time())) {
    MessageBoxW(StartDebateButton.hwnd() ? GetParent(StartDebateButton.hwnd()) : nullptr, kEnterTimeMessage,
                kDebateMessageTitle, MB_OK);
    return;
  }
  DebateTimer.SetEnabled(true);
  StartDebateButton.SetEnabled(false);
  PauseDebateButton.SetEnabled(true);
  // These boxes are locked because each tick reads them again, and typing would change the running
  // count.
  DebateSeconds.SetEnabled(false);
  DebateMinutes.SetEnabled(false);
}

// The boxes are left as they are, so a new start goes on from the time they show.
void DebateFrame::PauseDebateTimer() {
  StartDebateButton.SetEnabled(true);
  PauseDebateButton.SetEnabled(false);
  DebateTimer.SetEnabled(false);
}

void DebateFrame::StopDebateTimer() {
  DebateSeconds.SetText(kDebateTimeDefault);
  DebateMinutes.SetText(kDebateTimeDefault);
  StartDebateButton.SetEnabled(true);
  DebateTimer.SetEnabled(false);
  // Unlike a pause, a stop opens these boxes for typing again.
  DebateSeconds.SetEnabled(true);
  DebateMinutes.SetEnabled(true);
}

void DebateFrame::PostRemainingTime() {
  // The timer plays no part here, so a paused or stopped debate can be posted too; without a
  // callback nothing happens.
  if (context_.postRemainingTime) context_.postRemainingTime(DebaterName.Text(), Time());
}

std::optional<DebateFrame::Running> DebateFrame::RunningDebate() const {
  // A paused or finished debate has its timer off, so it counts as not running.
  if (!DebateTimer.Enabled()) return std::nullopt;
  return Running{DebaterName.Text(), Time(), DebatePostInterval.Text()};
}

}  // namespace bot
