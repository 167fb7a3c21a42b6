/*
 * Splits the bytes of a version file into a version text and a link text, and judges each one.
 * Parsing rejects nothing: a malformed text passes through and is refused by IsNewerVersion or
 * IsOpenableDownloadLink. Versions are compared as strings of digits and not converted to numbers,
 * so a long one can neither overflow nor be rounded.
 */
#include "shell/VersionFile.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace shell {
namespace {

std::wstring Widen(std::string_view bytes) {
  // The file is ASCII in practice; anything else is kept byte for byte so the checks below reject it.
  std::wstring out;
  out.reserve(bytes.size());
  // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 instead of sign-extending it.
  for (unsigned char c : bytes) out.push_back(static_cast<wchar_t>(c));
  return out;
}

std::wstring Trim(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

struct Decimal {
  std::wstring whole;     // without leading zeros
  std::wstring fraction;  // without trailing zeros
};

std::optional<Decimal> ParseDecimal(const std::wstring& text) {
  size_t dot = text.find(L'.');
  std::wstring whole = text.substr(0, dot);
  std::wstring fraction = dot == std::wstring::npos ? L"" : text.substr(dot + 1);
  // ".5" and "3." are refused here; in "1.2.3" the second dot stays in the fraction and fails the
  // digit check.
  if (whole.empty()) return std::nullopt;
  if (dot != std::wstring::npos && fraction.empty()) return std::nullopt;
  for (wchar_t c : whole + fraction)
    if (c < L'0' || c > L'9') return std::nullopt;
  whole.erase(0, whole.find_first_not_of(L'0') == std::wstring::npos ? whole.size() : whole.find_first_not_of(L'0'));
  while (!fraction.empty() && fraction.back() == L'0') fraction.pop_back();
  return Decimal{whole, fraction};
}

int Compare(const Decimal& a, const Decimal& b) {
  // Without leading zeros the longer whole part is the larger, so 10 beats 9 although '1' sorts
  // before '9'.
  if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? -1 : 1;
  if (int c = a.whole.compare(b.whole)) return c < 0 ? -1 : 1;
  int c = a.fraction.compare(b.fraction);  // no trailing zeros, so digit order is numeric order
  return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

}  // namespace

VersionFile ParseVersionFile(const std::string& bytes) {
  // An editor may have saved the file with a UTF-8 byte order mark, or left blank lines above the version.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string_view unmarked =
      std::string_view(bytes).starts_with(kByteOrderMark) ? std::string_view(bytes).substr(kByteOrderMark.size()) : bytes;
  std::wstring text = Widen(unmarked);
  // In a text of blanks alone the search gives npos, which min turns into the full size.
  text.erase(0, std::min(text.size(), text.find_first_not_of(L" \t\r\n")));
  size_t lineEnd = text.find_first_of(L"\r\n");
  if (lineEnd == std::wstring::npos) return {Trim(text), L""};
  // Passes over the LF of a CRLF and empty lines: in "3.06\r\nhttps" lineEnd is 4 and next is 6.
  size_t next = text.find_first_not_of(L"\r\n", lineEnd);
  std::wstring rest = next == std::wstring::npos ? L"" : text.substr(next);
  size_t linkEnd = rest.find_first_of(L"\r\n");
  return {Trim(text.substr(0, lineEnd)), Trim(rest.substr(0, linkEnd))};
}

// Also empty when `current` is no version; equal versions give false.
std::optional<bool> IsNewerVersion(const std::wstring& candidate, const std::wstring& current) {
  auto a = ParseDecimal(candidate);
  auto b = ParseDecimal(current);
  if (!a || !b) return std::nullopt;
  return Compare(*a, *b) > 0;
}

bool IsOpenableDownloadLink(const std::wstring& link) {
  static const std::wstring kScheme = L"https://";
  // The bare scheme with nothing behind it is refused.
  if (link.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (static_cast<wchar_t>(std::towlower(link[i])) != kScheme[i]) return false;
  for (wchar_t c : link)
    if (c <= L' ' || c == 0x7f || c == L'"') return false;
  return true;
}

}  // namespace shell
