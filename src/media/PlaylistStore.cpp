#include "media/PlaylistStore.h"

#include "media/PlaylistKeys.h"
#include "ui/LeadingNumber.h"

namespace media {
namespace {

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

void SaveRows(settings::SettingsStore& store, const std::wstring& application, const wchar_t* section,
              const wchar_t* rowKey, const wchar_t* countKey, const std::vector<std::wstring>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    store.Write(application, section, rowKey + std::to_wstring(i), Trimmed(rows[i]));
  store.Write(application, section, countKey, std::to_wstring(rows.size()));
}

// A list box holds far fewer rows; a larger stored count is damage, and converting it to a row number could
// overflow.
constexpr double kMostStoredRows = 32767;

std::vector<std::wstring> LoadRows(const settings::SettingsStore& store, const std::wstring& application,
                                   const wchar_t* section, const wchar_t* rowKey, const wchar_t* countKey) {
  const double count = tovimo::ui::LeadingNumber(store.Read(application, section, countKey, L""));
  std::vector<std::wstring> rows;
  if (!(count <= kMostStoredRows)) return rows;
  for (long i = 0; i <= static_cast<long>(count) - 1; ++i)
    rows.push_back(store.Read(application, section, rowKey + std::to_wstring(i), L""));
  return rows;
}

}  // namespace

void Save_list(settings::SettingsStore& store, const std::wstring& application, const StoredPlaylist& playlist) {
  SaveRows(store, application, kPlaylistFilesSection, kPlaylistFileKey, kPlaylistFilesCountKey, playlist.files);
  SaveRows(store, application, kPlaylistTitlesSection, kPlaylistTitleKey, kPlaylistTitlesCountKey,
           playlist.titles);
}

StoredPlaylist Get_list(const settings::SettingsStore& store, const std::wstring& application) {
  return {LoadRows(store, application, kPlaylistFilesSection, kPlaylistFileKey, kPlaylistFilesCountKey),
          LoadRows(store, application, kPlaylistTitlesSection, kPlaylistTitleKey, kPlaylistTitlesCountKey)};
}

}  // namespace media
