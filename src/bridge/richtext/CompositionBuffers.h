#pragma once
// The main window's hidden scratch boxes in which posts are composed. Every send overwrites them.
#include <windows.h>

#include "ui/RichTextBox.h"

namespace bridge {

struct CompositionBuffers {
  tovimo::ui::RichTextBox PostBuffer;    // the whole post; its RTF goes to PostToRoom
  tovimo::ui::RichTextBox PieceBuffer1;  // pieces styled one by one, then appended to PostBuffer
  tovimo::ui::RichTextBox PieceBuffer2;
  tovimo::ui::RichTextBox PieceBuffer3;
  tovimo::ui::RichTextBox NoticeBuffer;  // the bot's welcome and debate notices

  // Creates the four boxes, hidden, as children of the main window.
  bool Create(HWND mainWindow);
};

}  // namespace bridge
