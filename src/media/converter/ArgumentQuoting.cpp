#include "media/converter/ArgumentQuoting.h"

namespace media {
namespace {

bool NeedsQuotes(const std::wstring& argument) {
  return argument.empty() || argument.back() == L'\\' || argument.find_first_of(L" \t\"") != std::wstring::npos;
}

}  // namespace

std::wstring QuoteArgument(const std::wstring& argument, bool always) {
  if (!always && !NeedsQuotes(argument)) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows them: then each stands for two.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  // The closing quote follows the trailing backslashes, so they double too.
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

}  // namespace media
