#pragma once

#include <windows.h>

#include <string_view>

namespace tovimo::ui {

// Where a handler runs, for the log's line when it fails: the event, the index of an array's element, and the
// control's window, whose caption (a button's) and top window's title tell the user's control.
struct HandlerPlace {
  std::string_view event;
  HWND window = nullptr;
  int index = -1;
};

// Inside a catch block: the log's line for the failure a handler let escape, its place told as
// `button click 3 "caption" in "title"`. The window is read only now, once a handler has failed.
void LogHandlerFailure(const HandlerPlace& place) noexcept;

}  // namespace tovimo::ui
