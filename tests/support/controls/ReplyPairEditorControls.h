#pragma once
// A reply pair editor's controls as the tests reach them; the editor keeps them from every other part.
#include "bot/ReplyPairEditor.h"

namespace support {

class ReplyPairEditorControls {
 public:
  explicit ReplyPairEditorControls(bot::ReplyPairEditor& e)
      : Words(e.Words), Answers(e.Answers), WordBox(e.WordBox), AnswerBox(e.AnswerBox), AddButton(e.AddButton),
        DeleteButton(e.DeleteButton) {}

  tovimo::ui::ListBox &Words, &Answers;
  tovimo::ui::TextBox &WordBox, &AnswerBox;
  tovimo::ui::Button &AddButton, &DeleteButton;
};

}  // namespace support
