// The collection chooser: every choice empties the view and rebuilds the tree for the chosen entry.
#include <chrono>

#include "db/ReadAside.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "ui/MessageLoop.h"

namespace hadith {
namespace {

constexpr std::chrono::milliseconds kAddingSlice{30};

}  // namespace

void HadithCollectionsPanel::ShowGradedNavigation(bool visible) {
  for (tovimo::ui::Control* control : std::initializer_list<tovimo::ui::Control*>{
           &NextRecordButton, &LastRecordButton, &FirstRecordButton, &PreviousRecordButton, &HadithRecordNumber})
    control->SetVisible(visible);
}

void HadithCollectionsPanel::EmptyView() {
  HadithText.SetText(L"");
  HadithRecordNumber.SetText(L"");
  CommentarySource.SetText(L"");
  ++commentaryFills_;
  CommentaryView.SetText(L"");
  for (tovimo::ui::Label* label : {&HadithNumber, &HadithChapter, &HadithKitab, &HadithCommentaryTitle, &HadithSource,
                                   &HadithGrade, &HadithGrader, &HadithCollectionTitle})
    label->SetText(L"");
}

void HadithCollectionsPanel::ChooseHadithCollection() {
  ShowGradedNavigation(false);
  EmptyView();
  HadithTree.Clear();
  ++treeFills_;  // a fill still reading adds nothing to this tree, even when the choice names no entry
  HadithTree.SetImageList(context_.treeImages);
  const int entry = HadithCollectionChooser.SelectedIndex() + 1;
  if (entry < 1 || entry > 10) return;
  const bool graded = entry == 1;
  ShowGradedNavigation(graded);
  HadithCollectionTitle.SetVisible(graded);
  HadithChapterCaption.SetVisible(!graded);
  FillTree(entry, 0);
}

// Twenty thousand hadiths hold the window for longer than the bot's period: the tables are read on a worker
// while the window keeps answering, and the nodes are added in slices with window events between them.
void HadithCollectionsPanel::FillTree(int entry, size_t from) {
  const auto fill = ++treeFills_;
  const auto nodes = db::ReadAside(context_.connection, [entry](db::Connection& own) {
    db::Recordset recordset;
    return HadithTreeOfEntry(entry, recordset, own);
  });
  // Another choice made meanwhile has the last word.
  if (fill != treeFills_ || !AddTreeNodes(nodes, from, fill)) return;
  ExpandTreeRoot();
}

bool HadithCollectionsPanel::AddTreeNodes(const std::vector<TreeNode>& nodes, size_t from, std::uint64_t fill) {
  tovimo::ui::TreeView::Filling filling(HadithTree);
  auto slice = std::chrono::steady_clock::now();
  for (size_t i = from; i < nodes.size(); ++i) {
    const TreeNode& node = nodes[i];
    const int picture = static_cast<int>(node.picture);
    if (node.parentKey.empty())
      HadithTree.AddRoot(node.key, node.text, picture);
    else
      HadithTree.AddChild(node.parentKey, node.key, node.text, picture);
    if (std::chrono::steady_clock::now() - slice < kAddingSlice) continue;
    tovimo::ui::PumpPendingMessages();
    if (fill != treeFills_) return false;
    slice = std::chrono::steady_clock::now();
  }
  return true;
}

}  // namespace hadith
