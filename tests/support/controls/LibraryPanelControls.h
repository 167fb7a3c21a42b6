#pragma once
// The library's controls as the tests reach them; the library keeps them from every other part.
#include <string>

#include "library/LibraryPanel.h"

namespace support {

class LibraryPanelControls {
 public:
  explicit LibraryPanelControls(library::LibraryPanel& p)
      : LibraryChooser(p.LibraryChooser), LibraryTreeView(p.LibraryTreeView), LibraryTree(p.LibraryTree),
        LibraryPage(p.LibraryPage), LibrarySearchWord(p.LibrarySearchWord), BookPageNumber(p.BookPageNumber),
        LibrarySearchButton(p.LibrarySearchButton), LibraryScope(p.LibraryScope), LibraryHits(p.LibraryHits),
        LibraryHitsBack(p.LibraryHitsBack), CollapseButton(p.CollapseButton), NextBookPageButton(p.NextBookPageButton),
        FirstBookPageButton(p.FirstBookPageButton), LastBookPageButton(p.LastBookPageButton),
        PreviousBookPageButton(p.PreviousBookPageButton), ArticleEditorButton(p.ArticleEditorButton),
        PassageColour(p.PassageColour), PassageSize(p.PassageSize), PassageBold(p.PassageBold),
        StripBookDiacritics(p.StripBookDiacritics), SendPassageButton(p.SendPassageButton),
        BookPageText(p.BookPageText), toolTips(p.toolTips_) {}

  tovimo::ui::ComboBox& LibraryChooser;
  tovimo::ui::TreeView& LibraryTreeView;
  const HWND& LibraryTree;  // the same tree's window
  tovimo::ui::RichTextBox& LibraryPage;
  tovimo::ui::TextBox &LibrarySearchWord, &BookPageNumber;
  tovimo::ui::Button& LibrarySearchButton;
  tovimo::ui::OptionGroup& LibraryScope;
  tovimo::ui::ListBox& LibraryHits;
  tovimo::ui::Button &LibraryHitsBack, &CollapseButton, &NextBookPageButton, &FirstBookPageButton, &LastBookPageButton,
      &PreviousBookPageButton;
  tovimo::ui::Button& ArticleEditorButton;  // opens the topic and article editor
  tovimo::ui::ColorSwatch& PassageColour;
  tovimo::ui::ComboBox& PassageSize;
  tovimo::ui::CheckBox &PassageBold, &StripBookDiacritics;
  tovimo::ui::Button& SendPassageButton;
  std::wstring& BookPageText;  // the plain text of LibraryPage as last put in
  const HWND& toolTips;
};

}  // namespace support
