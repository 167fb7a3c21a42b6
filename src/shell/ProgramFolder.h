#pragma once
#include <string>

namespace shell {

// The folder that holds the running executable, without a trailing backslash.
std::wstring ProgramFolder();

}  // namespace shell
