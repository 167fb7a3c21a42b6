// A text box's key handler and a list box's scroll handler see the user's keys and scrolling through the
// windows' own messages, and nothing that code does.
#include "UiFixture.h"
#include "ui/ListBox.h"
#include "ui/MessageLoop.h"
#include "ui/TextBox.h"

using namespace tovimo::ui;

namespace {

// A key press as the message loop delivers it: the key-down, then the character it translates to.
void PressKey(HWND hwnd, UINT key) {
  PostMessageW(hwnd, WM_KEYDOWN, key, 1);
  PumpPendingMessages();
}

class KeyDownTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(box.Create({.parent = parent(), .bounds = {0, 0, 200, 80}, .text = L"ab", .multiLine = true}));
    box.Select(2, 0);
  }
  TextBox box;
  std::vector<UINT> keys;
};

TEST_F(KeyDownTest, ASwallowedEnterRunsTheHandlerOnceAndTypesNothing) {
  int changes = 0;
  box.onTextChanged = [&] { ++changes; };
  box.onKeyDown = [&](UINT key) {
    keys.push_back(key);
    return key == VK_RETURN;
  };
  PressKey(box.hwnd(), VK_RETURN);
  EXPECT_EQ(keys, std::vector<UINT>{VK_RETURN});
  EXPECT_EQ(box.Text(), L"ab");
  EXPECT_EQ(changes, 0);
  // A key the handler lets through types as usual.
  PressKey(box.hwnd(), 'C');
  EXPECT_EQ(keys, (std::vector<UINT>{VK_RETURN, 'C'}));
  EXPECT_EQ(box.Text().size(), 3u);
  EXPECT_EQ(changes, 1);
}

TEST_F(KeyDownTest, KeysReachTheBoxWhenNoHandlerOrAFailingHandlerTakesThem) {
  PressKey(box.hwnd(), VK_RETURN);
  EXPECT_EQ(box.Text(), L"ab\r\n");
  box.onKeyDown = [&](UINT key) -> bool {
    keys.push_back(key);
    throw 1;
  };
  PressKey(box.hwnd(), VK_RETURN);
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(box.Text(), L"ab\r\n\r\n");
}

TEST_F(KeyDownTest, WritingTheTextRunsNoKeyHandler) {
  box.onKeyDown = [&](UINT key) {
    keys.push_back(key);
    return true;
  };
  box.SetText(L"written\r\n");
  EXPECT_TRUE(keys.empty());
}

class ScrollTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(list.Create({.parent = parent(), .bounds = {0, 0, 150, 60}}));
    for (int i = 0; i < 40; ++i) list.AddItem(std::to_wstring(i));
    list.onScroll = [this] { tops.push_back(list.TopIndex()); };
  }
  ListBox list;
  std::vector<int> tops;
};

TEST_F(ScrollTest, TheUsersScrollingRunsTheHandlerOnceForEachMoveOfTheTopRow) {
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
  };
  const Case cases[] = {
      {"scroll bar line down", WM_VSCROLL, SB_LINEDOWN},
      {"scroll bar page down", WM_VSCROLL, SB_PAGEDOWN},
      {"wheel down", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))},
      {"scroll bar to the end", WM_VSCROLL, SB_BOTTOM},
  };
  for (const Case& c : cases) {
    const int before = list.TopIndex();
    tops.clear();
    SendMessageW(list.hwnd(), c.msg, c.wParam, 0);
    ASSERT_GT(list.TopIndex(), before) << c.name;
    EXPECT_EQ(tops, std::vector<int>{list.TopIndex()}) << c.name;
  }
  // At the bottom, scrolling further moves nothing and runs nothing.
  tops.clear();
  SendMessageW(list.hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_TRUE(tops.empty());
}

TEST_F(ScrollTest, MovesMadeFromCodeRunNothing) {
  list.SetTopIndex(10);
  list.SetSelectedIndex(0);
  list.SetSelectedIndex(39);
  list.RemoveItem(0);
  EXPECT_NE(list.TopIndex(), 0);
  EXPECT_TRUE(tops.empty());
}

}  // namespace
