#pragma once
// The bot's four lists in their tables: rows in table order with their ids, an add of a typed value and a
// delete of the one row the user chose. Values are bound, never part of the SQL text.
#include <cstdint>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace bot {

enum class BotList { AutoDotNicks, AutoKickNicks, FriendNicks, ForbiddenWords };

struct BotListRow {
  std::int64_t id = 0;
  std::wstring value;
};

// Rows of the list's table in rowid order, read through recordset (closed first); false when the query failed.
bool LoadBotList(BotList list, db::Connection& connection, db::Recordset& recordset, std::vector<BotListRow>& rows);
// Stores value exactly as typed; an empty value is refused.
bool AddBotListValue(BotList list, db::Connection& connection, const std::wstring& value);
bool DeleteBotListRow(BotList list, db::Connection& connection, std::int64_t id);

}  // namespace bot
