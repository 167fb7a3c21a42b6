#include "bot/LineState.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

void LineState::SetLineMessage(const std::wstring& text) { lineMessage_ = bridge::ToLowerText(text); }

void LineState::SetLastHandledMessage(const std::wstring& text) { lastHandledMessage_ = bridge::ToLowerText(text); }

void LineState::SetTrimmedRoomLine(const std::wstring& text) {
  if (text == trimmedRoomLine_) return;
  trimmedRoomLine_ = text;
  MirrorRoomLine();
}

// Only the message decides whether a line is new: the same message from another sender is not logged again.
void LineState::MirrorRoomLine() {
  if (lineMessage_ == lastMirroredLine_) return;
  if (onMirrorLine) onMirrorLine(LineSender, lineMessage_);
  lastMirroredLine_ = lineMessage_;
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
