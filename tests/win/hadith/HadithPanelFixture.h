#pragma once
// The hadith collections' panel on a shown window, reading the fixture database, connected as the main window
// connects it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "TreeClick.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "shell/DataFall.h"
#include "shell/MainWindowFields.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "ui/TreeImages.h"

class HadithPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create({0, 0, 900, 700}, true));
    // The paging recordsets as the start-up opens them.
    shell::Data_fall(window.database);
    ASSERT_TRUE(window.database.quran.pages.IsOpen());
    startOpening = PageIndexOpening();
    panel = std::make_unique<hadith::HadithCollectionsPanel>(shell::HadithCollectionsContextOf(window.parts, images));
    window.parts.features.hadithCollections = panel.get();
    ASSERT_TRUE(panel->Create(window.main.hwnd(), {0, 0, 880, 660}));
    panel->form().SetVisible(true);
  }

  void TearDown() override {
    window.parts.features = {};
    panel.reset();
  }

  // A reset of the paging recordsets opens the page index again, on its first row: each reset is a new opening.
  std::uint64_t PageIndexOpening() const {
    const auto first = window.database.quran.pages.GetBookmark();
    return first ? first->opening : 0;
  }

  // The start-up's tree of the first source collection.
  void StartUp() {
    panel->AddStartupRoot();
    panel->FillStartupTree();
  }

  void Choose(int entry) { panel->HadithCollectionChooser.SetSelectedIndex(entry - 1); }
  void Click(const std::wstring& key) { ClickTreeNode(panel->HadithTree, key); }

  // The colour of one character of a rich-text box.
  static COLORREF ColourAt(tovimo::ui::RichTextBox& box, int position) {
    box.SetSelStart(position);
    box.SetSelLength(1);
    COLORREF colour = box.SelColor();
    box.SetSelStart(0);
    return colour;
  }

  shell::MainWindowFields fields;
  support::FeatureWindow window{fields, support::FixtureDatabasePath()};
  tovimo::ui::TreeImages images;
  std::uint64_t startOpening = 0;  // the page index's opening at start-up
  std::unique_ptr<hadith::HadithCollectionsPanel> panel;
};
