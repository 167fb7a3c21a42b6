#pragma once
// Reading tagged text into runs of characters with the formatting its tags give them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

inline constexpr wchar_t kTaggedTextBaseFont[] = L"Arial";
inline constexpr int kTaggedTextFontSize = 10;

struct TaggedFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThru = false;
  std::int32_t colour = 0;  // 0xBBGGRR
  std::wstring fontName = kTaggedTextBaseFont;
  bool operator==(const TaggedFormat&) const = default;
};

struct TaggedRun {
  std::wstring text;
  TaggedFormat format;
  bool operator==(const TaggedRun&) const = default;
};

struct ParsedTaggedText {
  std::vector<TaggedRun> runs;  // adjacent runs always differ in format
  bool complete = true;         // false when a "<" has no ">" after it: the runs stop before it
};

ParsedTaggedText ParseTaggedText(std::wstring_view tagged);

// The colour of a "font color" tag body: up to six characters after its first "#" (its first six without one).
std::int32_t TagBodyColour(std::wstring_view body);

}  // namespace bridge
