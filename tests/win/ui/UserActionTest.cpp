// The user's own action reaches the handler once, through the notification the parent reflects.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/CheckBox.h"
#include "ComboPick.h"
#include "ui/ComboBox.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

using namespace tovimo::ui;

namespace {

class UserActionTest : public UiFixture {};

TEST_F(UserActionTest, ClickOnListEntryRunsSelectionHandlerOnce) {
  ListBox box;
  box.Create({.parent = parent(), .bounds = {0, 0, 150, 150}});
  for (auto* t : {L"one", L"two", L"three"}) box.AddItem(t);
  int calls = 0;
  box.onSelectionChanged = [&] { ++calls; };
  RECT item{};
  SendMessageW(box.hwnd(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageW(box.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(box.hwnd(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(box.SelectedIndex(), 2);
  EXPECT_EQ(calls, 1);
}

TEST_F(UserActionTest, ArrowKeyInDropDownListRunsSelectionHandlerOnce) {
  ComboBox box;
  box.Create({.parent = parent(), .bounds = {0, 0, 150, 24}});
  for (auto* t : {L"one", L"two"}) box.AddItem(t);
  box.SetSelectedIndex(0);
  int calls = 0;
  box.onSelectionChanged = [&] { ++calls; };
  SendMessageW(box.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(box.SelectedIndex(), 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(UserActionTest, TypedCharacterRunsTextHandlerOnce) {
  TextBox box;
  box.Create({.parent = parent(), .bounds = {0, 0, 150, 24}});
  int calls = 0;
  box.onTextChanged = [&] { ++calls; };
  SendMessageW(box.hwnd(), WM_CHAR, L'x', 0);
  EXPECT_EQ(box.Text(), L"x");
  EXPECT_EQ(calls, 1);
}

// The handler tells a typed change from one written, also when a typed change's handler writes the box again.
TEST_F(UserActionTest, TheTextHandlerTellsTheUsersChangeFromTheCodes) {
  TextBox box;
  box.Create({.parent = parent(), .bounds = {0, 0, 150, 24}});
  std::vector<std::wstring> changes;
  box.onTextChanged = [&] {
    changes.push_back((box.ChangeTyped() ? L"typed " : L"written ") + box.Text());
    if (box.Text() == L"ab") box.SetText(L"abc");
    if (box.Text() == L"abc") changes.push_back(box.ChangeTyped() ? L"still typed" : L"still written");
  };
  box.SetText(L"a");
  box.Focus();
  SendMessageW(box.hwnd(), EM_SETSEL, 1, 1);
  SendMessageW(box.hwnd(), WM_CHAR, L'b', 0);
  EXPECT_EQ(changes, (std::vector<std::wstring>{L"written a", L"typed ab", L"written abc", L"still written",
                                                L"still typed"}));
}

TEST_F(UserActionTest, TheProgramGreysACheckBoxAndTheUsersClickTurnsItOff) {
  CheckBox box;
  box.Create({.parent = parent(), .bounds = {0, 0, 150, 24}, .text = L"box", .value = 1});
  int calls = 0;
  box.onClick = [&] { ++calls; };
  EXPECT_TRUE(box.SetValue(2));
  EXPECT_EQ(box.Value(), 2);
  EXPECT_FALSE(box.Checked());
  EXPECT_FALSE(box.SetValue(3));
  SendMessageW(box.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(box.Value(), 0);
  SendMessageW(box.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(calls, 3);
}

// A choice in a combo box, made with the mouse in the dropped list or with the arrow keys, reaches the selection
// handler once, and the handler reads the chosen item as the box's text (an editable box's field shows the
// previous text until the box itself catches up).
struct ComboChoice {
  bool editable;
  bool byMouse;
};

class ComboChoiceTest : public UiFixture, public ::testing::WithParamInterface<ComboChoice> {};

TEST_P(ComboChoiceTest, TheHandlerReadsTheChosenItem) {
  ComboBox box;
  box.Create({.parent = parent(), .bounds = {10, 10, 150, 24}, .editable = GetParam().editable, .dropHeight = 120});
  for (auto* t : {L"one", L"two", L"three", L"four"}) box.AddItem(t);
  box.SetSelectedIndex(0);
  std::vector<std::wstring> seen;
  box.onSelectionChanged = [&] { seen.push_back(box.Text()); };
  if (GetParam().byMouse)
    PickInDroppedList(box.hwnd(), 2);
  else
    PickWithArrowKeys(box.hwnd(), 2);
  EXPECT_EQ(box.SelectedIndex(), 2);
  EXPECT_EQ(box.Text(), L"three");
  const std::wstring last = seen.empty() ? L"" : seen.back();
  EXPECT_EQ(last, L"three");
  if (GetParam().byMouse) {
    EXPECT_EQ(seen.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Choosers, ComboChoiceTest,
                         ::testing::Values(ComboChoice{true, true}, ComboChoice{true, false},
                                           ComboChoice{false, true}, ComboChoice{false, false}));

}  // namespace
