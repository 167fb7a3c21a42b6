/*
 * Keeps the current message beside a copy of the one handled last, so that both the serial and the
 * content can be compared.
 */
#include "bot/LineState.h"

#include "bot/NickComparison.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

void LineState::SetLineMessage(const std::wstring& text) { lineMessage_ = bridge::ToLowerText(text); }

void LineState::MarkMessageHandled() { handled_ = {MessageSerial, LineSender, lineMessage_}; }

bool LineState::RepeatsHandledMessage() const {
  // Serial 0 means nothing was handled yet. After handling 7, only message 8 can be a repeat.
  return handled_.serial != 0 && MessageSerial == handled_.serial + 1 && lineMessage_ == handled_.message &&
         SameNick(LineSender, handled_.sender);
}

void LineState::MirrorMessage() const {
  if (onMirrorLine) onMirrorLine(LineSender, lineMessage_);
}

}  // namespace bot
