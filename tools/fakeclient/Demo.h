#pragma once
#include <windows.h>

namespace fakeclient {

// Opens the demo room and replays its conversation on a timer of the given window.
void StartDemo(HWND timerWindow);
// One step of the conversation, from the timer; true while steps remain.
bool DemoTick();

}  // namespace fakeclient
