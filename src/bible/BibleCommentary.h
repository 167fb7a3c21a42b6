#pragma once
// The Bible commentary, table kormel, read in id order.
#include <cstdint>
#include <optional>
#include <string_view>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Sql.h"

namespace bible {

// The query of the commentary recordset that the main window keeps open for the whole run.
db::Sql CommentaryEntriesQuery();

// Position (1 for the first) in id order of the first entry on a book's chapter; none when it has none.
std::optional<std::int64_t> ChapterEntryPosition(db::Connection& connection, db::Recordset& recordset,
                                                 std::wstring_view bookNumber, std::wstring_view chapter);

}  // namespace bible
