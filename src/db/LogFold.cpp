#include "db/LogFold.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "db/Utf8.h"

namespace db {

namespace {

struct LogState {
  int reads = 0;        // reads in flight
  bool folded = false;  // copied back whole since it passed kLogHeldBytes; the next save starts it over
};

std::mutex guard;
std::condition_variable readEnded;
std::map<std::string, LogState> logs;  // by database file, for the life of the program

std::int64_t LogFileBytes(const std::string& file) {
#ifdef _WIN32
  const std::filesystem::path log(WideFromUtf8(file) + L"-wal");
#else
  const std::filesystem::path log(file + "-wal");
#endif
  std::error_code missing;
  const auto bytes = std::filesystem::file_size(log, missing);
  return missing ? 0 : static_cast<std::int64_t>(bytes);
}

// Whether reads have held the log past its bound and it has not been copied back since.
bool Held(const std::string& file, LogState& log) {
  if (LogFileBytes(file) <= kLogHeldBytes) {
    log.folded = false;  // started over: cut back to the limit
    return false;
  }
  return !log.folded;
}

// Copies the log back into the file with a passive checkpoint, which takes no lock a save needs and waits for none.
// Once the whole log is in the file, the next save starts the log over and cuts its file back to kLogLimitBytes.
void Fold(const std::string& file, LogState& log) {
  sqlite3* database = nullptr;
  int frames = -1, copied = -1;
  // A connection finds the log at its first read.
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(database, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) == SQLITE_OK)
    log.folded = copied == frames;
  sqlite3_close(database);
}

}  // namespace

void BeginLogRead(const std::string& file) {
  std::unique_lock lock(guard);
  LogState& log = logs[file];
  readEnded.wait_for(lock, std::chrono::milliseconds(kFoldWaitMilliseconds),
                     [&] { return log.reads == 0 || !Held(file, log); });
  if (log.reads == 0 && Held(file, log)) Fold(file, log);
  ++log.reads;
}

void EndLogRead(const std::string& file) {
  std::lock_guard lock(guard);
  LogState& log = logs[file];
  if (--log.reads == 0 && Held(file, log)) Fold(file, log);
  readEnded.notify_all();
}

}  // namespace db
