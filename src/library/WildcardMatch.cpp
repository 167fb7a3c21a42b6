/*
 * Matching runs in two stages: the pattern is parsed into tokens, then text and tokens are walked
 * side by side. Each token but a "*" takes exactly one character, and the walk itself decides how
 * much a "*" takes. Case is not folded here, so a caller who wants it ignored has to pass both
 * text and pattern through UpperLatin first.
 */
#include "library/WildcardMatch.h"

#include <vector>

namespace library {
namespace {

// One element of a parsed pattern.
struct Token {
  enum Kind { Literal, AnyRun, AnyOne, Digit, List } kind;
  wchar_t c = 0;
  std::wstring list = {};  // pairs of (low, high)
  bool negated = false;

  bool Matches(wchar_t ch) const {
    switch (kind) {
      case Literal: return ch == c;
      case AnyOne: return true;
      case Digit: return ch >= L'0' && ch <= L'9';
      case List: {
        bool in = false;
        // Both ends of a range count; a reversed range such as "z-a" matches nothing.
        for (size_t i = 0; i + 1 < list.size(); i += 2)
          if (ch >= list[i] && ch <= list[i + 1]) in = true;
        return in != negated;
      }
      // WildcardMatch handles a run before it asks for a match, so this answer is not used there.
      case AnyRun: return false;
    }
    return false;
  }
};

std::vector<Token> Parse(std::wstring_view pattern) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    wchar_t c = pattern[i];
    if (c == L'*') {
      // Neighbouring "*" are merged, since a second one would match nothing more.
      if (tokens.empty() || tokens.back().kind != Token::AnyRun) tokens.push_back({Token::AnyRun});
    } else if (c == L'?') {
      tokens.push_back({Token::AnyOne});
    } else if (c == L'#') {
      tokens.push_back({Token::Digit});
    } else if (c == L'[' && pattern.find(L']', i + 1) != std::wstring_view::npos) {
      size_t close = pattern.find(L']', i + 1);
      Token list{Token::List};
      size_t j = i + 1;
      if (j < close && pattern[j] == L'!') {
        list.negated = true;
        ++j;
      }
      for (; j < close; ++j) {
        wchar_t low = pattern[j], high = low;
        // A "-" makes a range only with a character on each side: "[a-cx-]" gives the pairs a-c,
        // x-x and "-" to "-". "[!]" keeps an empty negated list, which matches any one character.
        if (j + 2 < close && pattern[j + 1] == L'-') {
          high = pattern[j + 2];
          j += 2;
        }
        list.list += low;
        list.list += high;
      }
      // "[]" matches the empty text: it adds nothing to the pattern.
      if (close > i + 1) tokens.push_back(std::move(list));
      i = close;
    } else {
      tokens.push_back({Token::Literal, c});
    }
  }
  return tokens;
}

}  // namespace

bool WildcardMatch(std::wstring_view text, std::wstring_view pattern) {
  const auto tokens = Parse(pattern);
  // Greedy with one backtrack point at the latest "*": linear in practice, never exponential.
  size_t t = 0, p = 0, starToken = std::wstring_view::npos, starText = 0;
  while (t < text.size()) {
    if (p < tokens.size() && tokens[p].kind == Token::AnyRun) {
      starToken = p++;
      starText = t;
    } else if (p < tokens.size() && tokens[p].Matches(text[t])) {
      ++p;
      ++t;
    } else if (starToken != std::wstring_view::npos) {
      // The latest "*" takes one more character and matching resumes behind it. For "*ab" on
      // "aab", "b" fails at the second "a", so the "*" takes the first "a" and "ab" fits the rest.
      p = starToken + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == Token::AnyRun) ++p;
  return p == tokens.size();
}

bool WildcardPatternValid(std::wstring_view pattern) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != L'[') continue;
    const size_t close = pattern.find(L']', i + 1);
    if (close == std::wstring_view::npos) return false;
    // Going on after the "]" means a "[" inside a list needs no closing of its own: "[[]" is
    // valid.
    i = close;
  }
  return true;
}

// Lower case lies 0x20 above upper case in both ranges, so 0xE9 becomes 0xC9. 0xF7 is the division
// sign, not a letter.
std::wstring UpperLatin(std::wstring_view text) {
  std::wstring upper(text);
  for (wchar_t& c : upper)
    if ((c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<wchar_t>(c - 0x20);
  return upper;
}

}  // namespace library
