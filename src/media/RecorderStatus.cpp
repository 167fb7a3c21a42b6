/*
 * Turns the capture device's text replies into labelled status lines: RecorderStatusText asks in a
 * fixed order, and NumberForm checks each reply, so one that is not a number adds no line.
 */
#include "media/RecorderStatus.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "media/MciCommands.h"

namespace media {

std::optional<std::wstring> NumberForm(const std::wstring& reply) {
  const std::wstring text = reply.substr(0, reply.find(L'\0'));
  const wchar_t* start = text.c_str();
  while (std::iswspace(*start)) ++start;
  if (!*start) return std::nullopt;
  wchar_t* end = nullptr;
  const double value = std::wcstod(start, &end);
  while (std::iswspace(*end)) ++end;
  // The whole text must be one number: "12 ms" is refused, and so are "inf" and "nan", which
  // wcstod accepts.
  if (*end || end == start || !std::isfinite(value)) return std::nullopt;
  wchar_t digits[64];
  std::swprintf(digits, 64, L"%.15g", std::fabs(value));
  return std::wstring(value < 0 ? L"-" : L" ") + digits;
}

std::wstring RecorderStatusText(MciSender& sender) {
  std::wstring buffer;
  auto query = [&](const wchar_t* command) {
    MciReply reply = sender.Query(command, 255);
    if (reply.code == 0) buffer = reply.text;
    return NumberForm(buffer);
  };
  std::wstring lines;
  auto line = [&](const wchar_t* label, const std::optional<std::wstring>& number) {
    if (number) lines += label + *number + L"\r\n";
  };
  sender.Send(kCaptureFormatMs);
  // The length comes in whichever time format was set last, so each length query follows its own
  // Send.
  line(kMillisecondsLine, query(kCaptureLength));
  sender.Send(kCaptureFormatBytes);
  line(kBytesLine, query(kCaptureLength));
  if (auto channels = query(kCaptureChannels)) {
    // The blank is NumberForm's place for the sign; counts other than 1 and 2 add no line.
    if (*channels == L" 1") lines += std::wstring(kMonoLine) + L"\r\n";
    if (*channels == L" 2") lines += std::wstring(kStereoLine) + L"\r\n";
  }
  line(kBitsPerSampleLine, query(kCaptureBitsPerSample));
  line(kBytesPerSecondLine, query(kCaptureBytesPerSec));
  return lines;
}

}  // namespace media
