#pragma once
// The playlist's keys in the settings store.

namespace media {

inline constexpr wchar_t kPlaylistFilesSection[] = L"SETTING";
inline constexpr wchar_t kPlaylistFilesCountKey[] = L"R";
inline constexpr wchar_t kPlaylistFileKey[] = L"SAVEINTEXT";
inline constexpr wchar_t kPlaylistTitlesSection[] = L"List25";
inline constexpr wchar_t kPlaylistTitlesCountKey[] = L"X";
inline constexpr wchar_t kPlaylistTitleKey[] = L"Saveing";

}  // namespace media
