#pragma once

#include <gtest/gtest.h>

#include "ui/Form.h"

// A hidden form that holds the controls under test.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create({.caption = L"ui test", .bounds = {0, 0, 600, 400}}));
  }
  HWND parent() const { return form.hwnd(); }

  tovimo::ui::Form form;
};
