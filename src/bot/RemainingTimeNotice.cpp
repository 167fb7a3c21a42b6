/*
 * Builds the remaining-time text and the colour runs that go with it.
 */
#include "bot/RemainingTimeNotice.h"

#include "bot/BotTexts.h"

namespace bot {

namespace {
constexpr std::int32_t kRed = 255, kBlue = 0xFF0000;
}

ColouredText ComposeRemainingTime(const std::wstring& debaterName, const std::wstring& hours,
                                  const std::wstring& minutes, const std::wstring& seconds) {
  ColouredText notice;
  notice.text = std::wstring(kRemainingTimeOpening) + kRemainingTimeLabel + kRemainingTimeDashes + L"[" + debaterName +
                L"]" + kRemainingTimeDashes + L"[" + hours + L":" + minutes + L":" + seconds + L"]" +
                kRemainingTimeClosing;
  // Later runs win: red covers 0 to 11, then blue covers 7 to 26, which leaves red on 0 to 6 only.
  notice.runs = {{0, 12, kRed}, {7, 20, kBlue}, {28, 1, kBlue}, {30, 1, kBlue}};
  return notice;
}

}  // namespace bot
