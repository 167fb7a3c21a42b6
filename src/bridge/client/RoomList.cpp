/*
 * Finds rooms by walking the top-level windows and records the one the user picks. RefreshRoomList
 * and FindRoomByTitleSuffix each hand EnumWindows a callback and a walk struct through lParam; the
 * first collects titles by window class, the second keeps a window by its title. ChooseRoom puts
 * the choice into RoomState and then posts the signature.
 */
#include "bridge/client/RoomList.h"

#include <algorithm>
#include <cwctype>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/client/Signature.h"
#include "bridge/roomtext/CutAtNull.h"

namespace bridge {

namespace {

// Counts the terminating null, so at most 254 characters of a name are read.
constexpr int kNameBufferSize = 255;

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
  return text;
}

std::wstring ReadClassName(HWND window, int capacity) {
  std::wstring buffer(capacity, L'\0');
  GetClassNameW(window, buffer.data(), capacity);
  return CutAtNull(buffer);
}

std::wstring ReadTitle(HWND window, int capacity) {
  std::wstring buffer(capacity, L'\0');
  GetWindowTextW(window, buffer.data(), capacity);
  return CutAtNull(buffer);
}

struct SuffixWalk {
  const wchar_t* suffix;
  HWND found;
};

// The walk always goes on: the last window whose title holds the suffix is the one found.
BOOL CALLBACK RememberTitleWithSuffix(HWND window, LPARAM lParam) {
  auto& walk = *reinterpret_cast<SuffixWalk*>(lParam);
  if (GetWindowTitle(window).find(walk.suffix) != std::wstring::npos) walk.found = window;
  return TRUE;
}

}  // namespace

std::vector<std::wstring> RefreshRoomList(RoomState& state) {
  state.RoomTitle.clear();
  RoomListWalk walk{kRoomWindowClass, {}};
  // EnumWindows returns only after its last callback, so walk can live on the stack.
  EnumWindows(&AddRoomTitleProc, reinterpret_cast<LPARAM>(&walk));
  return walk.titles;
}

BOOL CALLBACK AddRoomTitleProc(HWND window, LPARAM lParam) {
  auto& walk = *reinterpret_cast<RoomListWalk*>(lParam);
  const std::wstring className = ReadClassName(window, kNameBufferSize);
  const std::wstring title = ReadTitle(window, kNameBufferSize);
  // Both sides are lowered, so letter case in the class name does not matter. A matching window
  // with an empty title still adds an entry.
  if (Lower(className) == Lower(walk.classToMatch)) walk.titles.push_back(title);
  return TRUE;
}

bool ChooseRoom(RoomState& state, std::wstring_view chooserText, HWND signatureBuffer) {
  // The room stays chosen and attached even when the post below fails.
  state.RoomTitle = std::wstring(chooserText);
  state.RoomAttached = true;
  return PostToRoom(state, chooserText, ComposeSignature(signatureBuffer));
}

std::wstring GetWindowClassName(HWND window) { return ReadClassName(window, 256); }

std::wstring GetWindowTitle(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One place more for the null that GetWindowTextW writes. The resize then cuts to the count
  // really copied, which can differ from the length asked for if the title changed in between.
  std::wstring title(length + 1, L'\0');
  title.resize(GetWindowTextW(window, title.data(), length + 1));
  return title;
}

FoundRoom FindRoomByTitleSuffix(bool voiceRooms) {
  // Kept between calls and shared by both kinds of room.
  static HWND remembered = nullptr;
  SuffixWalk walk{voiceRooms ? kVoiceRoomSuffix : kTextGroupSuffix, nullptr};
  EnumWindows(&RememberTitleWithSuffix, reinterpret_cast<LPARAM>(&walk));
  if (walk.found) remembered = walk.found;
  return FoundRoom{remembered, remembered ? GetWindowClassName(remembered) : std::wstring()};
}

}  // namespace bridge
