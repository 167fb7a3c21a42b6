#pragma once
// The about window's update check: download the version file to "v2.TXT" in the current folder, read it back,
// delete it, and compare its version with the running one. It runs on a worker; the window may stop waiting for
// it (the about window closed, the program ending) and it then ends on its own.
#include <windows.h>

#include <cstddef>
#include <string>

#include "shell/VersionFile.h"

namespace shell {

enum class UpdateOutcome { NotOnline, Failed, Newer, Latest };

struct UpdateResult {
  UpdateOutcome outcome;
  VersionFile file;  // what the version file said, when it could be read
};

// However slowly the server answers, the check ends as a failure after this long.
inline constexpr DWORD kUpdateDeadlineMs = 30000;
// The version file is a version and a link: an answer longer than this is no version file, and is not read on.
inline constexpr std::size_t kVersionFileLimit = 8192;

bool IsOnline();
UpdateResult CheckForUpdateAt(const std::wstring& address, DWORD deadlineMs = kUpdateDeadlineMs);

}  // namespace shell
