#pragma once
// The playlist's rows: a display line "k. name" beside each full path, and the row the automatic advance
// moves to.
#include <string>
#include <vector>

namespace media {

struct PlaylistRow {
  std::wstring title;  // the display line
  std::wstring path;
};

// "k. name": k is the number of rows the list held when the row was added, plus one.
std::wstring DisplayLine(int number, const std::wstring& name);
// The part of a path after its last "\".
std::wstring FileTitle(const std::wstring& path);
// One "\" between folder and name, none added when the folder ends in one.
std::wstring JoinFolder(const std::wstring& folder, const std::wstring& name);

// The rows for a parsed open-dialog result (one full path, or the folder and the names) added to a list of
// rowCount rows; none for an empty result.
std::vector<PlaylistRow> RowsFromChoice(const std::vector<std::wstring>& parsed, int rowCount);

// "mm:ss" of whole seconds (none below zero).
std::wstring MinutesAndSeconds(double seconds);
// "mm:ss / mm:ss": the duration, then the position, in whole seconds.
std::wstring PlaybackTimeText(double durationSeconds, double positionSeconds);

// The row after selected (none selected: the first), wrapping to 0 after the last; -1 for an empty list.
int NextPlaylistRow(int selected, int count);

}  // namespace media
