#pragma once
// The two list modes of the hadith search. The word is bound, never spliced into a statement: "%" and "_" keep
// their meaning as wildcards, a quote is a letter. A word with three letters in a row is looked up in each
// table's trigram index and checked again with the same "like", so the rows are always those of a scan of the
// whole table, in table order.
#include <string_view>

#include "db/Connection.h"
#include "hadith/search/HadithResultRow.h"

namespace hadith {

// c1 to c14 under their titles with grade and number cells, then bk with its own source, grade, number, grader
// and narrator.
HadithResultRows SearchGradedBooks(std::wstring_view word, db::Connection& connection);

// b1 and m1 graded sound, b3 to b6 graded by the first row of their graded edition (c1 to c4) whose text holds
// the hadith's whole text (an edition is read once for many hits), then c5 matched on its text and listed with
// its source text under b9's title.
HadithResultRows SearchNineBooks(std::wstring_view word, db::Connection& connection);

}  // namespace hadith
