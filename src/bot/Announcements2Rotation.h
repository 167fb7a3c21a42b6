#pragma once
// The second announcement rotation's window-free rules: the slider's presets, the pause guard and the row
// the next tick posts. No windows.h here.
#include <optional>
#include <string>
#include <string_view>

namespace bot {

// The pause text that slider position 1 to 10 sets; none for any other position (the text stays).
std::optional<std::wstring> Announcements2Preset(int position);

// Whether the pause box allows a post: a pause under 1 second (0, negative, empty, not a number) would post
// at every 100 ms tick and flood the room, so then the rotation does nothing.
bool RotationPauseAllowsPost(std::wstring_view pauseText);

// The row the next tick selects: row 0 after the last row or with none selected, else the next one.
int NextAnnouncementRow(int selectedRow, int rowCount);

}  // namespace bot
