// The system's web pane in this prefix, where no page renderer is installed: it says so and shows the address.
#include <gtest/gtest.h>

#include "media/MediaTexts.h"
#include "media/web/WebView.h"
#include "ui/Form.h"

namespace media {
namespace {

TEST(SystemWebViewTest, WithoutARendererThePaneShowsWhyAndTheAddress) {
  tovimo::ui::Form window;
  ASSERT_TRUE(window.Create({.caption = L"web"}));
  auto view = CreateSystemWebView(window.hwnd(), {0, 0, 300, 200});
  ASSERT_NE(view->hwnd(), nullptr);
  view->Navigate(L"https://sites.tovimo.example/");
  wchar_t text[512] = {};
  GetWindowTextW(view->hwnd(), text, 512);
  EXPECT_EQ(std::wstring(text), std::wstring(kNoWebPagesText) + L"\r\nhttps://sites.tovimo.example/");
  EXPECT_EQ(view->Address(), L"https://sites.tovimo.example/");
  view->SetVisible(false);
  EXPECT_FALSE(view->Visible());
}

}  // namespace
}  // namespace media
