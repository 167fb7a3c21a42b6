#pragma once
// The welcome page editor's controls as the tests reach them; the editor keeps them from every other part.
#include "bot/GreetingEditor.h"

namespace support {

class GreetingEditorControls {
 public:
  explicit GreetingEditorControls(bot::GreetingEditor& e)
      : WelcomeEnabled(e.WelcomeEnabled), WelcomeKind(e.WelcomeKind), WelcomeTemplate(e.WelcomeTemplate),
        GreetingList(e.GreetingList), AddGreetingButton(e.AddGreetingButton) {}

  tovimo::ui::CheckBox& WelcomeEnabled;
  tovimo::ui::OptionGroup& WelcomeKind;
  tovimo::ui::RichTextBox& WelcomeTemplate;
  tovimo::ui::ListBox& GreetingList;
  tovimo::ui::Button& AddGreetingButton;
};

}  // namespace support
