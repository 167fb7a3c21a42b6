/*
 * Turns a chooser entry into a flat list of tree nodes in which a parent stands before its
 * children. HadithTreeOfEntry starts an empty TreeNodes and passes it through the Add functions,
 * either for the graded books or for the root, kitabs and hadiths of a source collection.
 * TreeNodes::Add refuses a node whose parent is not yet in the list, so these steps must run in
 * that order.
 */
#include "hadith/collections/HadithTreeNodes.h"

#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

// The columns the tree shows of a whole table, in table order.
bool OpenTable(db::Recordset& recordset, db::Connection& connection, const wchar_t* table, const wchar_t* columns) {
  return recordset.Open(db::Sql(std::wstring(L"select ") + columns + L" from " + table + L" order by rowid"),
                        &connection, db::CursorType::Dynamic, db::LockType::Optimistic);
}

std::wstring FieldText(const db::Recordset& recordset, const wchar_t* name) {
  auto value = recordset.Field(name);
  return value ? value->Text() : std::wstring();
}

// A key's number as the tree writes it: decimal digits after the prefix. A row without one gets no node.
bool NumberKey(const db::Recordset& recordset, const wchar_t* column, wchar_t prefix, std::wstring& key) {
  auto value = recordset.Field(column);
  if (!value || value->IsNull()) return false;
  // The prefix keeps the two kinds of number apart: kitab 5 becomes G5 and hadith 5 becomes F5, so
  // they never collide.
  key = prefix + std::to_wstring(value->Int());
  return true;
}

}  // namespace

bool TreeNodes::Add(TreeNode node) {
  // Checked before anything is stored, so a refused node leaves both the list and the key set as
  // they were.
  if (keys_.contains(node.key) || (!node.parentKey.empty() && !keys_.contains(node.parentKey))) return false;
  // The key is copied into the set first, because the next line moves the node away.
  keys_.insert(node.key);
  nodes_.push_back(std::move(node));
  return true;
}

void AddGradedBooks(TreeNodes& nodes) {
  nodes.Add({L"", kGradedRootKey, kGradedBooksTitle, TreePicture::Root});
  for (const GradedCollection& graded : GradedCollections())
    nodes.Add({kGradedRootKey, graded.title, graded.title, TreePicture::Leaf});
}

void AddSourceRoot(TreeNodes& nodes, const SourceCollection& collection) {
  nodes.Add({L"", kSourceRootKey, collection.title, TreePicture::Root});
}

// Needs the source root in nodes already; without it each kitab would be refused for want of a
// parent.
void AddKitabs(TreeNodes& nodes, db::Recordset& recordset, db::Connection& connection,
               const SourceCollection& collection) {
  if (!OpenTable(recordset, connection, collection.kitabTable, L"nu, gtext")) return;
  for (; !recordset.Eof(); recordset.MoveNext()) {
    std::wstring key;
    if (NumberKey(recordset, L"nu", kKitabKeyPrefix, key))
      nodes.Add({kSourceRootKey, key, FieldText(recordset, L"gtext"), TreePicture::Kitab});
  }
}

// Runs after AddKitabs, since a hadith hangs under the key built from its own nu: nu 3 and id 12
// give node F12 under G3, and the row is dropped if no G3 was added.
void AddHadiths(TreeNodes& nodes, db::Recordset& recordset, db::Connection& connection,
                const SourceCollection& collection) {
  if (!OpenTable(recordset, connection, collection.hadithTable, L"id, nu, TNamed")) return;
  for (; !recordset.Eof(); recordset.MoveNext()) {
    std::wstring kitab, key;
    if (NumberKey(recordset, L"nu", kKitabKeyPrefix, kitab) && NumberKey(recordset, L"id", kHadithKeyPrefix, key))
      nodes.Add({kitab, key, FieldText(recordset, L"TNamed"), TreePicture::Leaf});
  }
}

// Entry 1 never touches the recordset. The other entries use it for the kitabs and then again for
// the hadiths, and an entry outside 1 to 10 gives an empty list.
std::vector<TreeNode> HadithTreeOfEntry(int entry, db::Recordset& recordset, db::Connection& connection) {
  TreeNodes nodes;
  if (entry == 1) {
    AddGradedBooks(nodes);
  } else if (const SourceCollection* collection = SourceCollectionOfEntry(entry)) {
    AddSourceRoot(nodes, *collection);
    AddKitabs(nodes, recordset, connection, *collection);
    AddHadiths(nodes, recordset, connection, *collection);
  }
  return nodes.nodes();
}

}  // namespace hadith
