/*
 * Copies RTF while swapping two control words for their right-to-left counterparts. Words are
 * compared whole, so a longer word that merely begins like one of them is left alone.
 */
#include "bridge/richtext/RightToLeftRtf.h"

#include <algorithm>

#include "bridge/richtext/RichTextMarks.h"

namespace bridge {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string TurnRightToLeft(std::string_view rtf) {
  std::string out;
  out.reserve(rtf.size());
  std::size_t at = 0;
  while (at < rtf.size()) {
    if (rtf[at] != '\\') {
      out += rtf[at++];
      continue;
    }
    // Only letters form the word; a number after it is copied as plain characters by later turns
    // of the loop.
    std::size_t end = at + 1;
    while (end < rtf.size() && IsLetter(rtf[end])) ++end;
    if (end == at + 1) {  // a control symbol such as "\\" or "\{": copied whole, never the start of a word
      // In "\\ltrch" both backslashes are copied here and "ltrch" follows as plain text. A lone
      // backslash at the end is copied alone.
      out.append(rtf.substr(at, std::min<std::size_t>(2, rtf.size() - at)));
      at += 2;
      continue;
    }
    const std::string_view word = rtf.substr(at, end - at);
    if (word == kLeftToRightRun)
      out += kRightToLeftRun;
    else if (word == kLeftToRightParagraph)
      out += kRightToLeftParagraph;
    else
      out += word;
    at = end;
  }
  return out;
}

}  // namespace bridge
