#pragma once
// The announcements page editor's controls as the tests reach them; the editor keeps them from every other part.
#include <array>

#include "bot/SavedTextEditor.h"

namespace support {

class SavedTextEditorControls {
 public:
  explicit SavedTextEditorControls(bot::SavedTextEditor& e)
      : Announcements1Enabled(e.Announcements1Enabled), Announcements1Interval(e.Announcements1Interval),
        SavedCategoryChooser(e.SavedCategoryChooser), categoryButtons(e.categoryButtons),
        SavedTextList(e.SavedTextList), SavedTextBox(e.SavedTextBox), AddSavedTextButton(e.AddSavedTextButton),
        sendButton(e.sendButton) {}

  tovimo::ui::CheckBox& Announcements1Enabled;
  tovimo::ui::TextBox& Announcements1Interval;
  tovimo::ui::ComboBox& SavedCategoryChooser;
  std::array<tovimo::ui::Button, 3>& categoryButtons;
  tovimo::ui::ListBox& SavedTextList;
  tovimo::ui::RichTextBox& SavedTextBox;
  tovimo::ui::Button &AddSavedTextButton, &sendButton;
};

}  // namespace support
