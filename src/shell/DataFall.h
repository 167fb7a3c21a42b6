#pragma once
// The main window's paging recordsets put back on their first rows: the graded hadith, the Qur'an page
// index and the Bible commentary. The start-up runs it once, the hadith tree's node click again.

namespace shell {

// Each recordset is closed when open and reopened on the text database; one that cannot be opened (a missing
// table) stays closed and the others are still opened. Returns whether all three opened.
bool Data_fall();

}  // namespace shell
