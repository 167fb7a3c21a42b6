/*
 * Loads, extends and trims the bot's nick and word lists. For picks the three statements of a
 * list, so the public functions are the same code for each table. A loaded row carries its rowid,
 * which a later delete needs; a newly added value has no known id until the list is loaded again.
 */
#include "bot/BotListStore.h"

#include "db/Sql.h"

namespace bot {

namespace {

struct Statements {
  db::Sql select, insert, remove;
};

Statements For(BotList list) {
  switch (list) {
    case BotList::AutoDotNicks:
      return {L"select rowid, Redot from Tb8 order by rowid", L"insert into Tb8 (Redot) values (?)",
              L"delete from Tb8 where rowid = ?"};
    case BotList::AutoKickNicks:
      return {L"select rowid, Bounce from Tb9 order by rowid", L"insert into Tb9 (Bounce) values (?)",
              L"delete from Tb9 where rowid = ?"};
    case BotList::FriendNicks:
      return {L"select rowid, friend from Tb10 order by rowid", L"insert into Tb10 (friend) values (?)",
              L"delete from Tb10 where rowid = ?"};
    // Leaves the switch for the return below it, so every path returns statements.
    case BotList::ForbiddenWords:
      break;
  }
  return {L"select rowid, badword from Tb11 order by rowid", L"insert into Tb11 (badword) values (?)",
          L"delete from Tb11 where rowid = ?"};
}

}  // namespace

// Rows are appended, so the caller empties the vector first, as ReloadBotLists does.
bool LoadBotList(BotList list, db::Connection& connection, db::Recordset& recordset, std::vector<BotListRow>& rows) {
  recordset.Close();
  if (!recordset.Open(For(list).select, &connection, db::CursorType::Dynamic, db::LockType::Optimistic)) return false;
  for (; !recordset.Eof(); recordset.MoveNext()) {
    // Fields are read by position: each select must name rowid first and the value second.
    const auto id = recordset.Field(0), value = recordset.Field(1);
    rows.push_back({id ? id->Int() : 0, value ? value->Text() : std::wstring()});
  }
  return true;
}

bool AddBotListValue(BotList list, db::Connection& connection, const std::wstring& value) {
  if (value.empty()) return false;
  return connection.Execute(For(list).insert.Bind(value));
}

bool DeleteBotListRow(BotList list, db::Connection& connection, std::int64_t id) {
  return connection.Execute(For(list).remove.Bind(id));
}

}  // namespace bot
