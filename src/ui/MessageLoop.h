#pragma once

#include <windows.h>

#include <functional>

namespace tovimo::ui {

// Dispatches the window events already waiting. Returns false when the program was asked to quit; the quit
// request stays queued for the main loop.
bool PumpPendingMessages();

// Runs a window modally over owner (disabled meanwhile, activated again after): dispatches one event at a
// time while open() holds, so the loop ends as soon as the close has been handled. A quit request ends it and
// stays queued for the main loop.
void RunModalLoop(HWND owner, const std::function<bool()>& open);

// The program's main loop; returns the exit code given to the quit request.
int RunMessageLoop();

}  // namespace tovimo::ui
