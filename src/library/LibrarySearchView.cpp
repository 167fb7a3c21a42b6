// The library search in its three scopes, and the hit list laid over the tree.
#include <sqlite3.h>

#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"
#include "library/ArticleStore.h"
#include "library/LibraryPanel.h"
#include "library/LibrarySearch.h"
#include "library/LibraryTexts.h"
#include "library/WildcardMatch.h"
#include "posting/styles/ToolTips.h"

namespace library {

// Works in the chosen scope: colours the word in the open page, selects the next matching tree
// node, or lists the matching rows of the whole entry.
void LibraryPanel::SearchLibrary() {
  const std::wstring word = LibrarySearchWord.Text();
  if (word.empty()) {
    Notify(kEnterSearchWordMessage, kNoticeTitle);
    return;
  }
  switch (LibraryScope.Selected()) {
    case ScopePage: bridge::ColorWords(LibraryPage, word, 255); break;
    case ScopeIndex: {
      // The pattern and the node texts both go through UpperLatin, so they are compared in the
      // same form.
      const std::wstring pattern = L"*" + UpperLatin(word) + L"*";
      const std::wstring selected = LibraryTreeView.SelectedKey();
      size_t start = 0;
      // Begins one past the selected node, so repeating the search moves on to the next match.
      // With no selection it begins at 0.
      for (size_t i = 0; i < nodeKeys_.size(); ++i)
        if (nodeKeys_[i] == selected) start = i + 1;
      auto matches = [&](size_t i) { return WildcardMatch(UpperLatin(LibraryTreeView.Text(nodeKeys_[i])), pattern); };
      for (size_t i = start; i < nodeKeys_.size(); ++i) {
        if (!matches(i)) continue;
        // The red stays on the node until CollapseBookTree resets the colours or the tree is
        // rebuilt.
        LibraryTreeView.SetForeColor(nodeKeys_[i], 255);
        return SelectNode(nodeKeys_[i]);
      }
      // Wraps round to the front. With five nodes and index 2 selected, the first loop tries 3 and
      // 4, and this one tries 0 up to 3, so the selected node itself can be found again.
      for (size_t i = 0; i <= start && i < nodeKeys_.size(); ++i)
        if (matches(i)) return SelectNode(nodeKeys_[i]);
      break;
    }
    case ScopeBook: {
      LibraryHits.Clear();
      hitIds_.clear();
      // No entry is set while the list is being filled, so a click on it opens nothing until the
      // search has finished.
      hitEntry_ = nullptr;
      LibraryHits.SetVisible(true);
      LibraryHitsBack.SetVisible(true);
      const LibraryEntry* entry = ChosenEntry();
      if (!entry || !context_.connection) return;
      // A newer search supersedes this one: its scan stops at the next slice.
      const std::uint64_t generation = ++searchGeneration_;
      auto found = SearchEntry(*context_.connection, *entry, word, [this, generation] {
        // Pumping events can run SearchLibrary again inside this call. If this search is number 7,
        // the inner one raises the member to 8, the comparison fails and this scan ends.
        if (context_.pumpEvents) context_.pumpEvents();
        return generation == searchGeneration_;
      });
      // Also keeps the hits of an overtaken search from being added to the newer one's list.
      if (!found || generation != searchGeneration_) return;
      tovimo::ui::ListBox::Filling filling(LibraryHits);
      // Line i of the list and hitIds_[i] must be the same hit, because ShowLibraryHit finds the
      // id by the selected index.
      for (const SearchHit& hit : *found) {
        LibraryHits.AddItem(hit.line);
        hitIds_.push_back(hit.id);
      }
      hitEntry_ = entry;
      break;
    }
    default: break;
  }
}

void LibraryPanel::ShowLibraryHit() {
  const int index = LibraryHits.SelectedIndex();
  LibraryPage.SetText(L"");
  // A hit opens in the entry it came from; while another entry is chosen it opens nothing.
  if (index >= 0 && static_cast<size_t>(index) < hitIds_.size() && hitEntry_ && hitEntry_ == ChosenEntry() &&
      context_.connection) {
    const std::int64_t id = hitIds_[static_cast<size_t>(index)];
    if (hitEntry_->kind == EntryKind::Articles) {
      if (auto article = ArticleStore(*context_.connection).ArticleById(id)) LibraryPage.SetText(article->text);
      // Saved before the search word is coloured, so that ToggleBookDiacritics has this article's
      // text to restore.
      BookPageText = LibraryPage.Text();
      shownEntry_ = hitEntry_;
    } else {
      // PageTo finds the row in the chosen entry's table, which is why the hit's entry must be the
      // chosen one. It has to come before ShowBookPage, which shows the current row.
      PageTo(id);
      ShowBookPage();
      if (hitEntry_->number == 6) {
        db::Recordset& pages = Pages();
        if (auto part = pages.Field(L"part")) BookVolume.SetText(part->Text());
      }
    }
  }
  bridge::ColorWords(LibraryPage, LibrarySearchWord.Text(), 255);
  if (index >= 0) posting::SetToolTipText(toolTips_, LibraryHits.hwnd(), LibraryHits.Item(index));
}

// Hides the list and empties the page, but the hits and their ids are kept until the next search
// of the whole entry.
void LibraryPanel::CloseLibraryHits() {
  LibraryHitsBack.SetVisible(false);
  LibraryHits.SetVisible(false);
  LibraryPage.SetText(L"");
}

// Hides the list as CloseLibraryHits does, but leaves the open page as it is.
void LibraryPanel::ChooseIndexScope() {
  LibraryHitsBack.SetVisible(false);
  LibraryHits.SetVisible(false);
}

// Builds the passage in PassagePostBuffer, formats it there and posts the buffer's RTF. Without an
// attached room it does nothing and gives no notice.
void LibraryPanel::SendLibraryPassage() {
  if (!context_.room || !context_.room->RoomAttached) return;
  const std::wstring selection = LibraryPage.SelText();
  if (selection.empty()) {
    Notify(kSelectPassageMessage, kNoticeTitle);
    return;
  }
  // The passage names the entry its page came from, whatever the chooser shows now.
  const std::wstring caption = shownEntry_                          ? shownEntry_->caption
                               : LibraryChooser.SelectedIndex() < 0 ? kLibraryEntries[0]
                                                                    : LibraryChooser.Text();
  // The brackets belong to the pieces, so they take the colours too; the buffer reads
  // "[caption]-[selection]".
  const std::wstring captionPiece = L"[" + caption + L"]", selectionPiece = L"[" + selection + L"]";
  PassagePostBuffer.SetText(captionPiece + L"-" + selectionPiece);
  bridge::ColorWords(PassagePostBuffer, captionPiece, PassageBookColour.Color());
  bridge::ColorWords(PassagePostBuffer, selectionPiece, PassageColour.Color());
  // Size and bold apply to the selection, so the whole text must be selected before they are set.
  bridge::SelectWholeText(PassagePostBuffer);
  const std::wstring size = PassageSize.Text();
  // Any other text in the size box leaves the size alone, and std::stoi, which throws on text that
  // is not a number, sees only these three values.
  if (size == L"8" || size == L"10" || size == L"12") PassagePostBuffer.SetSelFontSize(std::stoi(size));
  PassagePostBuffer.SetSelBold(PassageBold.Checked());
  // The RTF is read from the buffer here, so all formatting has to be done by now. Without a room
  // chooser function an empty string is passed.
  bridge::PostToRoom(*context_.room, context_.roomChooserText ? context_.roomChooserText() : std::wstring(),
                     bridge::RtfBytesAsWide(PassagePostBuffer.Rtf()));
}

}  // namespace library
