#pragma once
// The about window's update check: download the version file, store it as "v2.TXT" in the program's folder and
// read it back, and compare its version with the running one. It runs on a worker; the window may stop waiting
// for it (the about window closed, the program ending) and it then ends on its own, holding nothing that a check
// started meanwhile needs.
#include <windows.h>

#include <cstddef>
#include <string>

#include "shell/VersionFile.h"

namespace shell {

enum class UpdateOutcome {
  NotOnline,
  ServerProblem,        // no answer in time, an error status, or an answer that is no version file
  FolderNotWritable,    // the version file cannot be stored in the folder (an install under Program Files)
  VersionFileInTheWay,  // a file of the version file's name is there already (a power loss, another copy)
  Newer,
  Latest
};

struct UpdateResult {
  UpdateOutcome outcome;
  VersionFile file;  // what the version file said, when it could be read
};

// However slowly the server answers, the check ends as a failure after this long.
inline constexpr DWORD kUpdateDeadlineMs = 30000;
// The version file is a version and a link: an answer longer than this is no version file, and is not read on.
inline constexpr std::size_t kVersionFileLimit = 8192;

bool IsOnline();
// `folder` is the absolute folder the version file goes into (the program folder); the file is one the check
// creates there and that goes when the check is done with it. A file of that name already there is left alone,
// and the check says that it is in the way.
UpdateResult CheckForUpdateAt(const std::wstring& address, const std::wstring& folder,
                              DWORD deadlineMs = kUpdateDeadlineMs);

}  // namespace shell
