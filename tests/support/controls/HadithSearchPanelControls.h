/*
 * Binds references to a hadith search panel's controls so that tests work the live ones, which
 * means the panel must outlive this object.
 */
#pragma once
// The hadith search's controls as the tests reach them; the search keeps them from every other part.
#include "hadith/search/HadithSearchPanel.h"

namespace support {

class HadithSearchPanelControls {
 public:
  // Explicit, so a panel is never turned silently into its controls where a function takes them; a
  // test has to name this class.
  explicit HadithSearchPanelControls(hadith::HadithSearchPanel& p)
      : HadithSearchWord(p.HadithSearchWord), HadithSearchMode(p.HadithSearchMode),
        HadithSearchButton(p.HadithSearchButton), HadithResults(p.HadithResults),
        HadithBackButton(p.HadithBackButton), HadithResultsSizeButton(p.HadithResultsSizeButton),
        CommentarySizeButton(p.CommentarySizeButton), NextHadithResultButton(p.NextHadithResultButton),
        HadithSendButton(p.HadithSendButton), CommentarySendButton(p.CommentarySendButton),
        PostTakhrij(p.PostTakhrij), HadithNarrator(p.HadithNarrator), HadithBkSource(p.HadithBkSource) {}

  tovimo::ui::TextBox& HadithSearchWord;
  tovimo::ui::ComboBox& HadithSearchMode;
  tovimo::ui::Button& HadithSearchButton;
  // Declared with the hadith code's own list type and not a general control type, so tests can
  // also call what that type adds.
  hadith::HadithResultList& HadithResults;
  tovimo::ui::Button &HadithBackButton, &HadithResultsSizeButton, &CommentarySizeButton, &NextHadithResultButton,
      &HadithSendButton, &CommentarySendButton;
  tovimo::ui::CheckBox& PostTakhrij;
  tovimo::ui::Label &HadithNarrator, &HadithBkSource;
};

}  // namespace support
