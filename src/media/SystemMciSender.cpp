/*
 * Hands MCI command strings to the platform and returns its codes unchanged, 0 meaning success.
 */
#include "media/SystemMciSender.h"

#include <windows.h>
#include <mmsystem.h>

#include <vector>

namespace media {

unsigned SystemMciSender::Send(const std::wstring& command) {
  return mciSendStringW(command.c_str(), nullptr, 0, nullptr);
}

MciReply SystemMciSender::Query(const std::wstring& command, std::size_t capacity) {
  // The extra element is not offered to the device, so the text stays NUL-terminated even when the
  // reply fills capacity.
  std::vector<wchar_t> reply(capacity + 1, L'\0');
  MciReply result;
  result.code = mciSendStringW(command.c_str(), reply.data(), static_cast<UINT>(capacity), nullptr);
  result.text = reply.data();
  return result;
}

std::wstring SystemMciSender::ErrorText(unsigned code) {
  wchar_t text[256] = {};
  // A code the platform has no text for is shown by its number instead.
  if (!mciGetErrorStringW(code, text, 256)) return L"MCI " + std::to_wstring(code);
  return text;
}

}  // namespace media
