// A value written from code runs the handler the user's action would run: once, synchronously, with the new
// value already in place; an unchanged value runs nothing; the native notification adds no second run.
#include <functional>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "ui/ComboBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/TextBox.h"

using namespace tovimo::ui;

namespace {

struct Probe {
  std::shared_ptr<void> control;
  std::function<void()> writeNew;
  std::function<void()> writeSame;
  int calls = 0;
  bool sawNewValue = false;
};

struct WriteCase {
  const char* name;
  std::function<void(HWND parent, Probe& probe)> make;
};

template <class T>
T& Own(Probe& probe) {
  auto control = std::make_shared<T>();
  probe.control = control;
  return *control;
}

const WriteCase kCases[] = {
    {"ListBoxIndex",
     [](HWND parent, Probe& p) {
       auto& box = Own<ListBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 100}});
       for (auto* t : {L"one", L"two", L"three"}) box.AddItem(t);
       box.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = box.SelectedIndex() == 1; };
       p.writeNew = [&] { box.SetSelectedIndex(1); };
       p.writeSame = [&] { box.SetSelectedIndex(1); };
     }},
    {"ListBoxText",
     [](HWND parent, Probe& p) {
       auto& box = Own<ListBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 100}});
       for (auto* t : {L"one", L"two", L"twofold"}) box.AddItem(t);
       box.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = box.Text() == L"twofold"; };
       p.writeNew = [&] { box.SetText(L"twofold"); };
       p.writeSame = [&] { box.SetText(L"twofold"); };
     }},
    {"ComboBoxIndex",
     [](HWND parent, Probe& p) {
       auto& box = Own<ComboBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       for (auto* t : {L"one", L"two"}) box.AddItem(t);
       box.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = box.SelectedIndex() == 0; };
       p.writeNew = [&] { box.SetSelectedIndex(0); };
       p.writeSame = [&] { box.SetSelectedIndex(0); };
     }},
    {"ComboBoxTextSelectsWholeEntry",
     [](HWND parent, Probe& p) {
       auto& box = Own<ComboBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       for (auto* t : {L"two words", L"two"}) box.AddItem(t);
       box.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = box.SelectedIndex() == 1; };
       p.writeNew = [&] { box.SetText(L"two"); };
       p.writeSame = [&] { box.SetText(L"two"); };
     }},
    {"EditableComboBoxFreeText",
     [](HWND parent, Probe& p) {
       auto& box = Own<ComboBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}, .editable = true});
       box.AddItem(L"listed");
       box.onTextChanged = [&] { ++p.calls; p.sawNewValue = box.Text() == L"typed"; };
       box.onSelectionChanged = [&] { p.calls += 100; };
       p.writeNew = [&] { box.SetText(L"typed"); };
       p.writeSame = [&] { box.SetText(L"typed"); };
     }},
    {"TextBox",
     [](HWND parent, Probe& p) {
       auto& box = Own<TextBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       box.onTextChanged = [&] { ++p.calls; p.sawNewValue = box.Text() == L"نص"; };
       p.writeNew = [&] { box.SetText(L"نص"); };
       p.writeSame = [&] { box.SetText(L"نص"); };
     }},
    {"Label",
     [](HWND parent, Probe& p) {
       auto& label = Own<Label>(p);
       label.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       label.onTextChanged = [&] { ++p.calls; p.sawNewValue = label.Text() == L"12:30"; };
       p.writeNew = [&] { label.SetText(L"12:30"); };
       p.writeSame = [&] { label.SetText(L"12:30"); };
     }},
    {"RichTextBox",
     [](HWND parent, Probe& p) {
       auto& box = Own<RichTextBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 100}});
       box.onTextChanged = [&] { ++p.calls; p.sawNewValue = box.Text() == L"line"; };
       p.writeNew = [&] { box.SetText(L"line"); };
       p.writeSame = [&] { box.SetText(L"line"); };
     }},
};

class ValueWriteTest : public UiFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ValueWriteTest, NewValueRunsHandlerOnceWithValueInPlace) {
  Probe probe;
  GetParam().make(parent(), probe);
  probe.writeNew();
  EXPECT_EQ(probe.calls, 1);
  EXPECT_TRUE(probe.sawNewValue);
}

TEST_P(ValueWriteTest, UnchangedValueRunsNothing) {
  Probe probe;
  GetParam().make(parent(), probe);
  probe.writeNew();
  probe.calls = 0;
  probe.writeSame();
  EXPECT_EQ(probe.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, ValueWriteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
