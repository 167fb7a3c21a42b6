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

// Two rows with one key are two users the key cannot tell apart: neither is the row of the nick, so no command
// reaches either. Nicks that differ in any character but letter case and the operator's "@" keep their own rows.
TEST(NickKey, AKeyTwoRowsShareNamesNoRow) {
  const RowCase cases[] = {
      {{L"User7", L"user7"}, L"user7", -1},
      {{L"User7", L"user7"}, L"USER7", -1},
      {{L"a", L"@user7", L"user7"}, L"user7", -1},
      {{L"user7", L"x", L" user7 "}, L"user7", -1},
      {{L"user7", L"user7"}, L"user7", -1},
      {{L"User7", L"user7", L"x"}, L"x", 2},
      {{L"\u202Eevil", L"\u202Devil"}, L"\u202Devil", 1},
      {{L"\u202Eevil", L"\u202Devil"}, L"\u202Eevil", 0},
      {{L"\u202Eevil", L"evil"}, L"evil", 1},
      {{L"نور", L"ن\u200Cور", L"ن\u200Bور"}, L"ن\u200Bور", 2},
      {{L"نور", L"ن\u200Cور"}, L"نور", 0},
  };
  for (const RowCase& c : cases) EXPECT_EQ(bridge::FindNickRow(c.rows, c.nick), c.row) << c.nick;
}

}  // namespace
