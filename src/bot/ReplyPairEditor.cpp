/*
 * Lets the user edit trigger and reply pairs in two lists that act as one table. Show fills the
 * lists, the pairs and the row ids in step, so one index names the same pair in all of them. A
 * selection copies its row into the boxes, and the buttons hand the boxes' text to the store. Done
 * then either reports the failure or clears the boxes and asks for a reload. Connect must come
 * before the buttons can have an effect.
 */
#include "bot/ReplyPairEditor.h"

#include "bot/BotTexts.h"
#include "db/FailureMessages.h"
#include "ui/Notice.h"

namespace bot {

using tovimo::ui::Rect;

void ReplyPairEditor::Create(HWND p, const Rect& f, const wchar_t* caption) {
  frame_.Create({p, f, caption});
  // For a frame 316 wide, inner is 300 and half is 146, so the trigger column starts 154 to the
  // right of the reply column.
  const int inner = f.width - 16, half = (inner - 8) / 2, x = f.x + 8;
  WordBox.Create({p, {x + half + 8, f.y + 22, half, 24}});
  AnswerBox.Create({p, {x, f.y + 22, half, 24}});
  const int listTop = f.y + 52, listHeight = f.height - 52 - 40;
  Words.Create({p, {x + half + 8, listTop, half, listHeight}});
  Answers.Create({p, {x, listTop, half, listHeight}});
  // Three buttons with two gaps of 8 fill the inner width: 300 gives buttons of 94, at offsets 0,
  // 102 and 204.
  const int buttonTop = f.y + f.height - 34, buttonWidth = (inner - 16) / 3;
  AddButton.Create({p, {x + 2 * (buttonWidth + 8), buttonTop, buttonWidth, 26}, kAddCaption});
  DeleteButton.Create({p, {x + buttonWidth + 8, buttonTop, buttonWidth, 26}, kDeleteCaption});
  UpdateButton.Create({p, {x, buttonTop, buttonWidth, 26}, kUpdateCaption});
  AddButton.onClick = [this] { AddReply(); };
  DeleteButton.onClick = [this] { DeleteReply(); };
  UpdateButton.onClick = [this] { UpdateReply(); };
  Words.onSelectionChanged = [this] { PickReply(); };
  Answers.onSelectionChanged = [this] { FollowTrigger(); };
  // The two lists scroll together.
  Words.onScroll = [this] { Answers.SetTopIndex(Words.TopIndex()); };
  Answers.onScroll = [this] { Words.SetTopIndex(Answers.TopIndex()); };
}

void ReplyPairEditor::Connect(db::Connection& connection, db::Recordset& recordset,
                              std::function<void()> reloadReplyPairs) {
  // Only the address is kept, so the connection must outlive its use by this editor.
  connection_ = &connection;
  recordset_ = &recordset;
  reloadReplyPairs_ = std::move(reloadReplyPairs);
}

void ReplyPairEditor::Show(const std::vector<ReplyPairRow>& rows) {
  Answers.Clear();
  Words.Clear();
  pairs_ = {};
  // The ids go with the rows they belong to; one left over would make an update or delete hit
  // another pair.
  ids_.clear();
  tovimo::ui::Control::Filling words(Words), answers(Answers);
  for (const ReplyPairRow& row : rows) {
    pairs_.words.push_back(row.word);
    pairs_.answers.push_back(row.answer);
    ids_.push_back(row.id);
    Words.AddItem(row.word);
    Answers.AddItem(row.answer);
  }
}

void ReplyPairEditor::PickReply() {
  const int row = Words.SelectedIndex();
  if (row < 0) return;
  // Skipped when the row is already selected, so the two lists' handlers cannot keep setting each
  // other.
  if (Answers.SelectedIndex() != row) Answers.SetSelectedIndex(row);
  WordBox.SetText(Words.Item(row));
  AnswerBox.SetText(Answers.Item(row));
}

void ReplyPairEditor::FollowTrigger() {
  const int row = Answers.SelectedIndex();
  // The boxes are not filled here; that is PickReply's work, from the trigger list's selection.
  if (row >= 0 && Words.SelectedIndex() != row) Words.SetSelectedIndex(row);
}

void ReplyPairEditor::SelectRow(int row) { Words.SetSelectedIndex(row); }

// After a store the lists are reloaded and the boxes emptied; a store that failed is told and keeps what the
// user typed.
void ReplyPairEditor::Done(bool stored) {
  if (!stored) return tovimo::ui::ShowNotice(WordBox.hwnd(), db::StoreFailedMessage(connection_->Error()).c_str());
  WordBox.SetText(L"");
  AnswerBox.SetText(L"");
  if (reloadReplyPairs_) reloadReplyPairs_();
}

void ReplyPairEditor::AddReply() {
  if (!connection_ || WordBox.Text().empty() || AnswerBox.Text().empty()) return;
  Done(AddReplyPair(table_, *connection_, WordBox.Text(), AnswerBox.Text()));
}

void ReplyPairEditor::DeleteReply() {
  if (!connection_ || WordBox.Text().empty() || AnswerBox.Text().empty()) return;
  // The box text goes along with the selected row, and without an id nothing is deleted and the
  // boxes stay as they are.
  const auto id = ChosenRowId(ids_, pairs_.words, Words.SelectedIndex(), WordBox.Text());
  if (id) Done(DeleteReplyPair(table_, *connection_, *id));
}

void ReplyPairEditor::UpdateReply() {
  if (!connection_ || WordBox.Text().empty() || AnswerBox.Text().empty()) return;
  const int row = Words.SelectedIndex();
  // No selection gives a negative row, which must be ruled out before the cast to an unsigned
  // type.
  if (row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
  Done(UpdateReplyPair(table_, *connection_, ids_[row], WordBox.Text(), AnswerBox.Text()));
}

}  // namespace bot
