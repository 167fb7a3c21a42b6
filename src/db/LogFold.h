#pragma once
// Keeps the write-ahead log small while searches read beside the window's saves. SQLite starts its log over only
// when a save finds the whole log copied back into the file and no read using it, and searches that overlap without
// a pause never leave such a moment: the log would grow for as long as they go on, and its file keep that size until
// the program closes. So a log past kLogHeldBytes is copied back and started over as soon as no search reads, and a
// search waits to start its read until then, at most kFoldWaitMilliseconds. A save under way at that moment puts the
// start off by a few milliseconds; a read of another program's leaves it to the saves after it, and a log that grows
// on meanwhile is held again. The window's saves wait for none of it but the moment it takes to start the log over.
#include <cstdint>
#include <string>

namespace db {

// The window's connection copies the log back into the file (a passive checkpoint) once a commit takes it past this
// size, and the first commit after the log starts over cuts its file back to it. Without reads the file stays about
// this size.
inline constexpr std::int64_t kLogLimitBytes = 1 << 20;
// A log file past this size has been held by reads beyond the limit.
inline constexpr std::int64_t kLogHeldBytes = 2 * kLogLimitBytes;
// How long a search's read waits at most for the reads in flight to end and fold the log back.
inline constexpr int kFoldWaitMilliseconds = 2000;

// A search's read-only connection on the database `file` (UTF-8) counts itself in before its first read. While the
// log is held past kLogHeldBytes it waits for the reads in flight to end; with none in flight it copies the log back.
void BeginLogRead(const std::string& file);
// Counts the read out once its connection has closed; the last read out copies back a log held past kLogHeldBytes.
void EndLogRead(const std::string& file);

}  // namespace db
