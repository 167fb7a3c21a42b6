/*
 * Splits a file dialog's NUL-separated, double-NUL-ended buffer into its items, and gives a chosen
 * save name the mp3 extension when it lacks one.
 */
#include "media/FileDialogNames.h"

#include <stdexcept>
#include <string_view>

namespace media {

void ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list) {
  if (text.size() < 4) return;
  // The length is given because a plain literal would end at its first NUL.
  const std::wstring_view pair(L"\0\0", 2);
  const size_t end = text.find(pair);
  if (end == std::wstring::npos) throw std::invalid_argument("no end of the file list");
  const std::wstring head = text.substr(0, end);
  std::vector<std::wstring> items;
  size_t start = 0;
  for (size_t nul; (nul = head.find(L'\0', start)) != std::wstring::npos; start = nul + 1)
    items.push_back(head.substr(start, nul - start));
  items.push_back(head.substr(start));
  // Replaced only at the end, so a short or unterminated text leaves the caller's list as it was.
  list = std::move(items);
}

// "song.MP3" stays as chosen, while "song.wav" becomes "song.wav.mp3".
std::wstring Mp3SaveName(const std::wstring& chosen) {
  const size_t dot = chosen.rfind(L'.');
  if (dot != std::wstring::npos) {
    std::wstring extension = chosen.substr(dot + 1);
    for (wchar_t& c : extension) c = static_cast<wchar_t>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
    if (extension == L"mp3") return chosen;
  }
  return chosen + L".mp3";
}

}  // namespace media
