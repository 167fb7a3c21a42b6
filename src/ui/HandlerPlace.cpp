#include "ui/HandlerPlace.h"

#include <exception>
#include <string>

#include "log/Log.h"
#include "log/Utf8.h"

namespace tovimo::ui {
namespace {

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Only a button's caption: other controls show what the user typed or chose.
bool IsButton(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return lstrcmpiW(className, L"Button") == 0;
}

std::string DescribeHandlerPlace(const HandlerPlace& place) {
  std::string text(place.event);
  if (place.index >= 0) text += " " + std::to_string(place.index);
  if (!place.window || !IsWindow(place.window)) return text;
  if (IsButton(place.window)) text += " \"" + log::Utf8(TextOf(place.window)) + "\"";
  if (HWND top = GetAncestor(place.window, GA_ROOT)) text += " in \"" + log::Utf8(TextOf(top)) + "\"";
  return text;
}

}  // namespace

void LogHandlerFailure(const HandlerPlace& place) noexcept {
  const std::exception_ptr failure = std::current_exception();
  try {
    log::Failure(DescribeHandlerPlace(place), failure);
  } catch (...) {
    log::Failure(place.event, failure);  // no room for the place's words: the event alone tells it
  }
}

}  // namespace tovimo::ui
