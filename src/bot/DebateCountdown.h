#pragma once
// The debate countdown's arithmetic on the texts of its three time boxes. No windows.h here.
#include <string>
#include <string_view>

namespace bot {

// The box text in the number format "00": a number is rounded to a whole number and shown with at least two
// digits (5 gives 05, 5.6 gives 06, -3 gives -03, 123 stays 123); an empty text or one that is not a number
// comes back unchanged.
std::wstring FormatTwoDigits(std::wstring_view text);

struct DebateTime {
  std::wstring hours, minutes, seconds;
  bool operator==(const DebateTime&) const = default;
};

// Whether all three boxes read as 0 (a text that is not a number reads as 0).
bool IsZero(const DebateTime& time);

struct DebateTick {
  DebateTime time;
  bool finished = false;  // all three were 0: the countdown stops and the time stays
};

// One second of the countdown: the seconds go down, or the minutes with "59" seconds, or the hours with
// "59" minutes and seconds; the lowered number is written plain (the boxes format it themselves).
DebateTick TickDebate(const DebateTime& time);

}  // namespace bot
