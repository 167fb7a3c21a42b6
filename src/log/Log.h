#pragma once
// The program's log: a line for each failure that a handler, a step or a catch takes and goes on after, and for
// the program's start and end, so that a user whose click did nothing has something to send. Each line goes to
// the debugger's output and to the file Tovimo.log in the folder Tovimo of the user's application-data folder,
// kept under kLogBoundBytes. A folder that cannot be written leaves only the debugger's line.
// Any thread may call these; none of them throws.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <source_location>
#include <string_view>

namespace tovimo::log {

inline constexpr std::uintmax_t kLogBoundBytes = 256 * 1024;

// where: the handler, step or place that took the failure; what: the failure. Both UTF-8.
void Failure(std::string_view where, std::string_view what) noexcept;
// A failure caught as an exception: its what() when it is a std::exception, else "unknown failure".
void Failure(std::string_view where, const std::exception_ptr& failure) noexcept;
// Inside a catch block: the failure being handled.
void CaughtFailure(std::string_view where) noexcept;
// The same, its place told as "<kind> at <file>:<line> (<function>)".
void CaughtFailureAt(std::string_view kind, const std::source_location& place) noexcept;
void Note(std::string_view text) noexcept;

// The folder the file goes to from now on, in place of the application-data one (the tests' own folder).
void SetLogFolder(const std::filesystem::path& folder);
// The file's path; empty when no folder is known.
std::filesystem::path LogFilePath();

}  // namespace tovimo::log
