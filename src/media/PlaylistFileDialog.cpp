#include "media/PlaylistFileDialog.h"

#include <cderr.h>
#include <commdlg.h>

#include "media/FileDialogNames.h"
#include "media/MediaTexts.h"
#include "ui/FileDialog.h"

namespace media {
namespace {

// Room for many chosen files at once.
constexpr size_t kNameBufferLength = 65536;

}  // namespace

std::optional<std::wstring> PlaylistFileDialog::Show(const wchar_t* filter, bool save) {
  auto chosen = tovimo::ui::ShowFileDialog(
      {.owner = hwnd, .filter = filter, .flags = Flags, .capacity = kNameBufferLength, .save = save});
  if (chosen) return std::move(chosen->names);
  if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
    MessageBoxW(hwnd, kTooManyFilesMessage, kTooManyFilesTitle, MB_OK | MB_ICONEXCLAMATION | MB_RTLREADING | MB_RIGHT);
  return std::nullopt;
}

void PlaylistFileDialog::ShowOpen() {
  Filename.clear();
  // The list keeps the NUL pair that ends it, a single path too.
  if (auto names = Show(kOpenFilter, false)) Filename = *names + std::wstring(2, L'\0');
}

void PlaylistFileDialog::ShowSave() {
  Filename.clear();
  if (auto name = Show(kSaveFilter, true)) Filename = Mp3SaveName(*name);
}

void PlaylistFileDialog::ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list) {
  media::ParseMultiFileName(text, list);
}

}  // namespace media
