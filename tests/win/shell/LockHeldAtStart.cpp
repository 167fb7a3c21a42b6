/*
 * Locks a database file through a SQLite connection of its own and releases it once the time is
 * up, running window events meanwhile.
 */
#include "LockHeldAtStart.h"

#include <sqlite3.h>

#include "db/Connection.h"
#include "db/Utf8.h"
#include "ui/Delay.h"

namespace support {
namespace {

void RunEventsFor(std::chrono::steady_clock::duration span) {
  tovimo::ui::Delay(std::chrono::duration<double>(span).count());
}

}  // namespace

LockHeldAtStart::LockHeldAtStart(const std::filesystem::path& database) {
  // In delete mode an exclusive transaction shuts readers out too; in WAL mode they could still
  // read.
  held_ = sqlite3_open(db::Utf8FromWide(database.wstring()).c_str(), &other_) == SQLITE_OK &&
          sqlite3_exec(other_, "pragma journal_mode = delete; begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// After LetGo the handle is null, and closing null does nothing.
LockHeldAtStart::~LockHeldAtStart() { sqlite3_close(other_); }

void LockHeldAtStart::LetGo() {
  RunEventsFor(locked_ + std::chrono::seconds(4) - std::chrono::steady_clock::now());
  sqlite3_exec(other_, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(other_);
  other_ = nullptr;
  RunEventsFor(db::kOpenRetrySpacing);
}

}  // namespace support
