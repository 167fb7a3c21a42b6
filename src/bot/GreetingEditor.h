#pragma once
// The welcome page's editor: the welcome template with its selection's bold, italic, underline, colour and
// size, the welcome kind, and the greetings kept in TB6 (GreetingList), loaded into the template by a click.
#include <cstdint>
#include <vector>

#include "bot/CannedTextStore.h"
#include "ui/CheckBox.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/Frame.h"
#include "ui/ListBox.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/SpinBox.h"

namespace support {
class GreetingEditorControls;
}

namespace bot {

class BotPanel;

class GreetingEditor {
 public:
  void Create(HWND page, int width, int height);
  void Connect(db::Connection& connection, db::Recordset& recordset);

  void ReloadGreetings();
  void ShowGreeting();
  // "اضافة", "تعديل", "حذف": a store that failed keeps the template; update and delete need a chosen greeting.
  void AddGreeting();
  void UpdateGreeting();
  void DeleteGreeting();
  void ToggleWelcomeBold();
  void ToggleWelcomeItalic();
  void ToggleWelcomeUnderline();
  void ChooseWelcomeColour();
  void SizeWelcomeSelection();

  bool WhisperKind() const { return WelcomeKind.Value(1); }

 private:
  friend class ::support::GreetingEditorControls;
  friend class BotPanel;

  tovimo::ui::CheckBox WelcomeEnabled;
  tovimo::ui::OptionGroup WelcomeKind;  // 0 WelcomePublic "عام", 1 WelcomeByWhisper "ويسبر"
  tovimo::ui::RichTextBox WelcomeTemplate;
  tovimo::ui::CheckBox WelcomeBold, WelcomeItalic, WelcomeUnderline;
  tovimo::ui::ColorSwatch WelcomeColour;
  tovimo::ui::SpinBox WelcomeSizeSpin;
  tovimo::ui::ListBox GreetingList, GreetingIds;
  tovimo::ui::Button AddGreetingButton, UpdateGreetingButton, DeleteGreetingButton;

  void Stored(bool stored);

  db::Connection* connection_ = nullptr;
  db::Recordset* recordset_ = nullptr;
  std::vector<std::int64_t> ids_;
  tovimo::ui::Frame kindFrame_;
};

}  // namespace bot
