// The room section's always-on-top box: it lifts the main window above the others and lowers it again, in place.
#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/client/RoomState.h"
#include "shell/RoomControls.h"
#include "support/controls/RoomSectionControls.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"

namespace shell {
namespace {

TEST(RoomControlsTest, AlwaysOnTopLiftsTheMainWindowWithoutMovingIt) {
  tovimo::ui::Form main;
  ASSERT_TRUE(main.Create({.caption = L"Main window", .bounds = {0, 0, 1000, 700}, .rightToLeft = true, .visible = true}));
  bridge::RoomState room;
  tovimo::ui::ComboBox chooser;
  RoomControls section(room, chooser);
  support::RoomSectionControls controls{section};
  ASSERT_TRUE(section.Create(main.hwnd(), {440, 8, 120, 28}, {8, 44, 180, 600}));
  RECT before;
  GetWindowRect(main.hwnd(), &before);
  controls.AlwaysOnTop.SetChecked(true);
  EXPECT_TRUE(GetWindowLongPtrW(main.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  controls.AlwaysOnTop.SetChecked(false);
  EXPECT_FALSE(GetWindowLongPtrW(main.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT after;
  GetWindowRect(main.hwnd(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
}  // namespace shell
