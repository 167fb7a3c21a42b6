#pragma once
// Another program holds the database file's exclusive lock from before the main window's start for 4 s, past the
// 2 s the open waits: the start-up cannot open the file, and a read after the lock has gone opens it late.
#include <chrono>
#include <filesystem>

struct sqlite3;

namespace support {

class LockHeldAtStart {
 public:
  explicit LockHeldAtStart(const std::filesystem::path& database);
  ~LockHeldAtStart();
  LockHeldAtStart(const LockHeldAtStart&) = delete;
  LockHeldAtStart& operator=(const LockHeldAtStart&) = delete;

  bool Held() const { return held_; }
  // Runs window events until the 4 s are over, lets the file go, and waits out the spacing of the open's tries:
  // the start-up's reads may have tried the file again while it was locked.
  void LetGo();

 private:
  sqlite3* other_ = nullptr;
  bool held_ = false;
  const std::chrono::steady_clock::time_point locked_ = std::chrono::steady_clock::now();
};

}  // namespace support
