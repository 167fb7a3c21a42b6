// The clipboard as the room bot asks it: who set it, and its text, whose owner not answering never holds the reader
// up.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>

#include "bridge/client/ClipboardOwner.h"

namespace {

HANDLE TextBlock(const wchar_t* text) {
  const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), text, bytes);
  GlobalUnlock(block);
  return block;
}

// Puts text on the clipboard as window's (nothing: rendered only when asked).
void SetClipboardAs(HWND window, const wchar_t* text) {
  ASSERT_TRUE(OpenClipboard(window));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, text ? TextBlock(text) : nullptr);
  CloseClipboard();
}

HWND MakeWindow() { return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr); }

// A window of a thread of its own that takes the clipboard with a text it renders only when asked, then holds its
// thread still until released: it does not answer.
class StillOwner {
 public:
  StillOwner() : released_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, ready] {
      window_ = MakeWindow();
      SetClipboardAs(window_, nullptr);
      SetEvent(ready);
      WaitForSingleObject(released_, INFINITE);
      DestroyWindow(window_);
    });
    WaitForSingleObject(ready, INFINITE);
    CloseHandle(ready);
  }
  ~StillOwner() {
    SetEvent(released_);
    thread_.join();
    CloseHandle(released_);
  }
  StillOwner(const StillOwner&) = delete;
  StillOwner& operator=(const StillOwner&) = delete;

 private:
  HANDLE released_;
  HWND window_ = nullptr;
  std::thread thread_;
};

TEST(ClipboardOwnerTest, TheOwnersProcessAndTheTextAreRead) {
  const HWND window = MakeWindow();
  SetClipboardAs(window, L"held");
  EXPECT_TRUE(bridge::ClipboardOwnedByProcessOf(window));
  EXPECT_FALSE(bridge::ClipboardOwnedByProcessOf(nullptr));
  EXPECT_EQ(bridge::ReadClipboardText(), std::optional<std::wstring>(L"held"));
  DestroyWindow(window);
}

TEST(ClipboardOwnerTest, AnOwnerThatDoesNotAnswerLeavesItsTextUnreadAtOnce) {
  const StillOwner owner;
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(bridge::ReadClipboardText(), std::nullopt);
  // Asked for the text, the system would wait up to 30 s for the owner to render it.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
}

}  // namespace
