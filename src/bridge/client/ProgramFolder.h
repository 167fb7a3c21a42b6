#pragma once
#include <string>

namespace bridge {

// The folder that holds the running executable, without a trailing backslash: a file in it is
// ProgramFolder() + L"\\" + name. Empty when the executable's path cannot be read.
std::wstring ProgramFolder();

}  // namespace bridge
