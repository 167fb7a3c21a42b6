#pragma once
// The main window's hidden scratch boxes in which posts are composed. Every send overwrites them.
#include <windows.h>

#include "ui/RichTextBox.h"

namespace bridge {

struct CompositionBuffers {
  tovimo::ui::RichTextBox PostBuffer;  // the whole post; its RTF goes to PostToRoom
  // A verse post's pieces, styled one by one, then appended to PostBuffer; the bot styles its replies in the
  // sura's box too.
  tovimo::ui::RichTextBox SuraPieceBuffer;
  tovimo::ui::RichTextBox VerseNumberPieceBuffer;
  tovimo::ui::RichTextBox VerseTextPieceBuffer;
  tovimo::ui::RichTextBox NoticeBuffer;  // the bot's welcome and debate notices

  // Creates the four boxes, hidden, as children of the main window.
  bool Create(HWND mainWindow);
};

}  // namespace bridge
