#include "bot/NickComparison.h"

namespace bot {

bool SameNick(std::wstring_view a, std::wstring_view b) {
  const std::wstring key = bridge::NickKey(a);
  return !key.empty() && key == bridge::NickKey(b);
}

bool ListHoldsNick(const std::vector<std::wstring>& list, std::wstring_view nick) {
  return FindNickRow(list, nick) >= 0;
}

}  // namespace bot
