#include "log/Log.h"

#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "log/LogFile.h"
#include "log/LogPlatform.h"
#include "log/LogTexts.h"

namespace tovimo::log {
namespace {

struct LogState {
  std::mutex lock;  // one writer of the file at a time: the window's thread, the searches', the players'
  std::optional<std::filesystem::path> folder;  // found on first use

  const std::filesystem::path& Folder() {
    if (!folder) folder = DefaultLogFolder();
    return *folder;
  }
};

// Never destroyed: a thread let go may still write a line while the program's statics are torn down.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

void Write(const std::string& line) {
  ToDebugger(line);
  LogState& state = State();
  const std::lock_guard hold(state.lock);
  const std::filesystem::path& folder = state.Folder();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  LogFile(folder / kLogFileName, kLogBoundBytes).Append(line);
}

}  // namespace

void Failure(std::string_view where, std::string_view what) noexcept {
  try {
    Write(FailureLine(LocalTimeNow(), where, what));
  } catch (...) {
    ToDebugger(kLineLost);  // the log has no other place to tell its own failure
  }
}

void Failure(std::string_view where, const std::exception_ptr& failure) noexcept {
  try {
    if (failure) std::rethrow_exception(failure);
    Failure(where, kUnknownFailure);
  } catch (const std::exception& caught) {
    Failure(where, caught.what());
  } catch (...) {
    Failure(where, kUnknownFailure);
  }
}

void CaughtFailure(std::string_view where) noexcept { Failure(where, std::current_exception()); }

void CaughtFailureAt(std::string_view kind, const std::source_location& place) noexcept {
  const std::exception_ptr failure = std::current_exception();
  try {
    const std::string_view file = place.file_name();
    const std::string where = std::string(kind) + " at " + std::string(file.substr(file.find_last_of("/\\") + 1)) +
                              ":" + std::to_string(place.line()) + " (" + place.function_name() + ")";
    Failure(where, failure);
  } catch (...) {
    Failure(kind, failure);  // no room for the place's words: the kind alone tells it
  }
}

void Note(std::string_view text) noexcept {
  try {
    Write(NoteLine(LocalTimeNow(), text));
  } catch (...) {
    ToDebugger(kLineLost);  // as in Failure
  }
}

void SetLogFolder(const std::filesystem::path& folder) {
  LogState& state = State();
  const std::lock_guard hold(state.lock);
  state.folder = folder;
}

std::filesystem::path LogFilePath() {
  LogState& state = State();
  const std::lock_guard hold(state.lock);
  const std::filesystem::path& folder = state.Folder();
  return folder.empty() ? folder : folder / kLogFileName;
}

}  // namespace tovimo::log
