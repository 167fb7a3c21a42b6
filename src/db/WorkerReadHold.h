#pragma once
// A pause before each search's read on its worker, set only by the tests: a road holds a search open this way
// for as long as it needs to see the window answer meanwhile. The program sets none, and the read starts at once.
#include <functional>

namespace db {

// Replaces the pause; an empty one removes it. Set it before the search starts; it runs on the worker thread.
void SetWorkerReadHold(std::function<void()> hold);
// Runs the pause, if one is set.
void HoldWorkerRead();

}  // namespace db
