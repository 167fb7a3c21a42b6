#pragma once
// What a person has copied: a text and a small picture (a device-independent bitmap), put on the clipboard and
// read back format by format.
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

// A 2 by 2 picture, 32 bits a pixel: a header and four colours.
inline std::vector<unsigned char> SmallPicture() {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 2;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  const DWORD pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
  std::vector<unsigned char> bytes(sizeof header + sizeof pixels);
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, pixels, sizeof pixels);
  return bytes;
}

inline bool PutOnClipboard(UINT format, const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return false;
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  if (SetClipboardData(format, block)) return true;
  GlobalFree(block);
  return false;
}

// Replaces the clipboard's contents with the text and the picture; owner is a window of the test.
inline bool CopyTextAndPicture(HWND owner, const std::wstring& text, const std::vector<unsigned char>& picture) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool put = PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t)) &&
                   PutOnClipboard(CF_DIB, picture.data(), picture.size());
  CloseClipboard();
  return put;
}

// The bytes of one format as the clipboard gives them; none when it does not hold the format.
inline std::optional<std::vector<unsigned char>> ClipboardBytes(UINT format) {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::vector<unsigned char>> bytes;
  if (HANDLE data = GetClipboardData(format)) {
    const SIZE_T size = GlobalSize(data);
    if (const auto* at = static_cast<const unsigned char*>(GlobalLock(data))) {
      bytes.emplace(at, at + size);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

inline std::optional<std::wstring> ClipboardText() {
  auto bytes = ClipboardBytes(CF_UNICODETEXT);
  if (!bytes) return std::nullopt;
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes->data()));
}

// The picture's header and pixels as the clipboard gives them back (a block may be rounded up in size).
inline std::optional<std::vector<unsigned char>> ClipboardPicture(size_t size) {
  auto bytes = ClipboardBytes(CF_DIB);
  if (!bytes || bytes->size() < size) return std::nullopt;
  bytes->resize(size);
  return bytes;
}
