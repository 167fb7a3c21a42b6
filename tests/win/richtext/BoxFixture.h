#pragma once
// A hidden form with rich-text boxes on it, as the main window holds its scratch boxes.
#include <gtest/gtest.h>

#include <string>

#include "ui/Form.h"
#include "ui/RichTextBox.h"

namespace bridge {

class BoxFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tovimo::ui::Form::CreateArgs args;
    args.caption = L"richtext test";
    ASSERT_TRUE(form.Create(args));
  }

  void MakeBox(tovimo::ui::RichTextBox& box) {
    tovimo::ui::RichTextBox::CreateArgs args;
    args.parent = form.hwnd();
    args.bounds = {0, 0, 300, 200};
    args.visible = false;
    ASSERT_TRUE(box.Create(args));
  }

  // The formatting of count characters from start.
  static void Select(tovimo::ui::RichTextBox& box, int start, int count) {
    box.SetSelStart(start);
    box.SetSelLength(count);
  }

  tovimo::ui::Form form;
};

}  // namespace bridge
