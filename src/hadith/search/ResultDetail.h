#pragma once
// What the hadith view shows of one result row: the collection's captions, the chapter, number and commentary
// found again in the collection's own tables, and, when the row's title is also a source in bk, the row's own
// grade, grader, number and narrator. Every lookup binds the text: a quote is a letter, "%" and "_" are
// themselves.
#include <optional>
#include <string>

#include "db/Connection.h"
#include "hadith/search/HadithResultRow.h"

namespace hadith {

struct ResultDetail {
  std::wstring text;
  std::wstring number, chapter, commentaryTitle, source, grade, grader, narrator;
  // bk's source matching the title; a run that finds none keeps the one before.
  std::wstring bkSource;
  // The commentary as read, with its "#" ... "@" marks; none leaves the commentary boxes empty.
  std::optional<std::wstring> commentary;
  bool operator==(const ResultDetail&) const = default;
};

ResultDetail DetailOfResult(const HadithResultRow& row, const std::wstring& previousBkSource,
                            db::Connection& connection);

}  // namespace hadith
