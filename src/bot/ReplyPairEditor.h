#pragma once
// One frame of reply pairs on the bot tab: the trigger and reply lists row for row, the two boxes of the pair
// being edited and its add, delete and update buttons. Both frames reload together through ReloadReplyPairs.
#include <cstdint>
#include <functional>
#include <vector>

#include "bot/CannedTextStore.h"
#include "bot/ReplyMatching.h"
#include "ui/Button.h"
#include "ui/Frame.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

namespace support {
class ReplyPairEditorControls;
}

namespace bot {

class ReplyPairEditor {
 public:
  explicit ReplyPairEditor(ReplyTable table) : table_(table) {}
  void Create(HWND parent, const tovimo::ui::Rect& frame, const wchar_t* caption);
  void Connect(db::Connection& connection, db::Recordset& recordset, std::function<void()> reloadReplyPairs);

  // The lists and the pairs after a load; no row is selected afterwards.
  void Show(const std::vector<ReplyPairRow>& rows);

  // The buttons "اضافة", "حذف", "تعديل". An empty box makes each do nothing; a store that failed keeps the
  // boxes. Delete and update act on the chosen row only.
  void AddReply();
  void DeleteReply();
  void UpdateReply();
  // A click on a trigger row (Pick) or a reply row (Follow) selects both rows and fills both boxes.
  void PickReply();
  void FollowTrigger();
  // Selects the pair's rows, as the bot does before it posts the reply.
  void SelectRow(int row);

  const ReplyPairs& Pairs() const { return pairs_; }

 private:
  friend class ::support::ReplyPairEditorControls;

  tovimo::ui::ListBox Words, Answers;
  tovimo::ui::TextBox WordBox, AnswerBox;
  tovimo::ui::Button AddButton, DeleteButton, UpdateButton;

  void Done(bool stored);

  ReplyTable table_;
  db::Connection* connection_ = nullptr;
  db::Recordset* recordset_ = nullptr;
  std::function<void()> reloadReplyPairs_;
  ReplyPairs pairs_;
  std::vector<std::int64_t> ids_;
  tovimo::ui::Frame frame_;
};

}  // namespace bot
