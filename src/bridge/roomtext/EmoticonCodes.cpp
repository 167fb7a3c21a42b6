/*
 * Recognises a code at the very start of text by its form and ignores what follows it.
 */
#include "bridge/roomtext/EmoticonCodes.h"

namespace bridge {

namespace {

constexpr std::size_t kLongestName = 12;  // "(@facebook)" has 9
constexpr std::wstring_view kFaceStarts = L":;8";
constexpr std::wstring_view kFaceEnds = L")(@DdPpSsOo|*$";

bool InName(wchar_t c) { return c != L' ' && c != L'(' && c != L')' && c != L'\r' && c != L'\n'; }

}  // namespace

std::size_t CodeLength(std::wstring_view text) {
  if (text.empty()) return 0;
  if (text[0] == L'(') {
    // The index may reach 13, where the bracket after a 12-character name stands.
    for (std::size_t i = 1; i < text.size() && i <= kLongestName + 1; ++i) {
      // Empty brackets are no code.
      if (text[i] == L')') return i > 1 ? i + 1 : 0;
      if (!InName(text[i])) return 0;
    }
    return 0;
  }
  if (kFaceStarts.find(text[0]) == std::wstring_view::npos) return 0;
  std::size_t end = 1;
  if (end < text.size() && text[end] == L'-') ++end;
  if (end >= text.size()) return 0;
  // With 8 the nose is required: "8-)" gives 3, "8)" gives 0.
  if (text[0] == L'8') return end == 2 && text[end] == L')' ? 3 : 0;
  return kFaceEnds.find(text[end]) != std::wstring_view::npos ? end + 1 : 0;
}

}  // namespace bridge
