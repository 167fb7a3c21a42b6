#pragma once
// Copying lines out of a room's history box. Line numbers are the box's display lines; the newest chat
// line is display line count - 2 (the last line is the empty one after the final paragraph end).
#include <windows.h>

#include <string>
#include <string_view>

#include "bridge/client/RoomState.h"

namespace bridge {

// Display line (line count - back) of a rich-edit box of any process, as the box copies it (at most 256
// characters, with whatever end character it copies); empty when the line does not exist.
std::wstring ReadRoomLine(HWND box, int back);

// The newest chat line whole: a message wrapped over several display lines is joined.
std::wstring ReadNewestRoomLine(HWND box);

// The newest line of the room titled chooserText, both room layouts; empty when there is none.
std::wstring CaptureLastRoomLine(std::wstring_view chooserText);
// The two lines of the whisper block that the newest line closes, in the room titled RoomTitle (older pane
// path), each read whole as the newest line is: the message is the paragraph just above the closing line, the
// header (the line that names the sender) the third paragraph above it. A whisper that wraps moves neither
// onto a display line of another paragraph.
std::wstring CaptureWhisperMessageLine(const RoomState& state);
std::wstring CaptureWhisperHeaderLine(const RoomState& state);

}  // namespace bridge
