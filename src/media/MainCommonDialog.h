#pragma once
// The main window's shared dialogs as the media tab uses them: the recorder's WAV save dialog and the
// starting of a helper program.
#include <windows.h>

#include <optional>
#include <string>

namespace media {

// The save dialog with the WAV filter, flags 1026 (asks before overwriting), the starting folder and name;
// no default extension, so a name typed without ".wav" stays as typed. Nothing on cancel.
std::optional<std::wstring> ShowRecordingSaveDialog(HWND owner, const std::wstring& folder, const std::wstring& name);

// Starts the program in a normal window with the focus; a program that does not start is ignored.
void LaunchProgram(const std::wstring& program, const std::wstring& arguments);

}  // namespace media
