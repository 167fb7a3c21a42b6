#include "media/PlaylistFileDialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <cwchar>

#include "media/FileDialogNames.h"
#include "media/MediaTexts.h"

namespace media {
namespace {

// Room for many chosen files at once.
constexpr size_t kNameBufferLength = 65536;

}  // namespace

bool PlaylistFileDialog::Show(const wchar_t* filter, size_t filterLength, bool save) {
  buffer_.assign(kNameBufferLength, L'\0');
  if (!Flags.empty()) {
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(Flags.c_str(), &end, 10);
    if (end && *end == L'\0') flags_ = static_cast<DWORD>(value);
  }
  const std::wstring filters(filter, filterLength);
  OPENFILENAMEW record{};
  record.lStructSize = sizeof(record);
  record.hwndOwner = hwnd;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = filters.c_str();
  record.lpstrFile = buffer_.data();
  record.nMaxFile = static_cast<DWORD>(buffer_.size());
  record.Flags = flags_;
  if (save ? GetSaveFileNameW(&record) : GetOpenFileNameW(&record)) return true;
  if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
    MessageBoxW(hwnd, kTooManyFilesMessage, kTooManyFilesTitle, MB_OK | MB_ICONEXCLAMATION | MB_RTLREADING | MB_RIGHT);
  return false;
}

void PlaylistFileDialog::ShowOpen() {
  Filename.clear();
  if (!Show(kOpenFilter, std::size(kOpenFilter), false)) return;
  // Up to and with the NUL pair that ends the list (a single path ends with one too: the field was empty).
  size_t end = 0;
  while (end + 1 < buffer_.size() && !(buffer_[end] == L'\0' && buffer_[end + 1] == L'\0')) ++end;
  Filename.assign(buffer_.data(), std::min(end + 2, buffer_.size()));
}

void PlaylistFileDialog::ShowSave() {
  Filename.clear();
  if (!Show(kSaveFilter, std::size(kSaveFilter), true)) return;
  Filename = Mp3SaveName(buffer_.data());
}

void PlaylistFileDialog::ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list) {
  media::ParseMultiFileName(text, list);
}

}  // namespace media
