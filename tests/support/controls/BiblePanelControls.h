/*
 * Gathers references to a Bible page's controls, and to two of its strings, in one object that a
 * test builds from the page. Nothing is copied: what a test does through a member happens to the
 * page's own control, and what the page changes shows here at once. The page must therefore
 * outlive this object.
 */
#pragma once
// The Bible page's controls as the tests reach them; the page keeps them from every other part.
#include <array>
#include <string>

#include "bible/BiblePanel.h"

namespace support {

class BiblePanelControls {
 public:
  // Each reference is bound here once and cannot be pointed elsewhere later, so a test that makes
  // a new page needs a new object. A control added to the class needs both a member and an entry
  // here, since an unbound reference does not compile.
  explicit BiblePanelControls(bible::BiblePanel& p)
      : BibleBookList(p.BibleBookList), BibleVerseList(p.BibleVerseList), BibleBookChooser(p.BibleBookChooser),
        BibleToVerse(p.BibleToVerse), BibleFromVerse(p.BibleFromVerse), BibleChapterChooser(p.BibleChapterChooser),
        BibleCollectionChooser(p.BibleCollectionChooser), BibleTranslations(p.BibleTranslations),
        BibleTestaments(p.BibleTestaments), BibleTranslationsMirror(p.BibleTranslationsMirror),
        BibleBookNames(p.BibleBookNames), BibleBookNumbers(p.BibleBookNumbers), BibleVerseOut(p.BibleVerseOut),
        BibleSearchText(p.BibleSearchText), RefBook(p.RefBook), CommentaryEntryNumber(p.CommentaryEntryNumber),
        CommentaryFindWord(p.CommentaryFindWord), BibleCommentaryView(p.BibleCommentaryView),
        BibleAutoAdvance(p.BibleAutoAdvance), BibleCommentaryMode(p.BibleCommentaryMode),
        BibleCollectionsMode(p.BibleCollectionsMode), BibleSearchMode(p.BibleSearchMode), BibleButtons(p.BibleButtons),
        PreviousCommentaryButton(p.PreviousCommentaryButton), NextCommentaryButton(p.NextCommentaryButton),
        GoToCommentaryButton(p.GoToCommentaryButton), FindCommentaryButton(p.FindCommentaryButton),
        LastCommentaryButton(p.LastCommentaryButton), FirstCommentaryButton(p.FirstCommentaryButton),
        verseMenu(p.verseMenu), SelectedBibleVerseNum(p.SelectedBibleVerseNum), BibleCollectionId(p.BibleCollectionId) {}

  tovimo::ui::ListView& BibleBookList;
  bible::VerseList& BibleVerseList;
  tovimo::ui::ComboBox &BibleBookChooser, &BibleToVerse, &BibleFromVerse, &BibleChapterChooser,
      &BibleCollectionChooser;
  tovimo::ui::ListBox &BibleTranslations, &BibleTestaments, &BibleTranslationsMirror, &BibleBookNames,
      &BibleBookNumbers;
  tovimo::ui::TextBox &BibleVerseOut, &BibleSearchText, &RefBook, &CommentaryEntryNumber, &CommentaryFindWord;
  tovimo::ui::RichTextBox& BibleCommentaryView;
  tovimo::ui::CheckBox &BibleAutoAdvance, &BibleCommentaryMode, &BibleCollectionsMode, &BibleSearchMode;
  // The size is part of the type, so it must equal the page's own array; the indexes run from 0 to
  // 13.
  std::array<tovimo::ui::Button, 14>& BibleButtons;
  tovimo::ui::Button &PreviousCommentaryButton, &NextCommentaryButton, &GoToCommentaryButton, &FindCommentaryButton,
      &LastCommentaryButton, &FirstCommentaryButton;
  bible::VerseMenu& verseMenu;
  // Read-only for tests: they see the page's current text at each read, but change it only by
  // working the page.
  const std::wstring &SelectedBibleVerseNum, &BibleCollectionId;
};

}  // namespace support
