#pragma once
// The word search of the Bible page: every verse whose text in the chosen translation holds the word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bible/BibleRows.h"
#include "db/Connection.h"
#include "db/Recordset.h"

namespace bible {

// Scan: "like" over table vz. Index: the same "like" through the trigram index vz_fts, which finds the same
// rows. The index is faster only where the word gives it three characters to look up and has few hits: for a
// word found in many verses, reading each hit back through the index costs more than the scan.
enum class SearchPlan { Scan, Index };
SearchPlan ChooseSearchPlan(std::wstring_view word);
// As above, and for a word the index can look up, the index only while it finds fewer than kIndexedHits hits.
inline constexpr int kIndexedHits = 300;
SearchPlan ChooseSearchPlan(db::Connection& connection, db::Recordset& probe, std::wstring_view column,
                            std::wstring_view word);

struct SearchHits {
  std::vector<VerseRow> rows;       // in table order
  std::wstring lastBookNumber;      // booknum of the last hit; empty without hits
};

// The hits of word (wildcards in it act as wildcards) in translation's column; none when the translation has
// no column or the query fails.
std::optional<SearchHits> SearchBible(db::Connection& connection, db::Recordset& hits, db::Recordset& books,
                                      std::wstring_view translation, std::wstring_view word,
                                      std::optional<SearchPlan> plan = std::nullopt);

}  // namespace bible
