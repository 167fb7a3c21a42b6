#pragma once
// Texts of the free composer, each written once here.

namespace posting {

inline constexpr wchar_t kQuickSendCaption[] = L"ارسال";

// The chat client's emoticon codes that the bot tab's buttons put into the composer, by button index;
// the blanks belong to the codes.
struct EmoticonButton {
  int index;
  const wchar_t* code;
};
inline constexpr EmoticonButton kComposerEmoticons[] = {
    {1, L":)"},   {3, L"(su)"},   {4, L"(co)"}, {5, L":-@"},  {6, L"(H)"},     {7, L"  (6)"},  {8, L":-S"},
    {9, L":d"},   {12, L" (Y) "}, {13, L"(pc)"}, {14, L" (F)"}, {25, L":-O"}, {26, L" 8-) "}, {27, L" (}) "}};

}  // namespace posting
