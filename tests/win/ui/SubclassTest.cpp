// Procedures chained onto a window: the order they run in, passing on, taking one off inside a message, the
// window's own procedure back when the last goes, and the control map forgetting a destroyed window.
#include "ui/Subclass.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Button.h"

namespace {

constexpr UINT kProbe = WM_APP + 1;

std::vector<std::string> calls;

// Records its id for kProbe, answers one more than the procedure after it; takes itself off on request.
LRESULT CALLBACK Recorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
  if (msg == kProbe) {
    calls.push_back(std::to_string(id) + (data ? "+" : ""));
    if (wParam == id) tovimo::ui::Unsubclass(hwnd, Recorder, id);
    return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam) + 1;
  }
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

// Destroys the window from inside kProbe, before passing the message on.
LRESULT CALLBACK DestroyOnProbe(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == kProbe) DestroyWindow(hwnd);
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

// Sends kProbe to the window again from inside its first kProbe.
LRESULT CALLBACK Reenter(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == kProbe && lParam == 0) {
    calls.push_back("outer");
    SendMessageW(hwnd, kProbe, 0, 1);
  }
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

class SubclassTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    calls.clear();
    ASSERT_TRUE(button.Create({.parent = parent(), .bounds = {0, 0, 80, 24}, .text = L"b"}));
  }
  LRESULT Probe(WPARAM remove = 0, LPARAM nested = 0) { return SendMessageW(button.hwnd(), kProbe, remove, nested); }

  tovimo::ui::Button button;
};

TEST_F(SubclassTest, TheNewestRunsFirstAndEachPassesOn) {
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 1, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 2, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 1, 7));  // the same link: only its data changes
  EXPECT_EQ(Probe(), 2);  // the button answers 0 to a message it does not know
  EXPECT_EQ(calls, (std::vector<std::string>{"2", "1+"}));
}

TEST_F(SubclassTest, AProcedureTakenOffInsideAMessageStillPassesItOnAndRunsNoMore) {
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 1, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 2, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 3, 0));
  EXPECT_EQ(Probe(2), 3);
  EXPECT_EQ(Probe(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"3", "2", "1", "3", "1"}));
  EXPECT_FALSE(tovimo::ui::Unsubclass(button.hwnd(), Recorder, 2));
}

TEST_F(SubclassTest, AMessageSentFromInsideAnotherRunsTheWholeChain) {
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 1, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Reenter, 9, 0));
  ASSERT_TRUE(tovimo::ui::Subclass(button.hwnd(), Recorder, 2, 0));
  EXPECT_EQ(Probe(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"2", "outer", "2", "1", "1"}));
}

TEST_F(SubclassTest, TheWindowsOwnProcedureComesBackWhenTheLastLinkGoes) {
  // A window of no control, which has no link of the layer's own.
  const HWND plain = CreateWindowExW(0, L"BUTTON", L"p", WS_CHILD, 0, 0, 10, 10, parent(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(plain);
  const auto procedure = [plain] { return GetWindowLongPtrW(plain, GWLP_WNDPROC); };
  const LONG_PTR before = procedure();
  ASSERT_TRUE(tovimo::ui::Subclass(plain, Recorder, 1, 0));
  EXPECT_NE(procedure(), before);
  EXPECT_EQ(SendMessageW(plain, kProbe, 1, 0), 1);  // takes itself off inside the message
  EXPECT_EQ(procedure(), before);
  EXPECT_EQ(SendMessageW(plain, kProbe, 0, 0), 0);
  DestroyWindow(plain);
}

TEST_F(SubclassTest, ADestroyedWindowNamesNoControlAndLeavesItsObjectWithoutAWindow) {
  const HWND hwnd = button.hwnd();
  ASSERT_TRUE(tovimo::ui::Subclass(hwnd, Recorder, 1, 0));
  EXPECT_EQ(tovimo::ui::Control::FromHwnd(hwnd), &button);
  DestroyWindow(hwnd);
  EXPECT_EQ(button.hwnd(), nullptr);
  EXPECT_EQ(tovimo::ui::Control::FromHwnd(hwnd), nullptr);
  EXPECT_FALSE(tovimo::ui::Unsubclass(hwnd, Recorder, 1));
}

TEST_F(SubclassTest, AWindowDestroyedInsideOneOfItsMessagesLeavesNoChainBehind) {
  const HWND hwnd = button.hwnd();
  ASSERT_TRUE(tovimo::ui::Subclass(hwnd, Recorder, 1, 0));  // never takes itself off
  ASSERT_TRUE(tovimo::ui::Subclass(hwnd, DestroyOnProbe, 2, 0));
  Probe();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(button.hwnd(), nullptr);
  EXPECT_FALSE(tovimo::ui::Unsubclass(hwnd, Recorder, 1));
}

}  // namespace
