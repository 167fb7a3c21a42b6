#include "db/LogFold.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "db/Utf8.h"

namespace db {

namespace {

struct LogState {
  int reads = 0;  // reads in flight
  // The log file's size when it was last copied back whole without being started over; 0 when it was not. A save
  // that finds a read of another program's still using it cannot start it over either, and grows it past this size.
  std::int64_t foldedBytes = 0;
};

// A fold that cannot start the log over yet is tried again this often, this far apart.
constexpr int kFoldAttempts = 10;
constexpr auto kFoldPause = std::chrono::milliseconds(5);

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

// Whether reads have held the log past its bound, and no fold has copied it back since it last grew.
bool Held(const std::string& file, LogState& log) {
  const std::int64_t bytes = LogFileBytes(file);
  if (bytes <= kLogHeldBytes) {
    log.foldedBytes = 0;  // started over: cut back to the limit
    return false;
  }
  return bytes > log.foldedBytes;
}

// Copies the log back into the file with a passive checkpoint, which takes no lock a save needs and waits for none,
// then starts the log over and empties its file with a truncating checkpoint, which asks for the saves' lock without
// waiting and holds it only for that start. A save that has begun meanwhile (its read taken, its lock asked for)
// keeps the log from starting over until it is stored, so the fold is tried again shortly, a few times; a read of
// another program's keeps it for as long as that lasts, and the saves start the log over once they can.
void Fold(const std::string& file, LogState& log) {
  sqlite3* database = nullptr;
  bool whole = false;
  // A connection finds the log at its first read.
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(database, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
    for (int attempt = 0; attempt < kFoldAttempts; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(kFoldPause);
      int frames = -1, copied = -1;
      const int passive = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
      if (passive == SQLITE_BUSY) continue;  // the window's own checkpoint after a save
      whole = passive == SQLITE_OK && copied == frames;
      if (!whole) break;
      const int truncate = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &frames, &copied);
      if ((truncate == SQLITE_OK || truncate == SQLITE_BUSY) && frames == 0) break;
    }
  }
  sqlite3_close(database);
  log.foldedBytes = whole ? LogFileBytes(file) : 0;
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
