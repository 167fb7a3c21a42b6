#pragma once
// The tag syntax of tagged text, shared by its writer and its reader. Bodies are compared lower-cased.

namespace bridge {

inline constexpr wchar_t kTagOpen = L'<';
inline constexpr wchar_t kTagClose = L'>';
inline constexpr wchar_t kColourTagStart[] = L"<Font Color=#";
// A literal "<" of the plain text, written so that text never reads as a tag.
inline constexpr wchar_t kEscapedTagOpen[] = L"<lt>";
inline constexpr wchar_t kEscapedTagOpenBody[] = L"lt";

inline constexpr wchar_t kBoldOn[] = L"b";
inline constexpr wchar_t kBoldOff[] = L"/b";
inline constexpr wchar_t kItalicOn[] = L"i";
inline constexpr wchar_t kItalicOff[] = L"/i";
inline constexpr wchar_t kUnderlineOn[] = L"u";
inline constexpr wchar_t kUnderlineOff[] = L"/u";
inline constexpr wchar_t kStrikeOn[] = L"s";
inline constexpr wchar_t kStrikeOff[] = L"/s";
inline constexpr wchar_t kColourBodyStart[] = L"font color";
inline constexpr wchar_t kFaceBodyStart[] = L"font face";

}  // namespace bridge
