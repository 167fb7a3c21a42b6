/*
 * Builds the page's controls, wires them to handlers and carries saved texts between them and the
 * database. A choice runs downwards: the chooser's name is turned into an id in the hidden
 * SavedCategoryId, that id selects which texts fill the lists, and the selected row's id loads the
 * RTF into the box. Stores run back up through Stored, which refills the lists. Create must come
 * before the other methods, since they use its controls, and Connect before anything that touches
 * the database; without a connection those handlers return early.
 */
#include "bot/SavedTextEditor.h"

#include <stdexcept>

#include "bot/BotButtonIndex.h"
#include "bot/BotTexts.h"
#include "bot/CannedTextTiming.h"
#include "bot/LineText.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/TextCase.h"
#include "db/FailureMessages.h"
#include "ui/Notice.h"
#include "ui/NumberArrows.h"

namespace bot {

namespace {
// Steps of 2 from 8 to 12 give 8, 10 and 12, the same three sizes SizeSavedText accepts; change
// them together.
constexpr int kSizeStep = 2, kSmallestSize = 8, kLargestSize = 12, kDesignSize = 10;
// The announcement period's arrows; the slider's presets go beyond them.
constexpr int kShortestAnnouncementPeriod = 30, kLongestArrowPeriod = 180;
// A COLORREF holds blue, green and red from high byte to low, so this is pure green.
constexpr COLORREF kSavedTextDesignColour = 0x00FF00;
}  // namespace

// Places most controls from the right edge inwards. The handlers capture this, so the editor must
// stay at the same address once this has run.
void SavedTextEditor::Create(HWND p, int width, int height) {
  const int right = width - 8;
  Announcements1Enabled.Create({p, {right - 150, 6, 150, 24}, kAnnouncements1Text});
  Announcements1Slider.Create({p, {right - 360, 4, 200, 28}, 1, 10, 1});
  Announcements1Interval.Create({p, {right - 424, 6, 56, 24}, kDefaultAnnouncements1Interval, false, true});
  tovimo::ui::AttachNumberArrows(Announcements1Interval.hwnd(), {kShortestAnnouncementPeriod, kLongestArrowPeriod, 1});

  SavedCategoryChooser.Create({p, {right - 200, 40, 200, 26}, true});
  const wchar_t* pictures[] = {kAddCategoryPicture, kDeleteCategoryPicture, kRenameCategoryPicture};
  // The row runs leftwards: button 0 stands at right - 236, button 1 at right - 270, button 2 at
  // right - 304. The order of the pictures must match the handlers given to categoryButtons
  // further down.
  for (int i = 0; i < 3; ++i) categoryButtons[i].Create({p, {right - 236 - i * 34, 40, 30, 26}, pictures[i]});
  // Hidden, but not decoration: its text is the id of the chosen category, which loading, adding,
  // deleting and renaming all read.
  SavedCategoryId.Create({p, {right - 340, 44, 30, 20}, kDefaultSavedCategoryId});
  ShowWindow(SavedCategoryId.hwnd(), SW_HIDE);

  const int listWidth = 170, boxLeft = 8 + listWidth + 8, boxWidth = width - 8 - boxLeft;
  SavedTextList.Create({p, {8, 40, listWidth, 176}});
  // A hidden list kept row for row with SavedTextList, holding the id of the text in each row.
  SavedTextIds.Create({p, {0, 0, 10, 10}});
  ShowWindow(SavedTextIds.hwnd(), SW_HIDE);
  SavedTextBox.Create({.parent = p, .bounds = {boxLeft, 72, boxWidth, 90}});

  int x = right - 120;
  SavedTextBold.Create({p, {right - 40, 168, 36, 22}, kBoldText});
  SavedTextUnderline.Create({p, {right - 80, 168, 36, 22}, kUnderlineText});
  SavedTextItalic.Create({p, {x, 168, 36, 22}, kItalicText});
  SavedTextColour.Create({p, {x - 36, 168, 28, 22}, kSavedTextDesignColour});
  SavedTextSizeSpin.Create({p, {x - 100, 168, 56, 22}, kSmallestSize, kLargestSize, kDesignSize, 0, kSizeStep});

  // Four buttons share the box's width with three gaps of 8. A page 600 wide has a box of 406, so
  // each button gets (406 - 24) / 4 = 95, and the 2 left over widen the gap beside the send
  // button.
  const int buttonWidth = (boxWidth - 24) / 4;
  AddSavedTextButton.Create({p, {right - buttonWidth, 194, buttonWidth, 26}, kAddCaption});
  DeleteSavedTextButton.Create({p, {right - 2 * buttonWidth - 8, 194, buttonWidth, 26}, kDeleteCaption});
  UpdateSavedTextButton.Create({p, {right - 3 * buttonWidth - 16, 194, buttonWidth, 26}, kUpdateCaption});
  sendButton.Create({p, {boxLeft, 194, buttonWidth, 26}, std::wstring(kSendArrowPicture) + L" " + kSendCaption});

  // Three rows of emoticons under the buttons, inside the page.
  const int columns = 5, emoticonWidth = (width - 16 - (columns - 1) * 6) / columns;
  for (size_t i = 0; i < emoticonButtons.size(); ++i) {
    // Column 0 is the rightmost. On a page 600 wide a button is 112 wide, so button 7 falls in
    // column 2, row 1, at x = 592 - 336 - 12 = 244 and y = 250.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    emoticonButtons[i].Create({p,
                               {right - (column + 1) * emoticonWidth - column * 6, 226 + row * 24, emoticonWidth, 22},
                               TrimBlanks(kSavedTextEmoticons[i].code)});
    // i is captured by value because the handler outlives the loop. botButtonClick is looked at
    // when the click comes, so it may be set after Create.
    emoticonButtons[i].onClick = [this, i] {
      if (botButtonClick) botButtonClick(kSavedTextEmoticons[i].index);
    };
  }
  (void)height;

  Announcements1Slider.onValueChanged = [this] { SetAnnouncements1Interval(); };
  SavedCategoryChooser.onSelectionChanged = [this] { ChooseSavedCategory(); };
  SavedTextList.onSelectionChanged = [this] { ShowSavedText(); };
  // Each list's handler moves the other's selection only when the rows differ, which keeps the two
  // from setting each other in turn.
  SavedTextIds.onSelectionChanged = [this] {
    if (SavedTextList.SelectedIndex() != SavedTextIds.SelectedIndex())
      SavedTextList.SetSelectedIndex(SavedTextIds.SelectedIndex());
  };
  AddSavedTextButton.onClick = [this] { AddSavedText(); };
  DeleteSavedTextButton.onClick = [this] { DeleteSavedText(); };
  UpdateSavedTextButton.onClick = [this] { UpdateSavedText(); };
  sendButton.onClick = [this] {
    if (botButtonClick) botButtonClick(kSendSavedTextButton);
  };
  SavedTextBold.onClick = [this] { ToggleSavedTextBold(); };
  SavedTextUnderline.onClick = [this] { ToggleSavedTextUnderline(); };
  SavedTextItalic.onClick = [this] { ToggleSavedTextItalic(); };
  SavedTextColour.onColorChanged = [this] { ChooseSavedTextColour(); };
  SavedTextSizeSpin.onValueChanged = [this] { SizeSavedText(); };
  categoryButtons[0].onClick = [this] { AddSavedCategory(); };
  categoryButtons[1].onClick = [this] { DeleteSavedCategory(); };
  categoryButtons[2].onClick = [this] { RenameSavedCategory(); };
}

// Only the addresses are kept, so both objects must outlive their use here. The methods test
// connection_ alone before using recordset_ too, which holds because the two are set together.
void SavedTextEditor::Connect(db::Connection& connection, db::Recordset& recordset) {
  connection_ = &connection;
  recordset_ = &recordset;
}

// Without a connection this still empties the lists. SavedCategoryId is left as it stands, so a
// caller whose category is gone must empty it, as DeleteSavedCategory does.
void SavedTextEditor::ReloadSavedCategories() {
  SavedCategoryChooser.Clear();
  SavedCategoryChooser.SetText(L"");
  SavedTextIds.Clear();
  SavedTextList.Clear();
  ids_.clear();
  categories_.clear();
  if (!connection_) return;
  // The rows stay in categories_ because DeleteSavedCategory later needs the id and name side by
  // side.
  LoadCategories(*connection_, *recordset_, categories_);
  std::vector<std::wstring> names;
  tovimo::ui::Control::Filling filling(SavedCategoryChooser);
  for (const TextRow& row : categories_) {
    SavedCategoryChooser.AddItem(row.text);
    names.push_back(row.text);
  }
  if (fillAnnouncements2Categories) fillAnnouncements2Categories(names);
}

void SavedTextEditor::ChooseSavedCategory() {
  SavedTextList.Clear();
  SavedTextIds.Clear();
  ids_.clear();
  if (!connection_) return;
  // While the choice is being made the box may still show the previous text.
  const int row = SavedCategoryChooser.SelectedIndex();
  const std::wstring name = row >= 0 ? SavedCategoryChooser.Item(row) : SavedCategoryChooser.Text();
  // The id has to be written before ReloadSavedTexts, which takes its category from this label and
  // not from the chooser.
  if (const auto id = FindCategory(*connection_, *recordset_, name)) SavedCategoryId.SetText(std::to_wstring(*id));
  ReloadSavedTexts();
  SavedTextBox.SetText(L"");
}

// Fills both lists and ids_ in one loop, so that ids_[row] is the id of the text shown in that
// row. Selecting, deleting and updating rely on this.
void SavedTextEditor::ReloadSavedTexts() {
  SavedTextIds.Clear();
  SavedTextList.Clear();
  ids_.clear();
  if (!connection_) return;
  std::vector<TextRow> rows;
  LoadSavedTexts(*connection_, *recordset_, SavedCategoryId.Text(), rows);
  tovimo::ui::Control::Filling texts(SavedTextList), ids(SavedTextIds);
  for (const TextRow& row : rows) {
    SavedTextList.AddItem(row.text);
    SavedTextIds.AddItem(std::to_wstring(row.id));
    ids_.push_back(row.id);
  }
}

void SavedTextEditor::ShowSavedText() {
  const int row = SavedTextList.SelectedIndex();
  // Nothing selected gives a negative row; the upper bound covers a selection reported while ids_
  // is empty or shorter than the list.
  if (row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  if (SavedTextIds.SelectedIndex() != row) SavedTextIds.SetSelectedIndex(row);
  LoadSavedText(ids_[row]);
}

void SavedTextEditor::LoadSavedText(std::int64_t id) {
  if (!connection_) return;
  // When no RTF is found for the id, the box keeps what it shows.
  if (const auto rtf = SavedTextRtf(*connection_, *recordset_, id)) SavedTextBox.SetRtf(*rtf);
}

// A store that failed is told, and the box keeps what the user wrote.
void SavedTextEditor::Stored(bool stored) {
  // Error is read through connection_ unchecked: a caller must have tested it before it tried the
  // store.
  if (!stored) return tovimo::ui::ShowNotice(SavedTextBox.hwnd(), db::StoreFailedMessage(connection_->Error()).c_str());
  ReloadSavedTexts();
  SavedTextBox.SetText(L"");
}

// An empty text, or no category to file it under (the one chosen was deleted), is not stored.
void SavedTextEditor::AddSavedText() {
  const std::wstring plain = SavedTextBox.Text(), category = SavedCategoryId.Text();
  if (!connection_ || plain.empty() || category.empty()) return;
  // The bot:: is needed: inside the class the member of the same name would hide the free
  // function. The text is stored both plain and as RTF.
  Stored(bot::AddSavedText(*connection_, category, plain, SavedTextBox.Rtf()));
}

void SavedTextEditor::DeleteSavedText() {
  const int row = SavedTextList.SelectedIndex();
  // Checked before ids_ is indexed, because the button can be pressed with no row selected.
  if (!connection_ || row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  Stored(bot::DeleteSavedText(*connection_, ids_[row]));
}

void SavedTextEditor::UpdateSavedText() {
  const int row = SavedTextList.SelectedIndex();
  if (!connection_ || row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  Stored(bot::UpdateSavedText(*connection_, ids_[row], SavedTextBox.Text(), SavedTextBox.Rtf()));
}

// Selects everything in the box, since the SetSel calls that follow format only the selection. The
// selection stays on the whole text afterwards.
void SavedTextEditor::WholeText() {
  SavedTextBox.SetSelStart(0);
  SavedTextBox.SetSelLength(static_cast<int>(SavedTextBox.Text().size()));
}

void SavedTextEditor::ToggleSavedTextBold() {
  WholeText();
  // Applies the box's state to the whole text instead of flipping it, so text of mixed weight
  // becomes uniform.
  SavedTextBox.SetSelBold(SavedTextBold.Checked());
}

void SavedTextEditor::ToggleSavedTextUnderline() {
  WholeText();
  SavedTextBox.SetSelUnderline(SavedTextUnderline.Checked());
}

void SavedTextEditor::ToggleSavedTextItalic() {
  WholeText();
  SavedTextBox.SetSelItalic(SavedTextItalic.Value() == 1);
}

void SavedTextEditor::ChooseSavedTextColour() {
  WholeText();
  SavedTextBox.SetSelColor(SavedTextColour.Color());
}

void SavedTextEditor::SizeSavedText() {
  const int size = SavedTextSizeSpin.Value();
  // A size between the steps, such as 9, leaves the text alone.
  if (size != 8 && size != 10 && size != 12) return;
  WholeText();
  SavedTextBox.SetSelFontSize(size);
}

void SavedTextEditor::SetAnnouncements1Interval() {
  // A slider position without an interval leaves the typed period unchanged.
  if (const auto interval = AnnouncementSliderInterval(Announcements1Slider.Value()))
    Announcements1Interval.SetText(*interval);
}

// Replaces the selection, or inserts at the caret when there is none. The code goes in untrimmed,
// although the button's caption is trimmed; an index outside the table inserts nothing.
void SavedTextEditor::InsertEmoticon(int index) {
  for (const SavedTextEmoticon& emoticon : kSavedTextEmoticons)
    if (emoticon.index == index) SavedTextBox.SetSelText(emoticon.code);
}

// Needs a connection, as it reads the error from it; the category handlers return before this when
// there is none.
void SavedTextEditor::CategoryNotStored() {
  tovimo::ui::ShowNotice(SavedCategoryChooser.hwnd(), db::StoreFailedMessage(connection_->Error()).c_str());
}

// A name that is already a category's adds nothing; a name the database did not take is told and stays typed.
void SavedTextEditor::AddSavedCategory() {
  const std::wstring name = SavedCategoryChooser.Text();
  if (!connection_ || name.empty()) return;
  if (AddCategory(*connection_, *recordset_, name)) return ReloadSavedCategories();
  // AddCategory is false both for a known name and for a failed store; looking the name up
  // afterwards tells the two apart.
  if (!FindCategory(*connection_, *recordset_, name)) CategoryNotStored();
}

// Acts only while the chooser shows the name of the category chosen last: that row and its texts go.
void SavedTextEditor::DeleteSavedCategory() {
  if (!connection_) return;
  const std::wstring id = SavedCategoryId.Text();
  for (const TextRow& row : categories_) {
    if (std::to_wstring(row.id) != id || row.text != SavedCategoryChooser.Text()) continue;
    // Leaves before anything is cleared, so after a failure the page still shows the category.
    if (!DeleteCategory(*connection_, row.id)) return CategoryNotStored();
    // With the id empty, AddSavedText refuses to store until another category is chosen.
    SavedCategoryId.SetText(L"");
    SavedCategoryChooser.SetText(L"");
    SavedTextBox.SetText(L"");
    // This clears and refills categories_, the vector being looped over and the one row refers to,
    // so the return must follow at once.
    ReloadSavedCategories();
    return;
  }
}

void SavedTextEditor::RenameSavedCategory() {
  const std::wstring name = SavedCategoryChooser.Text();
  if (!connection_ || name.empty()) return;
  std::int64_t id = 0;
  try {
    // An empty label makes stoll throw invalid_argument and a number too large out_of_range; both
    // are logic_error.
    id = std::stoll(SavedCategoryId.Text());
  } catch (const std::logic_error&) {  // no category chosen: the id box holds no number
    return;
  }
  if (!RenameCategory(*connection_, id, name)) return CategoryNotStored();
  ReloadSavedCategories();
  SavedCategoryChooser.SetText(L"");
}

}  // namespace bot
