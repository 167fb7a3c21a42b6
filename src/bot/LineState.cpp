#include "bot/LineState.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

void LineState::SetLineMessage(const std::wstring& text) { lineMessage_ = bridge::ToLowerText(text); }

void LineState::MarkMessageHandled() { handled_ = {MessageSerial, LineSender, lineMessage_}; }

bool LineState::RepeatsHandledMessage() const {
  return handled_.serial != 0 && MessageSerial == handled_.serial + 1 && lineMessage_ == handled_.message &&
         SameNick(LineSender, handled_.sender);
}

void LineState::MirrorMessage() const {
  if (onMirrorLine) onMirrorLine(LineSender, lineMessage_);
}

void LineState::SplitDvArgument() {
  const auto last = arguments.RmCommandArgument.rfind(kDvKey);
  if (last == std::wstring::npos) return;
  arguments.DvCommandArgument = TrimLeadingBlanks(arguments.RmCommandArgument.substr(last + std::size(kDvKey) - 1));
}

void LineState::TrimDvSuffix() {
  const auto first = arguments.RmCommandArgument.find(kDvSuffix);
  if (first == std::wstring::npos) return;
  arguments.RmCommandArgument = TrimLeadingBlanks(arguments.RmCommandArgument.substr(0, first));
}

}  // namespace bot
