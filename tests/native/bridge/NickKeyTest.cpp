#include "bridge/roomtext/NickKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KeyCase {
  std::wstring nick;
  std::wstring row;  // RowNick
  std::wstring key;  // NickKey
};

// The operator's leading "@" is the only one the key drops; an "@" elsewhere is part of the nick.
TEST(NickKey, OnlyTheOperatorsLeadingAtIsDropped) {
  const KeyCase cases[] = {
      {L"ab", L"ab", L"ab"},           {L"@ab", L"ab", L"ab"},           {L"a@b", L"a@b", L"a@b"},
      {L"@a@b", L"a@b", L"a@b"},       {L"@@ab", L"@ab", L"@ab"},        {L"ab@", L"ab@", L"ab@"},
      {L"Adm@in1", L"Adm@in1", L"adm@in1"}, {L" @Admin1 ", L" @Admin1 ", L"admin1"}, {L"@", L"", L""},
      {L"", L"", L""},                 {L"أبو@عمر", L"أبو@عمر", L"أبو@عمر"}, {L"3", L"3", L"3"}};
  for (const KeyCase& c : cases) {
    EXPECT_EQ(bridge::RowNick(c.nick), c.row) << c.nick;
    EXPECT_EQ(bridge::NickKey(c.nick), c.key) << c.nick;
  }
}

struct RowCase {
  std::vector<std::wstring> rows;
  std::wstring nick;
  int row;
};

// The nick chosen from a row and looked up again finds that row, never its "@"-less twin.
TEST(NickKey, ARowsNickFindsThatRow) {
  const RowCase cases[] = {
      {{L"ab", L"a@b"}, L"a@b", 1},
      {{L"ab", L"a@b"}, L"ab", 0},
      {{L"a@b", L"ab"}, L"ab", 1},
      {{L"Admin1", L"Adm@in1"}, L"Adm@in1", 1},
      {{L"Adm@in1", L"@Admin1"}, L"admin1", 1},
      {{L"x", L"@a@b", L"ab"}, L"a@b", 1},
      {{L"ab"}, L"a@b", -1},
      {{L"a@b"}, L"ab", -1},
      {{L"ab"}, L"", -1},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(bridge::FindNickRow(c.rows, c.nick), c.row) << c.nick;
    // The nick chosen from each row finds that very row.
    for (int row = 0; row < static_cast<int>(c.rows.size()); ++row)
      EXPECT_EQ(bridge::FindNickRow(c.rows, bridge::RowNick(c.rows[row])), row) << c.rows[row];
  }
}

}  // namespace
