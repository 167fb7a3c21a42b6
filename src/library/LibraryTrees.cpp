// The library tree: the start-up's preparation and articles, the chooser's rebuild and the tree buttons.
#include "db/RowReader.h"
#include "library/ArticleStore.h"
#include "library/LibraryPanel.h"
#include "library/LibraryTexts.h"
#include "library/TocTree.h"

namespace library {
namespace {

// Pictures of the tree's image list: the root, a leaf (article or heading), an inner node (topic).
constexpr int kRootImage = 0, kLeafImage = 1, kInnerImage = 2;
constexpr wchar_t kRootKey[] = L"Main";

std::optional<std::int64_t> HighestLevel(db::Connection& connection, const std::wstring& table) {
  db::RowReader rows(connection, db::Sql(L"SELECT MAX(lvl) FROM " + table));
  if (!rows.Next()) return std::nullopt;
  db::Value max = rows.Field(0);
  if (max.IsNull()) return std::nullopt;
  return max.Int();
}

std::optional<std::vector<TocRow>> ContentsRows(db::Connection& connection, const std::wstring& table) {
  db::RowReader reader(connection, db::Sql(L"SELECT lvl, tit FROM " + table + L" ORDER BY rowid"));
  std::vector<TocRow> rows;
  while (reader.Next()) {
    db::Value level = reader.Field(0);
    std::optional<std::int64_t> lvl;
    if (level.IsInteger()) lvl = level.Int();
    rows.push_back({lvl, reader.Field(1).Text()});
  }
  // The headings read before a failure stay; the connection tells the person of it.
  if (rows.empty() && !reader.Done()) return std::nullopt;
  return rows;
}

}  // namespace

void LibraryPanel::ClearTree() {
  LibraryTreeView.Clear();
  nodeKeys_.clear();
  nodeParents_.clear();
}

bool LibraryPanel::AddNode(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text,
                           int image) {
  bool added = parentKey.empty() ? LibraryTreeView.AddRoot(key, text, image)
                                 : LibraryTreeView.AddChild(parentKey, key, text, image);
  if (!added) return false;
  int parent = -1;
  for (int i = 0; i < static_cast<int>(nodeKeys_.size()) && !parentKey.empty(); ++i)
    if (nodeKeys_[static_cast<size_t>(i)] == parentKey) parent = i;
  nodeKeys_.push_back(key);
  nodeParents_.push_back(parent);
  return true;
}

// Selecting by program opens nothing: only the user's click on a node does.
void LibraryPanel::SelectNode(const std::wstring& key) { LibraryTreeView.SetSelectedKey(key); }

void LibraryPanel::FillChooser() {
  for (const wchar_t* entry : kLibraryEntries) LibraryChooser.AddItem(entry);
}

void LibraryPanel::MirrorTree() {
  SetWindowLongPtrW(LibraryTree, GWL_EXSTYLE, GetWindowLongPtrW(LibraryTree, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
}

void LibraryPanel::SetTreeImages(const tovimo::ui::ImageList& images) { LibraryTreeView.SetImageList(images); }

void LibraryPanel::ExpandRoot() { LibraryTreeView.Expand(kRootKey); }

void LibraryPanel::AlignPageRight() { LibraryPage.SetSelAlignment(tovimo::ui::RichTextBox::Align::Right); }

void LibraryPanel::AddLibraryRoot() {
  ClearTree();
  AddNode(L"", kRootKey, kLibraryTreeRoot, kRootImage);
}

void LibraryPanel::AddTopicNodes() {
  if (!context_.connection) return;
  tovimo::ui::TreeView::Filling filling(LibraryTreeView);
  ArticleStore store(*context_.connection);
  // A topic whose number is already in the tree is left out.
  if (auto topics = store.Topics())
    for (const Topic& topic : *topics) AddNode(kRootKey, L"G" + std::to_wstring(topic.gid), topic.title, kInnerImage);
}

void LibraryPanel::AddArticleNodes() {
  if (!context_.connection) return;
  tovimo::ui::TreeView::Filling filling(LibraryTreeView);
  ArticleStore store(*context_.connection);
  // An article whose topic is missing is left out.
  if (auto articles = store.AllArticles())
    for (const Article& article : *articles)
      AddNode(L"G" + std::to_wstring(article.gid), L"F" + std::to_wstring(article.id), article.title, kLeafImage);
}

void LibraryPanel::ChooseEntryReadInVain() {
  if (LibraryTreeView.Count() <= 1 && LibraryPage.Text().empty()) ChooseLibraryEntry();
}

void LibraryPanel::LoadArticlesTree(const wchar_t* rootText) {
  AddNode(L"", kRootKey, rootText, kRootImage);
  AddTopicNodes();
  AddArticleNodes();
  LibraryTreeView.Expand(kRootKey);
}

void LibraryPanel::ChooseLibraryEntry() {
  ClearTree();
  LibraryPage.SetText(L"");
  int position = LibraryChooser.SelectedIndex() + 1;
  if (position < 1 || position > static_cast<int>(Catalogue().size()) || !context_.connection) return;
  const LibraryEntry& entry = Catalogue()[static_cast<size_t>(position - 1)];
  // The pages of the entry chosen before go: the page box, First and Last never reach into another entry.
  db::Recordset& pages = Pages();
  pages.Close();
  pagesEntry_ = nullptr;
  if (entry.kind == EntryKind::Articles) {
    LoadArticlesTree(entry.caption);
    return;
  }
  if (!pages.Open(db::Sql(L"Select * FROM " + std::wstring(entry.pageTable) + L" order by id"), context_.connection,
                  db::CursorType::Keyset, db::LockType::Pessimistic))
    return;
  pagesEntry_ = &entry;
  auto maxLevel = HighestLevel(*context_.connection, entry.contentsTable);
  if (!maxLevel) return;
  auto rows = ContentsRows(*context_.connection, entry.contentsTable);
  AddNode(L"", kRootKey, RootText(entry), kRootImage);
  if (!rows) return;
  TocLoad load = LoadToc(*rows, *maxLevel, entry.number == 6, kRootKey);
  {
    tovimo::ui::TreeView::Filling filling(LibraryTreeView);
    for (const TocNode& node : load.nodes) AddNode(node.parentKey, node.key, node.text, kLeafImage);
  }
  if (load.complete) LibraryTreeView.Expand(kRootKey);
}

void LibraryPanel::ExpandLibraryTree() {
  for (size_t i = 1; i < nodeKeys_.size(); ++i) LibraryTreeView.Expand(nodeKeys_[i]);
}

void LibraryPanel::CollapseBookTree() {
  for (size_t i = 1; i < nodeKeys_.size(); ++i) LibraryTreeView.Expand(nodeKeys_[i], false);
  // Green for a node without a parent, black for every other: the index search's red marks go.
  for (size_t i = 0; i < nodeKeys_.size(); ++i) LibraryTreeView.SetForeColor(nodeKeys_[i], nodeParents_[i] < 0 ? 32768 : 0);
}

}  // namespace library
