/*
 * Reduces nicks to one compared form, by building a key or by folding a nick in place against a
 * key already built, and finds the single row of a nick list that has it.
 */
#include "bridge/roomtext/NickKey.h"

#include <algorithm>
#include <iterator>

#include "bridge/richtext/TextCase.h"

namespace bridge {

namespace {

// The nick as compared: without the blanks around it and an operator's "@".
std::wstring_view ComparedNick(std::wstring_view nick) {
  const auto first = nick.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  nick = nick.substr(first, nick.find_last_not_of(L' ') - first + 1);
  // One "@" goes, and only after the blanks: " @Bob " compares as "bob", while "@@bob" keeps its
  // second "@".
  if (nick.starts_with(L'@')) nick.remove_prefix(1);
  return nick;
}

}  // namespace

std::wstring RowNick(std::wstring_view row) {
  if (row.starts_with(L'@')) row.remove_prefix(1);
  return std::wstring(row);
}

std::wstring NickKey(std::wstring_view nick) { return ToLowerText(ComparedNick(nick)); }

bool HasNickKey(std::wstring_view nick, std::wstring_view key) {
  // An empty key would otherwise equal a nick of blanks only.
  if (key.empty()) return false;
  nick = ComparedNick(nick);
  // Only nick is folded here, so a key with capitals in it would never match.
  return nick.size() == key.size() && std::equal(nick.begin(), nick.end(), key.begin(),
                                                  [](wchar_t a, wchar_t b) { return FoldCase(a) == b; });
}

int FindNickRow(const std::vector<std::wstring>& rows, std::wstring_view nick) {
  const std::wstring key = NickKey(nick);
  if (key.empty()) return -1;
  const auto names = [&](const std::wstring& row) { return NickKey(row) == key; };
  const auto row = std::ranges::find_if(rows, names);
  // The search goes on behind the first hit: rows "@Bob" and "bob" share a key, so neither is
  // returned.
  if (row == rows.end() || std::any_of(std::next(row), rows.end(), names)) return -1;
  return static_cast<int>(row - rows.begin());
}

}  // namespace bridge
