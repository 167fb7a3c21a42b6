#pragma once
// What the bot posts on its own, nobody having asked for it (welcomes, replies to others, the first announcement
// rotation, the debate's time and the clear text after sanctions), goes out at most one post a tick and never
// within 400 ms of the one before by the steady clock, whatever the room brings and however late the ticks come:
// a room's flood control, or its hosts, mute or eject an account that posts faster, and the user's account would
// pay for a stranger's clones. The answers to the user's own lines and the delegate's commands are no part of it
// and wait for nothing. The second announcement rotation keeps a timer of its own, whether the bot runs or not: its
// post takes the tick's post when none went within 400 ms, and otherwise waits for its timer's next tick. The
// hadith's timed posts are the user's own: he sets each going, its parts two seconds apart.
//
// A welcome or a reply that finds no post free is skipped, not kept for later: kept, a flood's welcomes would go
// on for minutes after it. An announcement, the debate's time or the clear text that finds none free waits, the
// posts of the next ticks are kept for what waits, and what began waiting first goes first. The clear text goes
// once for all the sanctions of a tick: it is there to push their lines out of sight, which a late one still does
// and a skipped one never.
#include <optional>

namespace bot {

class AutomaticPostPace {
 public:
  static constexpr double kLeastGapSeconds = 0.4;

  // now: the steady clock's seconds, here and below.
  // A tick begins: its post is free again, unless a post that waits keeps it.
  void NewTick();
  // A welcome or a reply to another: true when a post is free, which it then takes; otherwise it is skipped,
  // and counted.
  bool TakeOrSkip(double now);
  // An announcement or the debate's time: true when a post is free, which it then takes; otherwise the next
  // tick's post is kept for it, and the caller tries again then.
  bool TakeOrWait(double now);
  // A sanction's clear text: true when it goes now; false when the tick's clear text was asked for already, or
  // when it waits for a free post (TakeWaitingClearText).
  bool TakeClearText(double now);
  // Once a tick: true when a clear text waits and a post is free, which it then takes.
  bool TakeWaitingClearText(double now);
  // A post on a timer of its own, between the ticks or without them: true when no post went within 400 ms; it then
  // takes the tick's post.
  bool TakeBetweenTicks(double now);
  // Another room is chosen: a clear text of the last room's sanctions is not posted in it.
  void ForgetWaitingClearText() { clearTextWaitsSince_.reset(); }

  int skipped() const { return skipped_; }

 private:
  bool GapPassed(double now) const;  // none went within kLeastGapSeconds
  bool Free(double now) const;
  void Take(double now);

  bool taken_ = false;
  std::optional<double> lastPost_;
  bool timedKept_ = false;     // this tick's post is kept for a timed post that waited in the last tick
  bool timedWaiting_ = false;  // a timed post waits for the next tick's
  std::optional<double> timedWaitsSince_;
  bool clearTextAsked_ = false;
  std::optional<double> clearTextWaitsSince_;  // kept until it goes, whatever the ticks in between
  int skipped_ = 0;
};

}  // namespace bot
