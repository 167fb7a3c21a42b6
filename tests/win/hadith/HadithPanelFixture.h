#pragma once
// The hadith collections' panel on a shown window, reading the fixture database, connected as the main window
// connects it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <utility>

#include "TreeClick.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "shell/ResetPagingCursors.h"
#include "shell/MainWindowFields.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "ui/TreeImages.h"

class HadithPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create({0, 0, 900, 700}, true));
    // The paging recordsets as the start-up opens them.
    shell::ResetPagingCursors(window.database);
    ASSERT_TRUE(window.database.quran.pages.IsOpen());
    // The reset runs as connected; the fixture only counts it.
    auto context = shell::HadithCollectionsContextOf(window.parts, images);
    context.resetPagingRecordsets = [this, reset = context.resetPagingRecordsets] {
      ++resets;
      reset();
    };
    panel = std::make_unique<hadith::HadithCollectionsPanel>(std::move(context));
    window.parts.features.hadithCollections = panel.get();
    ASSERT_TRUE(panel->Create(window.main.hwnd(), {0, 0, 880, 660}));
    panel->form().SetVisible(true);
  }

  void TearDown() override {
    window.parts.features = {};
    panel.reset();
  }

  // The start-up's tree of the first source collection.
  void StartUp() {
    panel->AddStartupRoot();
    panel->FillStartupTree();
  }

  support::HadithCollectionsPanelControls controls() { return support::HadithCollectionsPanelControls(*panel); }
  void Choose(int entry) { controls().HadithCollectionChooser.SetSelectedIndex(entry - 1); }
  void Click(const std::wstring& key) { ClickTreeNode(controls().HadithTree, key); }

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
  int resets = 0;  // the paging recordsets' resets the panel asked for
  std::unique_ptr<hadith::HadithCollectionsPanel> panel;
};
