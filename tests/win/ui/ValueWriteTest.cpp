// A value written from code runs the handler the user's action would run: once, synchronously, with the new
// value already in place; an unchanged value runs nothing; the native notification adds no second run.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "UiFixture.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/ComboBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/ListView.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/Slider.h"
#include "ui/SpinBox.h"
#include "ui/Tab.h"
#include "ui/TextBox.h"
#include "ui/TreeView.h"

using namespace tovimo::ui;

namespace {

// What one table row hands to the tests: a live control, two ways to write to it, and what its
// handler saw. The handlers and writers hold references to this object, so it must not be copied
// or moved once it is filled.
struct Probe {
  // The pointer to void keeps the right deleter for any control type. Being declared first, it is
  // destroyed last, after the writers that refer to the control.
  std::shared_ptr<void> control;
  std::function<void()> writeNew;
  std::function<void()> writeSame;
  int calls = 0;
  // Set inside the handler, so it tells whether the new value could already be read when the
  // handler ran, not merely afterwards.
  bool sawNewValue = false;
};

// A row of the table: make creates the control under the parent, prepares it, and fills the probe.
struct WriteCase {
  const char* name;
  std::function<void(HWND parent, Probe& probe)> make;
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failing case
// would show raw bytes instead of its name.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// The test form stays hidden, so a page's own visibility is read from its style.
bool Shown(const Control& c) { return (GetWindowLongPtrW(c.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }

// The probe shares ownership, so the returned reference stays valid after this function and the
// row's make have returned. It holds one control, and a second call on the same probe would
// release the first.
template <class T>
T& Own(Probe& probe) {
  auto control = std::make_shared<T>();
  probe.control = control;
  return *control;
}

// Each row fills its control before attaching the handler, so the preparation is not counted. The
// value in writeNew must differ from the state left by the preparation, and writeSame must repeat
// writeNew exactly. A row for a further control needs the same shape.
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
       // One entry is the beginning of another, so the selected text must be the whole of
       // "twofold", not just something that starts alike.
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
       // Writing index 0 counts as a change because the filled box has nothing selected yet.
       p.writeNew = [&] { box.SetSelectedIndex(0); };
       p.writeSame = [&] { box.SetSelectedIndex(0); };
     }},
    {"ComboBoxTextSelectsWholeEntry",
     [](HWND parent, Probe& p) {
       auto& box = Own<ComboBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       // "two words" stands first and begins with "two", so a search by prefix would stop at index
       // 0. Only a match of the whole entry gives the expected 1.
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
       // Free text must not count as a selection. One stray call would bring the count to 101 in
       // place of 1, and would also show up when the same text is written again.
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
    {"CheckBox",
     [](HWND parent, Probe& p) {
       auto& box = Own<CheckBox>(p);
       box.Create({.parent = parent, .bounds = {0, 0, 100, 24}});
       box.onClick = [&] { ++p.calls; p.sawNewValue = box.Checked(); };
       p.writeNew = [&] { box.SetChecked(true); };
       p.writeSame = [&] { box.SetChecked(true); };
     }},
    {"OptionGroup",
     [](HWND parent, Probe& p) {
       auto& group = Own<OptionGroup>(p);
       group.Add({.parent = parent, .bounds = {0, 0, 100, 24}});
       group.Add({.parent = parent, .bounds = {0, 30, 100, 24}});
       // The handler must see the finished switch: option 1 reported and on, and option 0 off.
       group.onClick = [&](int index) { ++p.calls; p.sawNewValue = index == 1 && group.Value(1) && !group.Value(0); };
       p.writeNew = [&] { group.SetValue(1, true); };
       p.writeSame = [&] { group.SetValue(1, true); };
     }},
    {"Slider",
     [](HWND parent, Probe& p) {
       auto& slider = Own<Slider>(p);
       slider.Create({.parent = parent, .bounds = {0, 0, 150, 30}, .min = 0, .max = 20});
       slider.onValueChanged = [&] { ++p.calls; p.sawNewValue = slider.Value() == 7; };
       p.writeNew = [&] { slider.SetValue(7); };
       p.writeSame = [&] { slider.SetValue(7); };
     }},
    {"SpinBox",
     [](HWND parent, Probe& p) {
       auto& spin = Own<SpinBox>(p);
       // The starting value of 5 is given at creation, before the handler exists, so only the move
       // to 30 is counted.
       spin.Create({.parent = parent, .bounds = {0, 0, 80, 24}, .min = 0, .max = 60, .value = 5});
       spin.onValueChanged = [&] { ++p.calls; p.sawNewValue = spin.Value() == 30; };
       p.writeNew = [&] { spin.SetValue(30); };
       p.writeSame = [&] { spin.SetValue(30); };
     }},
    {"ListView",
     [](HWND parent, Probe& p) {
       auto& view = Own<ListView>(p);
       view.Create({.parent = parent, .bounds = {0, 0, 200, 150}});
       view.AddColumn(L"name", 100);
       view.AddRow({L"first"});
       view.AddRow({L"second"});
       view.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = view.SelectedIndex() == 1; };
       p.writeNew = [&] { view.SetSelectedIndex(1); };
       p.writeSame = [&] { view.SetSelectedIndex(1); };
     }},
    {"TreeView",
     [](HWND parent, Probe& p) {
       auto& tree = Own<TreeView>(p);
       tree.Create({.parent = parent, .bounds = {0, 0, 200, 150}});
       tree.AddRoot(L"r", L"root");
       // The root is never expanded here, so the write has to select a child of a node that code
       // has left closed.
       tree.AddChild(L"r", L"c", L"child");
       tree.onSelectionChanged = [&] { ++p.calls; p.sawNewValue = tree.SelectedKey() == L"c"; };
       p.writeNew = [&] { tree.SetSelectedKey(L"c"); };
       p.writeSame = [&] { tree.SetSelectedKey(L"c"); };
     }},
    {"Tab",
     [](HWND parent, Probe& p) {
       auto& tab = Own<Tab>(p);
       tab.Create({.parent = parent, .bounds = {0, 0, 300, 200}});
       tab.AddPage(L"one");
       tab.AddPage(L"two");
       tab.onSelectionChanged = [&] {
         ++p.calls;
         // Both pages must already have been swapped when the handler runs, so it may work on the
         // new page at once.
         p.sawNewValue = tab.SelectedIndex() == 1 && Shown(tab.Page(1)) && !Shown(tab.Page(0));
       };
       p.writeNew = [&] { tab.SetSelectedIndex(1); };
       p.writeSame = [&] { tab.SetSelectedIndex(1); };
     }},
    {"ColorSwatch",
     [](HWND parent, Probe& p) {
       auto& swatch = Own<ColorSwatch>(p);
       swatch.Create({.parent = parent, .bounds = {0, 0, 20, 20}, .color = 0x0000FF});
       // A COLORREF keeps red in its low byte, so this goes from red to blue.
       swatch.onColorChanged = [&] { ++p.calls; p.sawNewValue = swatch.Color() == 0xFF0000; };
       p.writeNew = [&] { swatch.SetColor(0xFF0000); };
       p.writeSame = [&] { swatch.SetColor(0xFF0000); };
     }},
};

// Joins the hidden form from the fixture with a table row as the parameter, so every test below
// runs once for each row.
class ValueWriteTest : public UiFixture, public ::testing::WithParamInterface<WriteCase> {};

// No messages are handled between the write and the checks, so a handler run that was merely
// posted would leave the count at 0. A native notification handled as a second change would make
// it 2.
TEST_P(ValueWriteTest, NewValueRunsHandlerOnceWithValueInPlace) {
  // The probe is local to the test, so its control is released before the fixture's form, which is
  // the control's parent.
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
  // The first write only brings the control to the value; its handler run is cleared here so that
  // the second write is judged alone.
  probe.calls = 0;
  probe.writeSame();
  EXPECT_EQ(probe.calls, 0);
}

// The row's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, ValueWriteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
