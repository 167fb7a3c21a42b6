/*
 * Fits a combo box to the shared item list by giving it the box's message numbers, and adds the
 * text field. SetText prefers selecting a matching item and falls back to free text in an editable
 * box. Writes from code run under a WriteScope, which keeps OnCommand from running handlers for
 * them; SetText then runs the text handler itself.
 */
#include "ui/ComboBox.h"

#include "ui/Handler.h"

namespace tovimo::ui {
namespace {

constexpr ItemList::Messages kComboMessages{.add = CB_ADDSTRING,
                                            .insert = CB_INSERTSTRING,
                                            .remove = CB_DELETESTRING,
                                            .count = CB_GETCOUNT,
                                            .textLength = CB_GETLBTEXTLEN,
                                            .text = CB_GETLBTEXT,
                                            .selected = CB_GETCURSEL,
                                            .select = CB_SETCURSEL,
                                            .selectionEvent = "combo box selection"};

}  // namespace

ComboBox::ComboBox() : ItemList(kComboMessages) {}

bool ComboBox::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | args.style;
  style |= args.editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
  if (args.sorted) style |= CBS_SORT;
  editable_ = args.editable;
  Rect bounds = args.bounds;
  // A combo box's creation height includes its drop-down list: a 24 high box with a dropHeight of
  // 200 is created 224 high.
  bounds.height += args.dropHeight;
  return CreateWindowFor({L"COMBOBOX", style, 0, args.parent, bounds, std::wstring()});
}

void ComboBox::Clear() {
  if (!hwnd_) return;
  WriteScope quiet(*this);
  SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
}

std::wstring ComboBox::Text() const { return WindowText(); }

// Compares here because CB_FINDSTRINGEXACT ignores case; the first of several equal items wins,
// and -1 means none.
int ComboBox::FindExact(const std::wstring& text) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (Item(i) == text) return i;
  return -1;
}

void ComboBox::SetText(const std::wstring& text) {
  if (!hwnd_) return;
  int index = FindExact(text);
  if (index >= 0) {
    SetSelectedIndex(index);
    return;
  }
  if (!editable_ || text == Text()) return;
  {
    WriteScope quiet(*this);
    // The selection is cleared first because that also empties the edit field; in the other order
    // the new text would be lost.
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextW(hwnd_, text.c_str());
  }
  // Run after the scope has ended, so the handler's own changes are not taken for part of this
  // write.
  RunHandler({"combo box text change", hwnd_}, onTextChanged);
}

// The box notifies a choice in its list before an editable box's field shows the item; the handler reads the
// field, so the field takes the chosen item first.
void ComboBox::ShowChosenItem() {
  const int index = SelectedIndex();
  // A list-only box has no edit field to bring up to date, and index -1 means nothing is chosen.
  if (!editable_ || index < 0 || Item(index) == WindowText()) return;
  WriteScope quiet(*this);
  // Selecting the same index again makes the box copy the item into its edit field.
  SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool ComboBox::OnCommand(WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      if (Writing()) return true;
      ShowChosenItem();
      RunHandler({"combo box selection", hwnd_}, onSelectionChanged);
      return true;
    case CBN_EDITCHANGE:
      // A change notified while SetText writes is skipped here, since SetText runs the handler
      // once itself.
      if (!Writing()) RunHandler({"combo box text change", hwnd_}, onTextChanged);
      return true;
    default:
      return false;
  }
}

}  // namespace tovimo::ui
