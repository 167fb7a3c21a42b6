// The bot lists on the panel: loading, adds and deletes by the chosen row, clicks and the auto-dot type-ahead.
#include <stdexcept>

#include "bot/BotPanel.h"
#include "bridge/richtext/TextCase.h"
#include "db/FailureMessages.h"
#include "log/Log.h"
#include "ui/Notice.h"

namespace bot {

BotPanel::ListSlot& BotPanel::SlotOf(BotList table) {
  for (auto& slot : slots_)
    if (slot.table == table) return slot;
  return slots_.front();
}

void BotPanel::ReloadBotLists() {
  for (BotList table : {BotList::AutoKickNicks, BotList::AutoDotNicks, BotList::FriendNicks, BotList::ForbiddenWords}) {
    SlotOf(table).list->Clear();
    SlotOf(table).rows.clear();
  }
  if (!context_) return;
  for (auto& slot : slots_) {
    if (!LoadBotList(slot.table, context_->connection, context_->recordset, slot.rows))
      throw std::runtime_error("bot list not loaded");
    tovimo::ui::Control::Filling filling(*slot.list);
    for (const auto& row : slot.rows) slot.list->AddItem(row.value);
  }
}

void BotPanel::ToggleForbiddenWordsView() {
  if (ForbiddenWordsViewButton.Text() == kShowWordsCaption) {
    ForbiddenWords.SetForeColor(RGB(0, 0, 0));
    ForbiddenWordBox.SetForeColor(RGB(0, 0, 0));
    ForbiddenWordsViewButton.SetText(kHideWordsCaption);
    return;
  }
  ForbiddenWordsViewButton.SetText(kShowWordsCaption);
  ForbiddenWords.SetForeColor(kPaleWordsColour);
  ForbiddenWordBox.SetForeColor(kPaleWordsColour);
}

// Indexes 0 to 7: add and delete of auto-dot, auto-kick, friends and forbidden words, in that order. A write the
// database refuses is told, and the box keeps what the user typed.
void BotPanel::EditBotList(int index) {
  if (index < 0 || index > 7 || !context_) return;
  ListSlot& slot = slots_[static_cast<size_t>(index / 2)];
  const std::wstring value = slot.box->Text();
  bool stored = true;
  if (index % 2 == 0) {
    if (value.empty()) return;
    stored = AddBotListValue(slot.table, context_->connection, value);
  } else {
    // The row the user chose when the box still shows it; otherwise the first row holding the typed value.
    const int chosen = slot.list->SelectedIndex();
    const BotListRow* row = nullptr;
    if (chosen >= 0 && chosen < static_cast<int>(slot.rows.size()) && slot.rows[chosen].value == value)
      row = &slot.rows[chosen];
    for (size_t i = 0; !row && i < slot.rows.size(); ++i)
      if (bridge::ToLowerText(slot.rows[i].value) == bridge::ToLowerText(value)) row = &slot.rows[i];
    if (row) stored = DeleteBotListRow(slot.table, context_->connection, row->id);
  }
  if (!stored) {
    return tovimo::ui::ShowNotice(slot.box->hwnd(), db::StoreFailedMessage(context_->connection.Error()).c_str());
  }
  try {
    ReloadBotLists();
  } catch (...) {
    tovimo::log::CaughtFailure("reloading the bot's lists");  // the change is stored: the box is still emptied
  }
  slot.box->SetText(L"");
}

void BotPanel::PickBotListEntry(int index) {
  switch (index) {
    case 0: AutoKickNickBox.SetText(AutoKickNicks.Text()); break;
    case 1:
      if (!findingAutoDot_) AutoDotNickBox.SetText(AutoDotNicks.Text());
      break;
    case 2: FriendNickBox.SetText(FriendNicks.Text()); break;
    case 3: ForbiddenWordBox.SetText(ForbiddenWords.Text()); break;
    case 4:
      if (context_) room().TargetNick = JoinedNicks.Text();
      break;
    default: break;
  }
}

// Selecting the row does not copy it into the box: the box keeps what the user is typing.
void BotPanel::FindAutoDotNick() {
  findingAutoDot_ = true;
  AutoDotNicks.SetSelectedIndex(AutoDotNicks.FindPrefix(AutoDotNickBox.Text()));
  findingAutoDot_ = false;
}

}  // namespace bot
