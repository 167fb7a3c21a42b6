#pragma once
// The hadith collections' panel on a shown window, reading the fixture database.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TreeClick.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "support/FixtureDatabase.h"
#include "ui/Form.h"
#include "ui/TreeImages.h"

class HadithPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(connection.Open(support::FixtureDatabasePath().wstring(), L""));
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 900, 700}, .rightToLeft = true, .visible = true}));
    panel = std::make_unique<hadith::HadithCollectionsPanel>(hadith::HadithCollectionsContext{
        .connection = connection,
        .recordset = shared,
        .gradedRecordset = graded,
        .treeImages = images,
        .resetPagingRecordsets = [this] { ++resets; },
        .delayClock = tovimo::ui::SteadyDelayClock(),
    });
    ASSERT_TRUE(panel->Create(main.hwnd(), {0, 0, 880, 660}));
    panel->form().SetVisible(true);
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

  db::Connection connection;
  db::Recordset shared, graded;
  tovimo::ui::TreeImages images;
  tovimo::ui::Form main;
  int resets = 0;
  std::unique_ptr<hadith::HadithCollectionsPanel> panel;
};
