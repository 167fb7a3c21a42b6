#pragma once
// The free composer of the bot tab: a rich-text box the user writes a post in, sent with Enter or the
// "send" button, and the emoticon codes the tab's buttons put at its caret.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/RichTextBox.h"

namespace support {
class FreeComposerControls;
}

namespace posting {

class FreeComposer {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    tovimo::ui::Rect boxBounds;
    tovimo::ui::Rect buttonBounds;
    // Delivers the box's RTF to the attached room; false when it could not be delivered.
    std::function<bool(const std::string& rtf)> deliver;
  };

  FreeComposer() = default;
  FreeComposer(const FreeComposer&) = delete;
  FreeComposer& operator=(const FreeComposer&) = delete;
  ~FreeComposer();

  bool Create(const CreateArgs& args);

  // Posts the box's whole RTF; the box is emptied once the post was delivered, and keeps the text otherwise.
  void Send();
  // Writes the emoticon code of the bot tab's button with this index at the caret, replacing the selection;
  // indexes that have no composer emoticon change nothing.
  void InsertEmoticon(int buttonIndex);
  // Shows or hides the box together with its send button.
  void Show(bool shown);
  // Colours the box's first characters; text typed later takes the colour at the caret.
  void ColourFirstCharacters(int count, COLORREF colour);

 private:
  friend class ::support::FreeComposerControls;

  tovimo::ui::RichTextBox QuickSendBox;
  tovimo::ui::Button QuickSendButton;

  static LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

  std::function<bool(const std::string& rtf)> deliver_;
  bool subclassed_ = false;
};

}  // namespace posting
