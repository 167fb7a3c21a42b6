#pragma once
#include <windows.h>

namespace tovimo::ui {

// The program's own icon, resource 1 of the program's file, in the system's large or small size; the system's
// application icon when the file has none.
HICON ProgramIcon(bool small);

}  // namespace tovimo::ui
