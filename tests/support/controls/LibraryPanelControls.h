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
        LibraryHitsBack(p.LibraryHitsBack), xpButton51_0(p.xpButton51_0), xpButton52_0(p.xpButton52_0),
        xpButton52_5(p.xpButton52_5), xpButton52_6(p.xpButton52_6), xpButton53_0(p.xpButton53_0),
        xpButton53_11(p.xpButton53_11),
        PassageColour(p.PassageColour), PassageSize(p.PassageSize), PassageBold(p.PassageBold),
        StripBookDiacritics(p.StripBookDiacritics), xpButton35(p.xpButton35), BookPageText(p.BookPageText),
        toolTips(p.toolTips_) {}

  tovimo::ui::ComboBox& LibraryChooser;
  tovimo::ui::TreeView& LibraryTreeView;
  const HWND& LibraryTree;  // the same tree's window
  tovimo::ui::RichTextBox& LibraryPage;
  tovimo::ui::TextBox &LibrarySearchWord, &BookPageNumber;
  tovimo::ui::Button& LibrarySearchButton;
  tovimo::ui::OptionGroup& LibraryScope;
  tovimo::ui::ListBox& LibraryHits;
  tovimo::ui::Button &LibraryHitsBack, &xpButton51_0, &xpButton52_0, &xpButton52_5, &xpButton52_6, &xpButton53_0;
  tovimo::ui::Button& xpButton53_11;  // opens the topic and article editor
  tovimo::ui::ColorSwatch& PassageColour;
  tovimo::ui::ComboBox& PassageSize;
  tovimo::ui::CheckBox &PassageBold, &StripBookDiacritics;
  tovimo::ui::Button& xpButton35;
  std::wstring& BookPageText;  // the plain text of LibraryPage as last put in
  const HWND& toolTips;
};

}  // namespace support
