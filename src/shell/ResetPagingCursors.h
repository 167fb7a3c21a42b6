#pragma once
// The main window's paging recordsets put back on their first rows: the Qur'an page index and the Bible
// commentary. The start-up runs it once, a click in the first hadith collection's tree again. The graded
// hadith recordset is not among them: only a click on a graded collection opens it.
#include "db/TextDatabase.h"

namespace shell {

// Each recordset is closed when open and reopened on the text database; one that cannot be opened (a missing
// table) stays closed and the other is still opened. Returns whether both opened.
bool ResetPagingCursors(db::TextDatabase& database);

}  // namespace shell
