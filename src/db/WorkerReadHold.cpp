/*
 * Keeps one callback for the whole process, which HoldWorkerRead runs on its caller's thread.
 */
#include "db/WorkerReadHold.h"

namespace db {

namespace {

std::function<void()>& Hold() {
  static std::function<void()> hold;
  return hold;
}

}  // namespace

void SetWorkerReadHold(std::function<void()> hold) { Hold() = std::move(hold); }

void HoldWorkerRead() {
  if (Hold()) Hold()();
}

}  // namespace db
