/*
 * Copies what a started main window shows in its lists, trees and choosers into a plain
 * StartupFill, so that two start-ups can be compared piece by piece. StartupFillOf reads the
 * controls at once and does not wait, so where the hadith tree fills late, WaitForHadithTree has
 * to succeed first. ExpectSameFill then compares two such copies, which no longer need their
 * windows.
 */
#include "StartupFill.h"

#include <gtest/gtest.h>

#include <chrono>

#include "hadith/collections/HadithTreeNodes.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/LibraryPanelControls.h"
#include "support/controls/QuranPanelControls.h"
#include "ui/Delay.h"

namespace support {
namespace {

// Keeps the list's order and its duplicates, so a comparison notices both. An empty list gives an
// empty vector.
std::vector<std::wstring> Items(const tovimo::ui::ItemList& list) {
  std::vector<std::wstring> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
  return items;
}

// Tree positions run from 1 to Count(), unlike list indexes: three nodes are read at 1, 2 and 3.
// Keys are taken, not captions, so a changed caption alone goes unnoticed.
std::vector<std::wstring> Keys(const tovimo::ui::TreeView& tree) {
  std::vector<std::wstring> keys;
  for (int i = 1; i <= tree.Count(); ++i) keys.push_back(tree.KeyAt(i));
  return keys;
}

}  // namespace

// Takes the state of the moment; a fill still under way gives a partial copy. A new member of
// StartupFill needs a line here and another in ExpectSameFill, or its differences stay hidden.
StartupFill StartupFillOf(shell::MainWindow& form) {
  QuranPanelControls quran(form.quranPanel);
  BiblePanelControls bible(form.biblePanel);
  LibraryPanelControls library(form.libraryPanel);
  HadithCollectionsPanelControls hadith(form.hadithCollectionsPanel);
  BotPanelControls bot(form.botPanel);
  // Designated initialisers must follow the order in which StartupFill declares its members. The
  // verse menu is left out here and filled below.
  StartupFill fill{.suras = Items(quran.SuraList),
                   .bibleBooks = Items(bible.BibleBookChooser),
                   .bibleCollections = Items(bible.BibleCollectionChooser),
                   .libraryTree = Keys(library.LibraryTreeView),
                   .hadithTree = Keys(hadith.HadithTree),
                   .autoKickNicks = Items(bot.AutoKickNicks),
                   .autoDotNicks = Items(bot.AutoDotNicks),
                   .friendNicks = Items(bot.FriendNicks),
                   .forbiddenWords = Items(bot.ForbiddenWords),
                   .othersReplyWords = Items(bot.OthersReplies.Words),
                   .ownReplyWords = Items(bot.OwnReplies.Words),
                   .greetings = Items(bot.greetings.GreetingList),
                   .savedCategories = Items(bot.savedTexts.SavedCategoryChooser),
                   .savedTexts = Items(bot.savedTexts.SavedTextList),
                   .savedCategory = bot.savedTexts.SavedCategoryChooser.Text(),
                   .bibleCollection = bible.BibleCollectionChooser.Text(),
                   .bibleTranslation = bible.BibleTranslations.SelectedIndex(),
                   .libraryRootOpen = library.LibraryTreeView.Expanded(L"Main"),
                   .hadithRootOpen = hadith.HadithTree.Expanded(hadith::kSourceRootKey)};
  // The menu offers its own count and caption calls instead of an item list, so Items cannot read
  // it. Its positions start at 0.
  for (int i = 0; i < bible.verseMenu.CollectionItemCount(); ++i)
    fill.verseMenu.push_back(bible.verseMenu.CollectionCaption(i));
  return fill;
}

// Waits up to ten seconds for the hadith root to open, which is taken as the sign that the tree is
// ready. Returns true at once if it is open already and false on time-out, so the caller must
// check the result before taking a copy.
bool WaitForHadithTree(shell::MainWindow& form) {
  const tovimo::ui::TreeView& tree = HadithCollectionsPanelControls(form.hadithCollectionsPanel).HadithTree;
  // The steady clock is not moved by changes to the system time, so the limit holds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!tree.Expanded(hadith::kSourceRootKey)) {
    // Reached only after the tree was found closed, so a root that opens during the last pause
    // still counts as success.
    if (std::chrono::steady_clock::now() > end) return false;
    tovimo::ui::Delay(0.05);
  }
  return true;
}

// Uses EXPECT throughout, so one run reports every difference. A failure names a line of this
// function and not the caller's, so the label tells which list differs.
void ExpectSameFill(const StartupFill& actual, const StartupFill& expected) {
  EXPECT_EQ(actual.suras, expected.suras) << "sura list";
  EXPECT_EQ(actual.bibleBooks, expected.bibleBooks) << "Bible books";
  EXPECT_EQ(actual.bibleCollections, expected.bibleCollections) << "Bible collections";
  EXPECT_EQ(actual.verseMenu, expected.verseMenu) << "verse menu";
  EXPECT_EQ(actual.libraryTree, expected.libraryTree) << "library tree";
  EXPECT_EQ(actual.hadithTree, expected.hadithTree) << "hadith tree";
  EXPECT_EQ(actual.autoKickNicks, expected.autoKickNicks) << "auto-kick nicks";
  EXPECT_EQ(actual.autoDotNicks, expected.autoDotNicks) << "auto-dot nicks";
  EXPECT_EQ(actual.friendNicks, expected.friendNicks) << "friends";
  EXPECT_EQ(actual.forbiddenWords, expected.forbiddenWords) << "forbidden words";
  EXPECT_EQ(actual.othersReplyWords, expected.othersReplyWords) << "replies to others";
  EXPECT_EQ(actual.ownReplyWords, expected.ownReplyWords) << "replies to own phrases";
  EXPECT_EQ(actual.greetings, expected.greetings) << "greetings";
  EXPECT_EQ(actual.savedCategories, expected.savedCategories) << "saved-text categories";
  EXPECT_EQ(actual.savedTexts, expected.savedTexts) << "saved texts";
  // The category and the collection are compared by shown text, the translation below by its
  // index.
  EXPECT_EQ(actual.savedCategory, expected.savedCategory) << "chosen category";
  EXPECT_EQ(actual.bibleCollection, expected.bibleCollection) << "chosen collection";
  EXPECT_EQ(actual.bibleTranslation, expected.bibleTranslation) << "chosen translation";
  EXPECT_EQ(actual.libraryRootOpen, expected.libraryRootOpen) << "library root opened";
  EXPECT_EQ(actual.hadithRootOpen, expected.hadithRootOpen) << "hadith root opened";
}

}  // namespace support
