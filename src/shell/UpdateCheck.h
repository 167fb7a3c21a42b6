#pragma once
// The about window's update check: download the version file to "v2.TXT" in the current folder, read it back,
// delete it, and compare its version with the running one.
#include <string>

#include "shell/VersionFile.h"

namespace shell {

enum class UpdateOutcome { NotOnline, Failed, Newer, Latest };

struct UpdateResult {
  UpdateOutcome outcome;
  VersionFile file;  // what the version file said, when it could be read
};

bool IsOnline();
UpdateResult CheckForUpdateAt(const std::wstring& address);

}  // namespace shell
