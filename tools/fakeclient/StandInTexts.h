#pragma once
// The stand-in's texts: the client's class names, registry value and history line formats.

namespace fakeclient {

inline constexpr wchar_t kClientMainWindowClass[] = L"seinfeld_superman";
inline constexpr wchar_t kClientMainWindowTitle[] = L"Paltalk";
inline constexpr wchar_t kRoomWindowClass[] = L"DlgGroupChat Window Class";
inline constexpr wchar_t kSplitterClass[] = L"SplitterWindowEx";
inline constexpr wchar_t kPaneContainerClass[] = L"ClassCPaneContainerEx";
inline constexpr wchar_t kPaneHostClass[] = L"AtlAxWin90";
inline constexpr wchar_t kMemberTreeClass[] = L"CWndMemberTree";
inline constexpr wchar_t kPlainPaneClass[] = L"FakePane";
// The older client's room window and the host of its nick list.
inline constexpr wchar_t kOlderRoomWindowClass[] = L"My Window Class";
inline constexpr wchar_t kOlderNickListHostClass[] = L"ATL:0053C8D0";

inline constexpr wchar_t kRegistryKey[] = L"Software\\Paltalk";
inline constexpr wchar_t kOwnNickValue[] = L"cur_user";
inline constexpr wchar_t kDefaultOwnNick[] = L"Tovimo_Tester";

inline constexpr wchar_t kNickSeparator[] = L": ";
inline constexpr wchar_t kJoinPrefix[] = L"*** ";
inline constexpr wchar_t kJoinSuffix[] = L" has joined the room";
inline constexpr wchar_t kWhisperHeaderSuffix[] = L": (whisper)";
inline constexpr wchar_t kWhisperBegin[] = L"***** Whisper";
inline constexpr wchar_t kWhisperEnd[] = L"***** End Whisper";
inline constexpr wchar_t kFillerMessage[] = L"message number ";
inline constexpr wchar_t kFillerNick[] = L"filler";

inline constexpr wchar_t kNickColumn[] = L"Nick";

}  // namespace fakeclient
