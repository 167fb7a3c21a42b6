#include "posting/composer/FreeComposer.h"

#include <commctrl.h>

#include "log/Log.h"
#include "posting/composer/ComposerTexts.h"
#include "posting/composer/EmoticonCodes.h"
#include "ui/Subclass.h"

namespace posting {
namespace {

constexpr UINT_PTR kEnterSubclassId = 1;
constexpr WPARAM kEnterCharacter = 13;

}  // namespace

FreeComposer::~FreeComposer() {
  if (subclassed_ && QuickSendBox.hwnd()) tovimo::ui::Unsubclass(QuickSendBox.hwnd(), BoxProc, kEnterSubclassId);
}

bool FreeComposer::Create(const CreateArgs& args) {
  deliver_ = args.deliver;
  tovimo::ui::RichTextBox::CreateArgs box;
  box.parent = args.parent;
  box.bounds = args.boxBounds;
  box.rightToLeft = true;
  if (!QuickSendBox.Create(box)) return false;
  subclassed_ = tovimo::ui::Subclass(QuickSendBox.hwnd(), BoxProc, kEnterSubclassId, reinterpret_cast<DWORD_PTR>(this));
  if (!QuickSendButton.Create({args.parent, args.buttonBounds, kQuickSendCaption})) return false;
  QuickSendButton.onClick = [this] { Send(); };
  return subclassed_;
}

void FreeComposer::Send() {
  const std::string rtf = QuickSendBox.Rtf();
  // A post that did not reach a room leaves the user's text in place to send again.
  if (deliver_ && deliver_(rtf)) QuickSendBox.SetText(L"");
}

void FreeComposer::InsertEmoticon(int buttonIndex) {
  if (const auto code = ComposerEmoticon(buttonIndex)) QuickSendBox.SetSelText(std::wstring(*code));
}

void FreeComposer::Show(bool shown) {
  const int show = shown ? SW_SHOW : SW_HIDE;
  ShowWindow(QuickSendBox.hwnd(), show);
  ShowWindow(QuickSendButton.hwnd(), show);
}

void FreeComposer::ColourFirstCharacters(int count, COLORREF colour) {
  QuickSendBox.SetSelStart(0);
  QuickSendBox.SetSelLength(count);
  QuickSendBox.SetSelColor(colour);
}

LRESULT CALLBACK FreeComposer::BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  // Enter sends and is swallowed, so no line break enters the box, even when sending fails.
  if (msg == WM_CHAR && wParam == kEnterCharacter) {
    try {
      reinterpret_cast<FreeComposer*>(self)->Send();
    } catch (...) {
      tovimo::log::CaughtFailure("quick send by Enter");  // a window procedure: the failure ends here
    }
    return 0;
  }
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

}  // namespace posting
