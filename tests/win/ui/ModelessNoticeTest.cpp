// A notice shown without waiting: it is there when Show returns, keeps the text it came with, and each way a
// person closes a box closes it.
#include <windows.h>

#include <string>

#include "UiFixture.h"
#include "ui/ApplicationTitle.h"
#include "ui/ModelessNotice.h"
#include "ui/UiTexts.h"

namespace {

using ModelessNoticeTest = UiFixture;

// The buffer holds 255 characters and a terminator, so a longer text comes back cut. It starts
// zeroed, so a failed read gives an empty string.
std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// Handles what is already queued and returns without waiting. There is no IsDialogMessage call
// here, so Enter and Escape close the notice only if the windows or hooks reached by plain
// dispatch act on them.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

TEST_F(ModelessNoticeTest, ShowsBesideItsOwnerAndKeepsItsFirstText) {
  tovimo::ui::ModelessNotice notice;
  notice.Show(parent(), L"الأول");
  HWND shown = notice.hwnd();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_EQ(TextOf(shown), tovimo::ui::kApplicationTitle);
  EXPECT_EQ(TextOf(GetDlgItem(shown, 0xFFFF)), L"الأول");
  EXPECT_EQ(TextOf(GetDlgItem(shown, IDOK)), tovimo::ui::kNoticeOkCaption);
  EXPECT_EQ(GetWindow(shown, GW_OWNER), parent());
  EXPECT_TRUE(IsWindowEnabled(parent()));
  // A second Show while the notice is open neither opens another window nor replaces the text: the
  // handle and the first wording both stay.
  notice.Show(parent(), L"الثاني");
  EXPECT_EQ(notice.hwnd(), shown);
  EXPECT_EQ(TextOf(GetDlgItem(shown, 0xFFFF)), L"الأول");
}

TEST_F(ModelessNoticeTest, OkEnterEscapeAndTheCloseBoxCloseIt) {
  tovimo::ui::ModelessNotice notice;
  const struct {
    const char* way;
    void (*close)(HWND notice);
  } ways[] = {
      {"OK", [](HWND n) { SendMessageW(GetDlgItem(n, IDOK), BM_CLICK, 0, 0); }},
      {"Enter", [](HWND n) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); (void)n; }},
      {"Escape", [](HWND n) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); (void)n; }},
      {"close box", [](HWND n) { SendMessageW(n, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  // One notice object serves all four passes, so each pass after the first also checks that Show
  // works again after a close.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    notice.Show(parent(), L"نص");
    HWND shown = notice.hwnd();
    ASSERT_NE(shown, nullptr);
    // The two key cases post to whatever has the focus, so they reach the notice only if Show has
    // put the focus on its OK button.
    EXPECT_EQ(GetFocus(), GetDlgItem(shown, IDOK));
    way.close(shown);
    // The posted keys are handled only here; the sent click and SC_CLOSE have already run by now.
    Pump();
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_EQ(notice.hwnd(), nullptr);
  }
}

TEST_F(ModelessNoticeTest, GoesWithItsOwner) {
  tovimo::ui::ModelessNotice notice;
  notice.Show(parent(), L"نص");
  HWND shown = notice.hwnd();
  // Windows destroys owned windows along with their owner, so the notice must drop its handle
  // without any call on the object itself.
  DestroyWindow(parent());
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(notice.hwnd(), nullptr);
}

}  // namespace
