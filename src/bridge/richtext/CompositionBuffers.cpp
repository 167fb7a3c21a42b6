/*
 * Creates the hidden boxes in which posts are composed.
 */
#include "bridge/richtext/CompositionBuffers.h"

namespace bridge {

bool CompositionBuffers::Create(HWND mainWindow) {
  tovimo::ui::RichTextBox::CreateArgs args;
  args.parent = mainWindow;
  args.bounds = {0, 0, 200, 100};
  args.visible = false;
  // Create stands before && below, so one failure does not keep the later boxes from being
  // created.
  bool created = true;
  for (tovimo::ui::RichTextBox* box :
       {&PostBuffer, &SuraPieceBuffer, &VerseNumberPieceBuffer, &VerseTextPieceBuffer, &NoticeBuffer})
    created = box->Create(args) && created;
  return created;
}

}  // namespace bridge
