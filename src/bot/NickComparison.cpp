#include "bot/NickComparison.h"

#include <algorithm>

#include "bot/LineText.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

std::wstring NickKey(std::wstring_view nick) {
  std::wstring key = TrimBlanks(nick);
  if (key.starts_with(L'@')) key.erase(0, 1);
  return bridge::ToLowerText(key);
}

bool SameNick(std::wstring_view a, std::wstring_view b) {
  const std::wstring key = NickKey(a);
  return !key.empty() && key == NickKey(b);
}

bool ListHoldsNick(const std::vector<std::wstring>& list, std::wstring_view nick) {
  return FindNickRow(list, nick) >= 0;
}

int FindNickRow(const std::vector<std::wstring>& rows, std::wstring_view nick) {
  const std::wstring key = NickKey(nick);
  if (key.empty()) return -1;
  const auto row = std::ranges::find_if(rows, [&](const std::wstring& r) { return NickKey(r) == key; });
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

}  // namespace bot
