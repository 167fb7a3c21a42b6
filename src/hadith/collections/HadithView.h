#pragma once
// What the hadith view shows of one hadith, read from the hadith tables with bound lookups.
#include <optional>
#include <string>
#include <string_view>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/collections/HadithCollections.h"

namespace hadith {

struct HadithView {
  std::wstring text;
  std::wstring grade;
  std::wstring grader;
  std::wstring number;
  std::wstring source;
  std::wstring chapter;
  std::wstring commentaryTitle;
  std::wstring kitab;
  std::wstring commentary;
  bool operator==(const HadithView&) const = default;
};

// The hadith of a source collection's tree node ("F" and its id). A node that is no hadith, a missing row or a
// Null text shows nothing. The grade of a collection with a graded edition is the first graded row whose text
// contains the whole hadith text, taken literally. Every query runs on recordset and leaves it open.
HadithView ReadSourceHadith(const SourceCollection& collection, std::wstring_view nodeKey, db::Recordset& recordset,
                            db::Connection& connection);

// Opens a graded collection, every row in table order, on its first row.
bool OpenGradedCollection(const GradedCollection& collection, db::Recordset& recordset, db::Connection& connection);

// The current row of an open graded collection: its text, grade, number, title as source and grader. A Null
// column leaves only its own field empty; no current row gives nothing.
std::optional<HadithView> ReadGradedRow(const GradedCollection& collection, const db::Recordset& recordset);

}  // namespace hadith
