/*
 * Saves and loads the playlist's files and titles as two independent lists, both through the same
 * pair of helpers, SaveRows and LoadRows. Rows sit under a key name followed by an index from 0,
 * and the separate count key decides how many of them a load reads back.
 */
#include "media/PlaylistStore.h"

#include "media/PlaylistKeys.h"
#include "settings/SettingsSection.h"
#include "ui/LeadingNumber.h"

namespace media {
namespace {

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  // Text of blanks only has no first character to keep, and substr would throw on npos.
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

void SaveRows(const settings::SettingsSection& section, const wchar_t* rowKey, const wchar_t* countKey,
              const std::vector<std::wstring>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) section.Write(rowKey + std::to_wstring(i), Trimmed(rows[i]));
  section.Write(countKey, std::to_wstring(rows.size()));
}

// A list box holds far fewer rows; a larger stored count is damage, and converting it to a row number could
// overflow.
constexpr double kMostStoredRows = 32767;

std::vector<std::wstring> LoadRows(const settings::SettingsSectionReader& section, const wchar_t* rowKey,
                                   const wchar_t* countKey) {
  const double count = tovimo::ui::LeadingNumber(section.Read(countKey));
  std::vector<std::wstring> rows;
  // Written as a negation so that a NaN count is turned away too, since NaN fails the comparison.
  if (!(count <= kMostStoredRows)) return rows;
  // The cast drops a fraction, so 2.7 reads rows 0 and 1; a count of 0 or -1 reads none.
  for (long i = 0; i <= static_cast<long>(count) - 1; ++i)
    rows.push_back(section.Read(rowKey + std::to_wstring(i)));
  return rows;
}

}  // namespace

void SavePlaylist(settings::SettingsStore& store, const StoredPlaylist& playlist) {
  SaveRows({store, kPlaylistFilesSection}, kPlaylistFileKey, kPlaylistFilesCountKey, playlist.files);
  SaveRows({store, kPlaylistTitlesSection}, kPlaylistTitleKey, kPlaylistTitlesCountKey, playlist.titles);
}

StoredPlaylist LoadPlaylist(const settings::SettingsStore& store) {
  return {LoadRows({store, kPlaylistFilesSection}, kPlaylistFileKey, kPlaylistFilesCountKey),
          LoadRows({store, kPlaylistTitlesSection}, kPlaylistTitleKey, kPlaylistTitlesCountKey)};
}

}  // namespace media
