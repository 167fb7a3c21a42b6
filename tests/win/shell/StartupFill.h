#pragma once
// What the main window's start-up fills from the text database, as the person sees it: the lists, the trees and
// the entries chosen in them, to hold a window whose database opened late against one that opened it at once.
#include <string>
#include <vector>

#include "shell/MainWindow.h"

namespace support {

struct StartupFill {
  std::vector<std::wstring> suras, bibleBooks, bibleCollections;
  std::vector<std::wstring> verseMenu = {};  // filled after the rest, an item at a time
  std::vector<std::wstring> libraryTree, hadithTree;
  std::vector<std::wstring> autoKickNicks, autoDotNicks, friendNicks, forbiddenWords, othersReplyWords, ownReplyWords,
      greetings, savedCategories, savedTexts;
  std::wstring savedCategory, bibleCollection;  // as the choosers show them
  int bibleTranslation = -1;
  bool libraryRootOpen = false, hadithRootOpen = false;
};

StartupFill StartupFillOf(shell::MainWindow& form);

// Runs window events until the hadith tree, which the window fills from its loop, has been filled and opened;
// false when that takes longer than a few seconds.
bool WaitForHadithTree(shell::MainWindow& form);

// Each part, told by its name where it differs.
void ExpectSameFill(const StartupFill& actual, const StartupFill& expected);

}  // namespace support
