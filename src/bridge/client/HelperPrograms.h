#pragma once
// Starting the outside helper programs: always by full path from the program folder, never through the
// search path. A missing helper is no error.
#include <string>
#include <string_view>

namespace bridge {

// Starts folder\program (folder without a trailing backslash, as ProgramFolder() gives it) with the command line
// "<program> <arguments>" in the given window state and lets it go (it is never ended by us). False when the
// program is missing or could not start.
bool StartHelper(std::wstring_view folder, std::wstring_view program, std::wstring_view arguments,
                 int showCommand);

}  // namespace bridge
