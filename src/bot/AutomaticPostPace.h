#pragma once
// What the bot posts on its own, nobody having asked for it (welcomes, replies to others, announcements, the
// debate's time), goes out at most one post a tick, whatever the room brings: a room's flood control, or its
// hosts, mute or eject an account that posts faster, and the user's account would pay for a stranger's clones.
// The answers to the user's own lines and the delegate's commands are no part of it and wait for nothing.
//
// A welcome or a reply that finds the tick's post gone is skipped, not kept for later: kept, a flood's welcomes
// would go on for minutes after it. An announcement or the debate's time that finds it gone waits for the next
// tick, whose post is kept for it. The clear text after sanctions goes once a tick, for all of the tick's.
namespace bot {

class AutomaticPostPace {
 public:
  // A tick begins: its post is free again, unless a timed post waits for it.
  void NewTick();
  // A welcome or a reply to another: true when the tick's post is free, which it then takes; otherwise it is
  // skipped, and counted.
  bool TakeOrSkip();
  // An announcement or the debate's time: true when the tick's post is free, which it then takes; otherwise the
  // next tick's post is kept for it, and the caller tries again then.
  bool TakeOrWait();
  // The clear text after a sanction: true for the first of a tick.
  bool TakeClearText();

  int skipped() const { return skipped_; }

 private:
  bool taken_ = false;
  bool keptForTimed_ = false;  // this tick's post waits for a timed post
  bool timedWaiting_ = false;  // a timed post waits for the next tick's
  bool clearTextTaken_ = false;
  int skipped_ = 0;
};

}  // namespace bot
