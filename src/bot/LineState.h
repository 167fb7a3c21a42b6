#pragma once
// The bot loop's line state. LineMessage and LastHandledMessage hold lower-case text only: every write
// lower-cases. Every change of TrimmedRoomLine mirrors a new message into the room log.
#include <functional>
#include <string>

namespace bot {

// The arguments of the keyword commands, each from the last message that carried its key.
struct KeywordArguments {
  std::wstring KickCommandArgument, RedDotCommandArgument, AddaCommandArgument, AtCommandArgument,
      SeenCommandArgument, AdCommandArgument, AaCommandArgument, AsCommandArgument, AbaCommandArgument,
      RmCommandArgument, DvCommandArgument;
};

class LineState {
 public:
  std::wstring CurrentRoomLine;
  std::wstring WhisperHeaderLine;
  std::wstring LineSender;
  std::wstring JoinedNick;
  KeywordArguments arguments;

  const std::wstring& LineMessage() const { return lineMessage_; }
  void SetLineMessage(const std::wstring& text);
  const std::wstring& LastHandledMessage() const { return lastHandledMessage_; }
  void SetLastHandledMessage(const std::wstring& text);
  const std::wstring& TrimmedRoomLine() const { return trimmedRoomLine_; }
  void SetTrimmedRoomLine(const std::wstring& text);
  const std::wstring& LastMirroredLine() const { return lastMirroredLine_; }

  // Appends one line (sender, message) to the room log; set by the panel that shows it.
  std::function<void(const std::wstring& sender, const std::wstring& message)> onMirrorLine;

  // On RmCommandArgument: the text after its last "dv! " into DvCommandArgument; the text before its first
  // " dv!" back into RmCommandArgument.
  void SplitDvArgument();
  void TrimDvSuffix();

 private:
  void MirrorRoomLine();

  std::wstring lineMessage_, lastHandledMessage_, trimmedRoomLine_, lastMirroredLine_;
};

}  // namespace bot
