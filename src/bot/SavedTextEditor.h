#pragma once
// The announcements page: saved texts by category (Tb7, TB5), the editor of the chosen text with its
// whole-text formatting and emoticon buttons, the category buttons, and the first announcement rotation's
// switch and period.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/CannedTextStore.h"
#include "ui/CheckBox.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/ComboBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/Slider.h"
#include "ui/SpinBox.h"
#include "ui/TextBox.h"

namespace support {
class SavedTextEditorControls;
}

namespace bot {

class BotPanel;

class SavedTextEditor {
 public:
  void Create(HWND page, int width, int height);
  void Connect(db::Connection& connection, db::Recordset& recordset);

  void ReloadSavedCategories();
  void ReloadSavedTexts();
  void ChooseSavedCategory();
  void ShowSavedText();
  // Loads one saved text into the editor by its id, as the second announcement rotation does.
  void LoadSavedText(std::int64_t id);
  void AddSavedText();
  void DeleteSavedText();
  void UpdateSavedText();
  void ToggleSavedTextBold();
  void ToggleSavedTextUnderline();
  void ToggleSavedTextItalic();
  void ChooseSavedTextColour();
  void SizeSavedText();
  void SetAnnouncements1Interval();
  void InsertEmoticon(int index);
  // The category buttons: CannedTextCommand 0, 1 and 12.
  void AddSavedCategory();
  void DeleteSavedCategory();
  void RenameSavedCategory();

  // The category names also go to the second announcement rotation's chooser, when it is set.
  std::function<void(const std::vector<std::wstring>& names)> fillAnnouncements2Categories;
  // The send button and emoticon buttons are indexes of the bot panel's BotButtons, whose one handler runs them.
  std::function<void(int index)> botButtonClick;

 private:
  friend class ::support::SavedTextEditorControls;
  friend class BotPanel;

  tovimo::ui::CheckBox Announcements1Enabled;
  tovimo::ui::Slider Announcements1Slider;
  tovimo::ui::TextBox Announcements1Interval;
  tovimo::ui::ComboBox SavedCategoryChooser;
  tovimo::ui::Label SavedCategoryId;
  std::array<tovimo::ui::Button, 3> categoryButtons;  // CannedTextCommand 0, 1, 12
  tovimo::ui::ListBox SavedTextList, SavedTextIds;
  tovimo::ui::RichTextBox SavedTextBox;
  tovimo::ui::CheckBox SavedTextBold, SavedTextUnderline;
  tovimo::ui::CheckBox SavedTextItalic;
  tovimo::ui::ColorSwatch SavedTextColour;
  tovimo::ui::SpinBox SavedTextSizeSpin;
  tovimo::ui::Button AddSavedTextButton, DeleteSavedTextButton, UpdateSavedTextButton;
  tovimo::ui::Button sendButton;                       // BotButtons 24
  std::array<tovimo::ui::Button, 15> emoticonButtons;  // BotButtons 17, 18, 28 to 40

  void WholeText();
  void Stored(bool stored);
  // Tells that a category's add, rename or delete was not stored; the chooser keeps its text.
  void CategoryNotStored();

  db::Connection* connection_ = nullptr;
  db::Recordset* recordset_ = nullptr;
  std::vector<std::int64_t> ids_;
  std::vector<TextRow> categories_;
};

}  // namespace bot
