/*
 * Rewrites a posted line into its history form in one pass from left to right, replacing each
 * emoticon code by a single picture character: "hi (y)" becomes "hi ", then one picture, 4
 * characters instead of 6.
 */
#include "ShownPost.h"

#include <cwctype>

#include "StandInTexts.h"

namespace fakeclient {

namespace {

bool StartsWithCode(std::wstring_view text, std::wstring_view code) {
  if (text.size() < code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (std::towlower(text[i]) != std::towlower(code[i])) return false;
  return true;
}

// The length of the longest code at text's start, 0 when none starts there.
std::size_t CodeAt(std::wstring_view text) {
  std::size_t longest = 0;
  for (std::wstring_view code : kEmoticonCodes)
    if (code.size() > longest && StartsWithCode(text, code)) longest = code.size();
  return longest;
}

}  // namespace

std::wstring ShownPost(std::wstring_view text) {
  // Cut before the codes are replaced, so a code that straddles the limit stays as plain
  // characters.
  text = text.substr(0, kShownPostLength);
  std::wstring shown;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t length = CodeAt(text.substr(i))) {
      shown += kPictureCharacter;
      i += length;
      continue;
    }
    shown += text[i++];
  }
  return shown;
}

}  // namespace fakeclient
