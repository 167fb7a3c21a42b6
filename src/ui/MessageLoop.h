#pragma once

namespace tovimo::ui {

// Dispatches the window events already waiting. Returns false when the program was asked to quit; the quit
// request stays queued for the main loop.
bool PumpPendingMessages();

// The program's main loop; returns the exit code given to the quit request.
int RunMessageLoop();

}  // namespace tovimo::ui
