/*
 * Builds the playlist's display text and order: RowsFromChoice turns a parsed dialog result into
 * rows through DisplayLine, FileTitle and JoinFolder, and NextPlaylistRow picks the row that
 * follows. Nothing here keeps state.
 */
#include "media/PlaylistRows.h"

#include <cwchar>

namespace media {

std::wstring DisplayLine(int number, const std::wstring& name) { return std::to_wstring(number) + L". " + name; }

std::wstring FileTitle(const std::wstring& path) {
  const size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring JoinFolder(const std::wstring& folder, const std::wstring& name) {
  return !folder.empty() && folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

std::vector<PlaylistRow> RowsFromChoice(const std::vector<std::wstring>& parsed, int rowCount) {
  std::vector<PlaylistRow> rows;
  if (parsed.size() == 1) rows.push_back({DisplayLine(rowCount + 1, FileTitle(parsed[0])), parsed[0]});
  // Entry 0 is the folder, so i also counts the names: with rowCount 3, names 1 and 2 become rows
  // 4 and 5. A single path never enters the loop.
  for (size_t i = 1; i < parsed.size(); ++i)
    rows.push_back({DisplayLine(rowCount + static_cast<int>(i), parsed[i]), JoinFolder(parsed[0], parsed[i])});
  return rows;
}

std::wstring MinutesAndSeconds(double seconds) {
  // Minutes are not carried into hours: 3725 seconds give "62:05". NaN fails the comparison and
  // counts as 0.
  const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  wchar_t text[32];
  std::swprintf(text, 32, L"%02ld:%02ld", whole / 60, whole % 60);
  return text;
}

std::wstring PlaybackTimeText(double durationSeconds, double positionSeconds) {
  return MinutesAndSeconds(durationSeconds) + L" / " + MinutesAndSeconds(positionSeconds);
}

int NextPlaylistRow(int selected, int count) {
  if (count <= 0) return -1;
  if (selected < 0 || selected + 1 >= count) return 0;
  return selected + 1;
}

}  // namespace media
