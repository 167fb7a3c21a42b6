/*
 * Keeps one mutex-guarded total of the mapped bytes granted across threads.
 */
#include "db/MapBudget.h"

#include <algorithm>
#include <mutex>

namespace db {

namespace {

std::mutex guard;
std::int64_t reserved = 0;

}  // namespace

std::int64_t ReserveMapping(std::int64_t bytes) {
  std::lock_guard lock(guard);
  // With 200 MiB reserved, a request for 100 MiB is granted 56.
  const std::int64_t granted = std::clamp<std::int64_t>(bytes, 0, kMappedBytesBound - reserved);
  reserved += granted;
  return granted;
}

void ReleaseMapping(std::int64_t granted) {
  std::lock_guard lock(guard);
  reserved -= granted;
}

}  // namespace db
