#pragma once
// What each build flavour gives the log: the clock, the default folder and the debugger's output.
#include <filesystem>
#include <string_view>

#include "log/LogLine.h"

namespace tovimo::log {

LocalTime LocalTimeNow();
// The folder the log's file goes to unless told otherwise; empty when there is none.
std::filesystem::path DefaultLogFolder();
void ToDebugger(std::string_view line) noexcept;

}  // namespace tovimo::log
