#pragma once
// The stand-in's texts: the client's class names, registry value and history line formats.
#include <cstddef>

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
// What the client does to a posted line before its history shows it: it keeps the first kShownPostLength
// characters, and shows each of its emoticon codes (letter case aside) as a picture, an object of the rich edit.
inline constexpr std::size_t kShownPostLength = 500;
inline constexpr const wchar_t* kEmoticonCodes[] = {
    L":)",    L"(su)",  L"(co)",   L":-@",        L"(H)",    L"(6)",  L":-S",  L":d",   L"(Y)",
    L"(pc)",  L"(F)",   L":-O",    L"8-)",        L"(})",    L"(di)", L"(ri)", L"(ru)", L"(*)",
    L"(@facebook)", L"(@msn)", L"(is)", L"(sr)", L"(sb)", L"(N)", L"(@aim)", L"(@yahoo)", L"(@icq)", L"(O)", L"(mu)"};
inline constexpr wchar_t kPictureCharacter = L'\uFFFC';

inline constexpr wchar_t kFillerMessage[] = L"message number ";
inline constexpr wchar_t kFillerNick[] = L"filler";

inline constexpr wchar_t kNickColumn[] = L"Nick";

}  // namespace fakeclient
