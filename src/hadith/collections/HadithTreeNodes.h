#pragma once
// The nodes of the hadith tree for one chooser entry, built from the hadith tables in the order the tree adds them.
#include <string>
#include <unordered_set>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/collections/HadithCollections.h"

namespace hadith {

// Pictures of the tree's image list, by index.
enum class TreePicture { Root = 0, Leaf = 1, Kitab = 2 };

inline constexpr wchar_t kGradedRootKey[] = L"first";
inline constexpr wchar_t kSourceRootKey[] = L"Main";
inline constexpr wchar_t kKitabKeyPrefix = L'G';
inline constexpr wchar_t kHadithKeyPrefix = L'F';

struct TreeNode {
  std::wstring parentKey;  // empty for a root
  std::wstring key;
  std::wstring text;
  TreePicture picture;
  bool operator==(const TreeNode&) const = default;
};

// Nodes in the order they are added. A node whose key is already there, or whose parent is not, is left out
// (the first row with a key keeps it), as the tree itself refuses it.
class TreeNodes {
 public:
  bool Add(TreeNode node);
  const std::vector<TreeNode>& nodes() const { return nodes_; }

 private:
  std::vector<TreeNode> nodes_;
  std::unordered_set<std::wstring> keys_;
};

// The graded books' root and its fourteen collections; no database needed.
void AddGradedBooks(TreeNodes& nodes);
// The source root, titled with the collection.
void AddSourceRoot(TreeNodes& nodes, const SourceCollection& collection);
// Every kitab row under the root ("G" and its nu), then every hadith row under its kitab ("F" and its id), in
// table order. Each reads its table through recordset, which stays open on it; a table that cannot be read adds
// nothing.
void AddKitabs(TreeNodes& nodes, db::Recordset& recordset, db::Connection& connection,
               const SourceCollection& collection);
void AddHadiths(TreeNodes& nodes, db::Recordset& recordset, db::Connection& connection,
                const SourceCollection& collection);

// The whole tree of a 1-based chooser entry: 1 the graded books, 2 to 10 a source collection, any other none.
std::vector<TreeNode> HadithTreeOfEntry(int entry, db::Recordset& recordset, db::Connection& connection);

}  // namespace hadith
