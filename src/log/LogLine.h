#pragma once
// One line of the program's log: the local time to the millisecond, then what happened.
// No windows.h here: the log's lines, its bound and its file are built natively too.
#include <cstddef>
#include <string>
#include <string_view>

namespace tovimo::log {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A text longer than this many bytes is cut, so that one line never fills the log.
inline constexpr std::size_t kLongestText = 1000;

// "2025-03-01 14:05:09.042 failure in <where>: <what>", ending in CR LF. A line break inside a text becomes a
// blank, so a failure is always one line; a text is cut after kLongestText bytes, never inside a character.
std::string FailureLine(const LocalTime& time, std::string_view where, std::string_view what);
// "2025-03-01 14:05:09.042 <text>", ending in CR LF.
std::string NoteLine(const LocalTime& time, std::string_view text);

}  // namespace tovimo::log
