#pragma once
// The user's verse collections: table biblecol (one row per collection) and biblecol2 (one row per verse of a
// collection). Collections are named by id, so two of one name stay two; a verse row is named by its rowid.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bible/BibleRows.h"
#include "db/Connection.h"
#include "db/Recordset.h"

namespace bible {

// One verse of a collection as the verse list shows it, with the rowid of its biblecol2 row.
struct CollectionMember {
  std::int64_t rowid = 0;
  std::wstring bookNumber;
  VerseRow row;
};

class BibleCollections {
 public:
  BibleCollections(db::Connection& connection, db::Recordset& recordset)
      : connection_(connection), rs_(recordset) {}

  // Every collection, in table order.
  std::vector<Collection> All();
  // The new collection's id; none when it could not be added.
  std::optional<std::int64_t> Add(std::wstring_view name);
  bool Rename(std::int64_t id, std::wstring_view name);
  // Removes the collection and its verses, all or nothing.
  bool Remove(std::int64_t id);

  // The collection's verses in table order; the text from column (none: empty). A verse whose book or text
  // is missing keeps its row with the cells it has.
  std::vector<CollectionMember> Members(std::int64_t id, std::optional<std::wstring_view> column);
  bool AddVerse(std::int64_t id, std::wstring_view bookNumber, std::wstring_view chapter, std::wstring_view verse);
  // Removes one verse row of one collection.
  bool RemoveVerse(std::int64_t rowid);

 private:
  db::Connection& connection_;
  db::Recordset& rs_;
};

}  // namespace bible
