#pragma once
// The stand-in's control channel. A request is a WM_COPYDATA message to the stand-in's main window,
// wParam the caller's reply window, dwData kChannelTag, the data UTF-16 text: the command name and its
// arguments separated by kFieldSeparator. Before the send returns, the stand-in sends its reply the same
// way to the reply window. Records in a reply are separated by kRecordSeparator, a post's runs by
// kRunSeparator, a run's numbers by commas.
#include <cstdint>

namespace fakeclient {

inline constexpr std::uintptr_t kChannelTag = 0x54564D4F;
inline constexpr wchar_t kFieldSeparator = L'\x1F';
inline constexpr wchar_t kRecordSeparator = L'\x1E';
inline constexpr wchar_t kRunSeparator = L'\x1D';

inline constexpr wchar_t kReplyOk[] = L"ok";
inline constexpr wchar_t kReplyUnknownRoom[] = L"no such room";
inline constexpr wchar_t kReplyBadRequest[] = L"bad request";

// Commands (arguments in order):
inline constexpr wchar_t kOpenRoom[] = L"open";            // title, layout (kLayoutPlain, kLayoutContainer, kLayoutOlder)
inline constexpr wchar_t kCloseRoom[] = L"close";          // title
inline constexpr wchar_t kAddLine[] = L"line";             // title, text of one chat line ("nick: message")
inline constexpr wchar_t kAddJoin[] = L"join";             // title, nick
inline constexpr wchar_t kAddWhisper[] = L"whisper";       // title, sender, message
inline constexpr wchar_t kAddWhisperBlock[] = L"whisper-block";  // title, header line, message
inline constexpr wchar_t kFillHistory[] = L"fill";         // title, number of chat lines
inline constexpr wchar_t kClearHistory[] = L"clear-history";  // title
inline constexpr wchar_t kDropOldestLines[] = L"drop-oldest";  // title, number of the history's oldest lines
// title, number of characters the oldest lines dropped hold at least
inline constexpr wchar_t kDropOldestCharacters[] = L"drop-oldest-characters";
inline constexpr wchar_t kDropOldestHalf[] = L"drop-oldest-half";  // title
inline constexpr wchar_t kSetNicks[] = L"nicks";           // title, nick rows...
inline constexpr wchar_t kSelectNick[] = L"select-nick";   // title, row
inline constexpr wchar_t kTypeDraft[] = L"draft";          // title, text, selection start, selection end
// title: the user presses Enter in the input box, which sends what he typed (a post record by the user)
inline constexpr wchar_t kPressEnter[] = L"enter";
// title: the user cuts his whole draft from the input box (the clipboard is set by the stand-in's process)
inline constexpr wchar_t kCutDraft[] = L"cut";
// title, milliseconds: the room shows the user's sent lines so long after his Enter (0: at once)
inline constexpr wchar_t kLineDelay[] = L"line-delay";
inline constexpr wchar_t kInputState[] = L"input-state";   // title -> text, start, end, enabled ("1"/"0")
inline constexpr wchar_t kHistoryText[] = L"history";      // title -> the history box's text
// title -> microseconds the history box's window procedure has spent answering messages sent from another
// thread or process since the room opened (not its own work on a request), and the number of those messages
inline constexpr wchar_t kHistoryAnswers[] = L"history-answers";
inline constexpr wchar_t kInputAnswers[] = L"input-answers";  // title -> the same of the input box
// -> post records: title, rtf, text, runs, by the user ("1"/"0")
inline constexpr wchar_t kPosts[] = L"posts";
inline constexpr wchar_t kCommands[] = L"commands";        // -> command records: id, target, selected nick
inline constexpr wchar_t kClearRecords[] = L"clear-records";
inline constexpr wchar_t kQuit[] = L"quit";

inline constexpr wchar_t kLayoutPlain[] = L"plain";
inline constexpr wchar_t kLayoutContainer[] = L"container";
// The older client's room: a window of its own class holding only the nick list.
inline constexpr wchar_t kLayoutOlder[] = L"older";
// The target of a command posted to the client's main window; a room command names the room's title.
inline constexpr wchar_t kMainWindowTarget[] = L"main";

}  // namespace fakeclient
