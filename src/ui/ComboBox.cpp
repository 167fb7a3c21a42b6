#include "ui/ComboBox.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool ComboBox::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | args.style;
  style |= args.editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
  if (args.sorted) style |= CBS_SORT;
  editable_ = args.editable;
  Rect bounds = args.bounds;
  bounds.height += args.dropHeight;
  return CreateWindowFor({L"COMBOBOX", style, 0, args.parent, bounds, std::wstring()});
}

int ComboBox::AddItem(const std::wstring& text, int index) {
  if (!hwnd_) return -1;
  if (index < 0) return static_cast<int>(SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  return static_cast<int>(SendMessageW(hwnd_, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str())));
}

void ComboBox::RemoveItem(int index) {
  if (hwnd_) SendMessageW(hwnd_, CB_DELETESTRING, index, 0);
}

void ComboBox::Clear() {
  if (!hwnd_) return;
  WriteScope quiet(*this);
  SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
}

int ComboBox::Count() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0)) : 0; }

std::wstring ComboBox::Item(int index) const {
  if (!hwnd_) return {};
  LRESULT length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = SendMessageW(hwnd_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return text;
}

int ComboBox::SelectedIndex() const {
  return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)) : -1;
}

void ComboBox::SetSelectedIndex(int index) {
  if (!hwnd_ || index < -1 || index >= Count() || index == SelectedIndex()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, CB_SETCURSEL, index, 0);
  }
  RunHandler({"combo box selection", hwnd_}, onSelectionChanged);
}

std::wstring ComboBox::Text() const { return WindowText(); }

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
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextW(hwnd_, text.c_str());
  }
  RunHandler({"combo box text change", hwnd_}, onTextChanged);
}

// The box notifies a choice in its list before an editable box's field shows the item; the handler reads the
// field, so the field takes the chosen item first.
void ComboBox::ShowChosenItem() {
  const int index = SelectedIndex();
  if (!editable_ || index < 0 || Item(index) == WindowText()) return;
  WriteScope quiet(*this);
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
      if (!Writing()) RunHandler({"combo box text change", hwnd_}, onTextChanged);
      return true;
    default:
      return false;
  }
}

}  // namespace tovimo::ui
