/*
 * Edits a formatted welcome template and the greetings stored in the database. ReloadGreetings
 * fills the visible list, a hidden list and ids_ in one order, so a row number in the visible list
 * finds the greeting's id. Choosing a row loads its RTF into the template; adding, updating and
 * deleting hand their result to Stored, which reloads the lists and empties the template on
 * success. Create has to run first, and the database is not touched until Connect has been called.
 */
#include "bot/GreetingEditor.h"

#include "bot/BotTexts.h"
#include "db/FailureMessages.h"
#include "ui/Notice.h"

namespace bot {

namespace {
constexpr int kSizeStep = 2, kSmallestSize = 8, kLargestSize = 12, kDesignSize = 10;
constexpr COLORREF kWelcomeDesignColour = 0xFF00FF;
}  // namespace

// Right to left on the page: the switch and the kind at the top, the template beside the greetings.
void GreetingEditor::Create(HWND p, int width, int height) {
  const int right = width - 8;
  WelcomeEnabled.Create({p, {right - 160, 8, 160, 24}, kWelcomeText});
  kindFrame_.Create({p, {right - 360, 0, 190, 40}, kWelcomeKindFrame});
  // The order of adding gives each option its index: WhisperKind reads index 1, so swapping these
  // two lines would reverse its answer.
  WelcomeKind.Add({p, {right - 260, 16, 80, 20}, kWelcomePublicText});
  WelcomeKind.Add({p, {right - 350, 16, 80, 20}, kWelcomeByWhisperText});
  WelcomeKind.SetValue(0, true);

  // 16 covers both outer margins and 200 the list with its gap. At a width of 700 the template is
  // 484 wide and runs from 208 to 692, which is the right edge used above.
  const int templateWidth = width - 16 - 200;
  WelcomeTemplate.Create({.parent = p, .bounds = {208, 48, templateWidth, height - 100}});
  const int x = right - 120;
  WelcomeBold.Create({p, {right - 40, height - 44, 36, 24}, kBoldText});
  WelcomeItalic.Create({p, {right - 80, height - 44, 36, 24}, kItalicText});
  WelcomeUnderline.Create({p, {x, height - 44, 36, 24}, kUnderlineText});
  WelcomeColour.Create({p, {x - 36, height - 44, 28, 24}, kWelcomeDesignColour});
  WelcomeSizeSpin.Create({p, {x - 100, height - 44, 56, 24}, kSmallestSize, kLargestSize, kDesignSize, 0, kSizeStep});

  GreetingList.Create({p, {8, 48, 192, height - 100}});
  GreetingIds.Create({p, {0, 0, 10, 10}});
  // This list only mirrors the ids and the selected row; the database calls take their ids from
  // ids_.
  ShowWindow(GreetingIds.hwnd(), SW_HIDE);
  AddGreetingButton.Create({p, {8, height - 44, 60, 26}, kAddCaption});
  UpdateGreetingButton.Create({p, {74, height - 44, 60, 26}, kUpdateCaption});
  DeleteGreetingButton.Create({p, {140, height - 44, 60, 26}, kDeleteCaption});

  AddGreetingButton.onClick = [this] { AddGreeting(); };
  UpdateGreetingButton.onClick = [this] { UpdateGreeting(); };
  DeleteGreetingButton.onClick = [this] { DeleteGreeting(); };
  GreetingList.onSelectionChanged = [this] { ShowGreeting(); };
  WelcomeBold.onClick = [this] { ToggleWelcomeBold(); };
  WelcomeItalic.onClick = [this] { ToggleWelcomeItalic(); };
  WelcomeUnderline.onClick = [this] { ToggleWelcomeUnderline(); };
  WelcomeColour.onColorChanged = [this] { ChooseWelcomeColour(); };
  WelcomeSizeSpin.onValueChanged = [this] { SizeWelcomeSelection(); };
}

void GreetingEditor::Connect(db::Connection& connection, db::Recordset& recordset) {
  // Only the addresses are kept, so both objects must live as long as the editor uses them.
  connection_ = &connection;
  recordset_ = &recordset;
}

void GreetingEditor::ReloadGreetings() {
  GreetingList.Clear();
  GreetingIds.Clear();
  ids_.clear();
  // The lists are emptied before this test, so without a connection they show nothing rather than
  // old rows.
  if (!connection_) return;
  std::vector<TextRow> rows;
  LoadGreetings(*connection_, *recordset_, rows);
  tovimo::ui::Control::Filling greetings(GreetingList), ids(GreetingIds);
  for (const TextRow& row : rows) {
    GreetingList.AddItem(row.text);
    GreetingIds.AddItem(std::to_wstring(row.id));
    // Each row adds to all three in the same pass; skipping one of them would make later rows
    // point at another greeting's id.
    ids_.push_back(row.id);
  }
}

void GreetingEditor::ShowGreeting() {
  const int row = GreetingList.SelectedIndex();
  // Without a selection the row is negative, and it is tested before the cast because -1 as a
  // size_t would be a huge number.
  if (!connection_ || row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  GreetingIds.SetSelectedIndex(row);
  // When no RTF comes back the template keeps its present text.
  if (const auto rtf = GreetingRtf(*connection_, *recordset_, ids_[row])) WelcomeTemplate.SetRtf(*rtf);
}

// A store that failed is told, and the template keeps what the user wrote.
void GreetingEditor::Stored(bool stored) {
  if (!stored) {
    // connection_ is not null here: each caller tests it before it makes the store call.
    return tovimo::ui::ShowNotice(WelcomeTemplate.hwnd(), db::StoreFailedMessage(connection_->Error()).c_str());
  }
  // Adding or deleting can shift the rows, so the ids are read again before another row is used.
  ReloadGreetings();
  WelcomeTemplate.SetText(L"");
}

void GreetingEditor::AddGreeting() {
  // The bot:: prefix is needed: inside the class the bare name finds the member, which takes no
  // arguments and hides the store function.
  if (connection_) Stored(bot::AddGreeting(*connection_, WelcomeTemplate.Text(), WelcomeTemplate.Rtf()));
}

void GreetingEditor::UpdateGreeting() {
  const int row = GreetingList.SelectedIndex();
  if (!connection_ || row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  // The id comes from the chosen row, but text and RTF come from the template, so whatever stands
  // there replaces the greeting.
  Stored(bot::UpdateGreeting(*connection_, ids_[row], WelcomeTemplate.Text(), WelcomeTemplate.Rtf()));
}

void GreetingEditor::DeleteGreeting() {
  const int row = GreetingList.SelectedIndex();
  if (!connection_ || row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  // Success also empties the template, through Stored.
  Stored(bot::DeleteGreeting(*connection_, ids_[row]));
}

// The selection takes the box's state after the click and is not flipped piece by piece, so a
// partly bold selection becomes all bold or all plain.
void GreetingEditor::ToggleWelcomeBold() { WelcomeTemplate.SetSelBold(WelcomeBold.Checked()); }
void GreetingEditor::ToggleWelcomeItalic() { WelcomeTemplate.SetSelItalic(WelcomeItalic.Checked()); }
void GreetingEditor::ToggleWelcomeUnderline() { WelcomeTemplate.SetSelUnderline(WelcomeUnderline.Checked()); }
void GreetingEditor::ChooseWelcomeColour() { WelcomeTemplate.SetSelColor(WelcomeColour.Color()); }

void GreetingEditor::SizeWelcomeSelection() {
  const int size = WelcomeSizeSpin.Value();
  // 9 and 11 lie within the spin box's limits but off its step of 2, so they leave the selection's
  // size alone.
  if (size == 8 || size == 10 || size == 12) WelcomeTemplate.SetSelFontSize(size);
}

}  // namespace bot
