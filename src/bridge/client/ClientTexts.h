#pragma once
// The chat client's own names (window classes, registry value) and the bridge's fixed texts, each written
// once here.

namespace bridge {

inline constexpr wchar_t kRoomWindowClass[] = L"DlgGroupChat Window Class";
inline constexpr wchar_t kClientMainWindowClass[] = L"seinfeld_superman";
inline constexpr wchar_t kSplitterClass[] = L"SplitterWindowEx";
inline constexpr wchar_t kPaneContainerClass[] = L"classcpanecontainerex";
inline constexpr wchar_t kPaneHostClass[] = L"atlaxwin90";
inline constexpr wchar_t kPaneDialogClass[] = L"#32770";
inline constexpr wchar_t kRichEditClass[] = L"richedit20w";
inline constexpr wchar_t kMemberTreeClass[] = L"cwndmembertree";
inline constexpr wchar_t kListViewClass[] = L"syslistview32";
// The older client's room window and the host of its nick list.
inline constexpr wchar_t kOlderRoomWindowClass[] = L"my window class";
inline constexpr wchar_t kOlderNickListHostClass[] = L"atl:0053c8d0";

inline constexpr wchar_t kVoiceRoomSuffix[] = L" Voice Room";
inline constexpr wchar_t kTextGroupSuffix[] = L" Text Group";

inline constexpr wchar_t kClientRegistryKey[] = L"Software\\Paltalk";
inline constexpr wchar_t kOwnNickValueName[] = L"cur_user";

inline constexpr char kRtfStart[] = "{\\rtf";

inline constexpr wchar_t kHotKeyHelperProgram[] = L"BC.exe";
inline constexpr wchar_t kBounceHelperProgram[] = L"Bounce.exe";
inline constexpr wchar_t kBounceHelperArguments[] = L"/rec";

inline constexpr wchar_t kSignatureText[] =
    L"(is) Tovimo [3.05] -- [وَمَا أَرْسَلْنَاكَ إِلَّا رَحْمَةً لِّلْعَالَمِينَ] -- [For paltalk 10.2] (is)";
inline constexpr wchar_t kSignatureRedWord[] = L"[For paltalk 10.2]";

}  // namespace bridge
