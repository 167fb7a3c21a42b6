/*
 * Keeps a tab control and its page forms in step by index, so tab i belongs to pages_[i]. A choice
 * by the user arrives as TCN_SELCHANGE, one from code through SetSelectedIndex; both show the page
 * before running the handler, which thus finds it visible.
 */
#include "ui/Tab.h"

#include <commctrl.h>

#include "ui/Handler.h"
#include "ui/Reflect.h"

namespace tovimo::ui {

bool Tab::Create(const CreateArgs& args) {
  if (!CreateWindowFor({WC_TABCONTROLW, WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | args.style,
                        WS_EX_CONTROLPARENT, args.parent, args.bounds, std::wstring()}))
    return false;
  ReflectChildrenOf(hwnd_);
  return true;
}

Rect Tab::PageBounds() const {
  RECT area{};
  GetClientRect(hwnd_, &area);
  // FALSE turns the client rectangle into the display area that the tabs leave free.
  TabCtrl_AdjustRect(hwnd_, FALSE, &area);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

Form& Tab::AddPage(const std::wstring& caption) {
  // The count before pages_ grows is the new tab's index: 2 when two pages exist.
  int index = Count();
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  // pszText points to writable characters, hence the copy.
  std::wstring text = caption;
  item.pszText = text.data();
  if (hwnd_) SendMessageW(hwnd_, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
  auto page = std::make_unique<Form>();
  Form::CreateArgs pageArgs;
  pageArgs.parent = hwnd_;
  // Measured after the insertion, so the new tab is taken into account.
  pageArgs.bounds = hwnd_ ? PageBounds() : Rect{};
  pageArgs.visible = index == SelectedIndex();
  page->Create(pageArgs);
  pages_.push_back(std::move(page));
  return *pages_.back();
}

int Tab::SelectedIndex() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0)) : -1; }

void Tab::SetSelectedIndex(int index) {
  if (!hwnd_ || index < 0 || index >= Count() || index == SelectedIndex()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TCM_SETCURSEL, index, 0);
  }
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page must be switched here.
  ShowSelectedPage();
  RunHandler({"tab selection", hwnd_}, onSelectionChanged);
}

void Tab::ShowSelectedPage() {
  int selected = SelectedIndex();
  for (int i = 0; i < Count(); ++i) pages_[i]->SetVisible(i == selected);
}

bool Tab::OnNotify(NMHDR* header, LRESULT*) {
  if (header->code != TCN_SELCHANGE) return false;
  ShowSelectedPage();
  if (!Writing()) RunHandler({"tab selection", hwnd_}, onSelectionChanged);
  return true;
}

}  // namespace tovimo::ui
