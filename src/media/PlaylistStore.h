#pragma once
// The playlist's two lists in the program's settings, each in its section, row by row under the counts "R" and "X".
#include <string>
#include <vector>

#include "settings/SettingsStore.h"

namespace media {

struct StoredPlaylist {
  std::vector<std::wstring> files;   // PlaylistFiles
  std::vector<std::wstring> titles;  // PlaylistTitles
};

// Writes each row without blanks at its ends, then the count; keys of a longer earlier list stay.
void SavePlaylist(settings::SettingsStore& store, const StoredPlaylist& playlist);
// Reads as many rows as each stored count says; a missing row key reads as an empty row.
StoredPlaylist LoadPlaylist(const settings::SettingsStore& store);

}  // namespace media
