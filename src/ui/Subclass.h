#pragma once
// Window procedures chained onto a window, kept inside this process: the calls and meaning of comctl32's
// SetWindowSubclass, RemoveWindowSubclass and DefSubclassProc. comctl32 keeps a window's chain in a window
// property, and Wine answers every property read from its server: every message to a subclassed control
// paid a round trip to it (over 100 microseconds, against well under one for the control itself).
#include <windows.h>

namespace tovimo::ui {

using SubclassProcedure = LRESULT(CALLBACK*)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                             DWORD_PTR data);

// Puts procedure in front of the window's own (the newest runs first); for a procedure and id already on the
// window only data changes. Call it on the window's thread.
bool Subclass(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data);
// Takes the procedure off; it may be called from inside the procedure, also on WM_NCDESTROY.
bool Unsubclass(HWND hwnd, SubclassProcedure procedure, UINT_PTR id);
// Passes a message on to the next procedure of the chain, in the end to the window's own; call it only from
// inside a SubclassProcedure.
LRESULT CallNextProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace tovimo::ui
