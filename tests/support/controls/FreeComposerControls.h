#pragma once
// The free composer's controls as the tests reach them; the composer keeps them from every other part.
#include "posting/composer/FreeComposer.h"

namespace support {

class FreeComposerControls {
 public:
  explicit FreeComposerControls(posting::FreeComposer& c)
      : QuickSendBox(c.QuickSendBox), QuickSendButton(c.QuickSendButton) {}

  tovimo::ui::RichTextBox& QuickSendBox;
  tovimo::ui::Button& QuickSendButton;
};

}  // namespace support
