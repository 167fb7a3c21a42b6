/*
 * Turns one text request into an action on the records or a room, and a text reply. HandleRequest
 * splits off the command, serves the requests that need no open room itself and passes the rest to
 * HandleRoomRequest, which finds the room by its title. Requests that ask for state get it as the
 * reply; the others get kReplyOk or an error reply.
 */
#include "ControlChannel.h"

#include <windows.h>

#include <string>
#include <vector>

#include "AnswerTime.h"
#include "HistoryBox.h"
#include "HistoryTrim.h"
#include "InputBox.h"
#include "NickListView.h"
#include "Records.h"
#include "Rooms.h"
#include "StandInTexts.h"
#include "channel/ChannelProtocol.h"
#include "channel/ChannelRecords.h"

namespace fakeclient {

namespace {

// Text that does not begin with a number gives 0, so a malformed argument is taken as zero and not
// refused.
int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

std::wstring InputState(const Room& room) {
  // One character more than the text, for the terminating null that GetWindowTextW writes; the
  // resize to the returned count drops it again. A text of 3 characters needs a buffer of 4.
  std::wstring text(GetWindowTextLengthW(room.input) + 1, L'\0');
  text.resize(GetWindowTextW(room.input, text.data(), static_cast<int>(text.size())));
  DWORD start = 0;
  DWORD end = 0;
  // The positions come back through the pointers because the message's return value has only 16
  // bits for each. Equal positions mean a caret without a selection.
  SendMessageW(room.input, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return JoinFields({text, std::to_wstring(start), std::to_wstring(end), IsWindowEnabled(room.input) ? L"1" : L"0"},
                    kFieldSeparator);
}

std::wstring HistoryText(const Room& room) {
  std::wstring text(GetWindowTextLengthW(room.history) + 1, L'\0');
  text.resize(GetWindowTextW(room.history, text.data(), static_cast<int>(text.size())));
  return text;
}

std::wstring AnswersText(HWND box) {
  const AnswerTime answers = AnswersOf(box);
  return JoinFields({std::to_wstring(answers.microseconds), std::to_wstring(answers.messages)}, kFieldSeparator);
}

// Requests that act on one open room; args[0] is its title.
std::wstring HandleRoomRequest(const std::wstring& command, const std::vector<std::wstring>& args) {
  // HandleRequest has already refused an empty args, so args[0] exists. The room is looked up
  // before the command, so an unknown room is reported even for an unknown command.
  Room* room = FindRoom(args[0]);
  if (!room) return kReplyUnknownRoom;
  // A known command with the wrong number of arguments fails its branch's condition and ends in
  // kReplyBadRequest, like an unknown one.
  if (command == kCloseRoom) {
    CloseRoom(args[0]);
  } else if (command == kAddLine && args.size() == 2) {
    AppendHistoryLine(room->history, args[1]);
  } else if (command == kAddJoin && args.size() == 2) {
    AppendJoinNotice(room->history, args[1]);
  } else if (command == kAddWhisper && args.size() == 3) {
    AppendWhisper(room->history, args[1], args[2]);
  } else if (command == kAddWhisperBlock && args.size() == 3) {
    AppendWhisperBlock(room->history, args[1], args[2]);
  } else if (command == kFillHistory && args.size() == 2) {
    // One insertion: a history of thousands of lines builds in one go.
    std::wstring lines;
    for (int i = 0, count = Number(args[1]); i < count; ++i) {
      // The separator goes before each line but the first, since AppendHistoryLine adds the last
      // paragraph end. A count of 3 gives the messages numbered 0, 1 and 2 with two separators.
      if (i) lines += L'\r';
      lines += std::wstring(kFillerNick) + kNickSeparator + kFillerMessage + std::to_wstring(i);
    }
    AppendHistoryLine(room->history, lines);
  } else if (command == kClearHistory) {
    ClearHistory(room->history);
  } else if (command == kDropOldestLines && args.size() == 2) {
    DropOldestLines(room->history, Number(args[1]));
  } else if (command == kDropOldestCharacters && args.size() == 2) {
    DropOldestCharacters(room->history, Number(args[1]));
  } else if (command == kDropOldestHalf) {
    DropOldestHalf(room->history);
  } else if (command == kSetNicks) {
    // With the title alone the range is empty, which clears the list.
    SetNickRows(room->nicks, std::vector<std::wstring>(args.begin() + 1, args.end()));
  } else if (command == kSelectNick && args.size() == 2) {
    SelectNickRow(room->nicks, Number(args[1]));
  } else if (command == kTypeDraft && args.size() == 4) {
    // The text goes in before the selection, because setting a text resets the selection.
    SetWindowTextW(room->input, args[1].c_str());
    SendMessageW(room->input, EM_SETSEL, Number(args[2]), Number(args[3]));
  } else if (command == kPressEnter) {
    PressEnter(room->input);
  } else if (command == kCutDraft) {
    CutDraft(room->input);
  } else if (command == kLineDelay && args.size() == 2) {
    // Applies to lines sent from now on; a line already waiting keeps the timer it was given.
    room->lineDelayMs = Number(args[1]);
  } else if (command == kInputState) {
    return InputState(*room);
  } else if (command == kHistoryText) {
    return HistoryText(*room);
  } else if (command == kHistoryAnswers) {
    return AnswersText(room->history);
  } else if (command == kInputAnswers) {
    return AnswersText(room->input);
  } else {
    return kReplyBadRequest;
  }
  return kReplyOk;
}

}  // namespace

std::wstring HandleRequest(std::wstring_view request, bool& quitRequested) {
  auto fields = SplitFields(request, kFieldSeparator);
  const std::wstring command = fields[0];
  const std::vector<std::wstring> args(fields.begin() + 1, fields.end());
  if (command == kPosts) return SerializePosts(Posts());
  if (command == kCommands) return SerializeCommands(Commands());
  if (command == kClearRecords) {
    Posts().clear();
    Commands().clear();
    return kReplyOk;
  }
  if (command == kQuit) {
    // Only a flag, so that the caller can deliver this reply before it closes the window.
    quitRequested = true;
    return kReplyOk;
  }
  // With another number of arguments the request falls through to the checks below and is answered
  // as an error.
  if (command == kOpenRoom && args.size() == 2) {
    // A layout name that is neither of these two opens a plain room and is no error.
    const RoomLayout layout = args[1] == kLayoutContainer ? RoomLayout::Container
                              : args[1] == kLayoutOlder   ? RoomLayout::Older
                                                          : RoomLayout::Plain;
    OpenRoom(args[0], layout);
    return kReplyOk;
  }
  if (args.empty()) return kReplyBadRequest;
  return HandleRoomRequest(command, args);
}

}  // namespace fakeclient
