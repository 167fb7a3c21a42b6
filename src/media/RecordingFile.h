#pragma once
// Writing the recording: the device saves into a temporary file beside the chosen one, which replaces the
// chosen file only once the device has written it; a refused save leaves the old file as it was.
#include <string>

#include "media/MciSender.h"

namespace media {

// True when the chosen file now holds the recording.
bool SaveRecording(MciSender& mci, const std::wstring& chosen);

// The full path of a program in the system folder; empty when the folder is unknown.
std::wstring SystemProgramPath(const std::wstring& program);

}  // namespace media
