#pragma once
// Rows the Bible page lists, as plain values.
#include <cstdint>
#include <string>

namespace bible {

// One row of BibleVerseList: the book's short name, then chapter, verse number and text.
struct VerseRow {
  std::wstring book, chapter, verse, text;
  bool operator==(const VerseRow&) const = default;
};

// One row of table bible.
struct BookRow {
  std::wstring number, shortName;
  std::wstring arabicName = {}, englishName = {};  // empty where only the number and short name are known
  bool operator==(const BookRow&) const = default;
};

// One row of table biblecol.
struct Collection {
  std::int64_t id = 0;
  std::wstring name;
  bool operator==(const Collection&) const = default;
};

}  // namespace bible
