/*
 * Checks how controls are placed and how their events find their handlers, using real windows.
 * Sizes in twips are compared with the screen's DPI, and clicks are sent as messages to buttons in
 * an array or inside a frame. A mirrored form is measured in screen coordinates, and a button is
 * kept after its form is gone.
 */
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/RightToLeft.h"
#include "ui/ScreenUnits.h"
#include "ui/Twips.h"

using namespace tovimo::ui;

namespace {

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, TwipsFollowTheScreenDpi) {
  int dpi = ScreenDpiX();
  // An inch is 1440 twips, so at 96 DPI this gives 96 pixels, and the width of 2880 below gives
  // 192.
  EXPECT_EQ(TwipsToPixelsX(1440), dpi);
  Rect r = TwipsRect(720, 1440, 2880, 360);
  EXPECT_EQ(r.x, TwipsToPixels(720, dpi));
  EXPECT_EQ(r.width, 2 * dpi);
  EXPECT_EQ(r.y, ScreenDpiY());
}

TEST_F(LayoutTest, ArrayHandlerReceivesTheIndexOfTheClickedButton) {
  ControlArray<Button> buttons;
  std::vector<int> clicked;
  buttons.Add({.parent = parent(), .bounds = {0, 0, 50, 20}, .text = L"0"});
  // Shared between the two Add calls, so the handler must reach both the button already there and
  // the one added later.
  buttons.Share(&Button::onClick, [&](int index) { clicked.push_back(index); });
  buttons.Add({.parent = parent(), .bounds = {0, 30, 50, 20}, .text = L"1"});
  SendMessageW(buttons[1].hwnd(), BM_CLICK, 0, 0);
  buttons[0].Click();
  EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
  EXPECT_EQ(buttons.IndexOf(buttons[1].hwnd()), 1);
}

TEST_F(LayoutTest, ControlsInsideAFrameKeepTheirHandlers) {
  Frame frame;
  ASSERT_TRUE(frame.Create({.parent = parent(), .bounds = {0, 0, 200, 100}, .caption = L"إطار"}));
  Button button;
  button.Create({.parent = frame.hwnd(), .bounds = {10, 20, 80, 24}, .text = L"ok"});
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // A button reports its click to its parent, here the frame, so the frame has to pass it on.
  SendMessageW(button.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, MirroredFormMeasuresChildPositionsFromTheRight) {
  Form mirrored;
  ASSERT_TRUE(mirrored.Create({.caption = L"rtl", .bounds = {0, 0, 400, 300}, .rightToLeft = true}));
  EXPECT_TRUE(IsRtL(mirrored.hwnd()));
  Button button;
  button.Create({.parent = mirrored.hwnd(), .bounds = {10, 10, 50, 20}});
  RECT client{}, placed{};
  GetClientRect(mirrored.hwnd(), &client);
  GetWindowRect(button.hwnd(), &placed);
  POINT clientOrigin{0, 0};
  ClientToScreen(mirrored.hwnd(), &clientOrigin);  // the right edge of a mirrored client area
  EXPECT_EQ(clientOrigin.x - placed.right, 10);
  SetRtL(mirrored.hwnd(), false);
  EXPECT_FALSE(IsRtL(mirrored.hwnd()));
}

}  // namespace

namespace {

// Windows destroys child windows with their parent, so the button object must notice that its
// window is gone.
TEST(LifetimeTest, ControlsOutliveTheFormThatHeldThem) {
  Button button;
  {
    Form panel;
    ASSERT_TRUE(panel.Create({.caption = L"short-lived"}));
    button.Create({.parent = panel.hwnd(), .bounds = {0, 0, 40, 20}});
    ASSERT_TRUE(button.Created());
  }
  EXPECT_FALSE(button.Created());
}

}  // namespace
