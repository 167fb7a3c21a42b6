/*
 * Saves the device's recording by way of a temporary file and builds full paths of system
 * programs.
 */
#include "media/RecordingFile.h"

#include <windows.h>

#include "media/MciCommands.h"

namespace media {

bool SaveRecording(MciSender& mci, const std::wstring& chosen) {
  // A quote would end the quoted name inside the command; no file name can hold one.
  if (chosen.find(L'"') != std::wstring::npos) return false;
  const std::wstring temporary = chosen + L".part";
  // A leftover from an earlier save would pass the existence check below even if the device wrote
  // nothing.
  DeleteFileW(temporary.c_str());
  const bool written = mci.Send(kCaptureSavePrefix + (L"\"" + temporary + L"\"")) == 0 &&
                       GetFileAttributesW(temporary.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (written && MoveFileExW(temporary.c_str(), chosen.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
    return true;
  DeleteFileW(temporary.c_str());
  return false;
}

std::wstring SystemProgramPath(const std::wstring& program) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // When the buffer is too small, GetSystemDirectoryW returns the size it needs, so a length of
  // MAX_PATH or more means no usable path.
  if (length == 0 || length >= MAX_PATH) return L"";
  return std::wstring(folder) + L"\\" + program;
}

}  // namespace media
