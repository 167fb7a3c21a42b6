// Every index of the navigation arrays runs its own operation of the main window's table, through the user's
// click or Enter key.
#include "library/NavigationArrays.h"
#include "shell/connect/NavigationTable.h"

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"

using tovimo::ui::Button;
using tovimo::ui::TextBox;

namespace {

class NavigationArraysTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    table.Serve(arrays);
    using Ops = shell::NavigationOperations;
    const std::pair<const char*, Ops::Op Ops::*> named[] = {
        {"CollapseBookTree", &Ops::CollapseBookTree},
        {"GoToBookPage", &Ops::GoToBookPage},
        {"NextBookPage", &Ops::NextBookPage},
        {"NextHadithRecord", &Ops::NextHadithRecord},
        {"LastHadithRecord", &Ops::LastHadithRecord},
        {"FirstHadithRecord", &Ops::FirstHadithRecord},
        {"GoToHadithRecord", &Ops::GoToHadithRecord},
        {"FirstBookPage", &Ops::FirstBookPage},
        {"LastBookPage", &Ops::LastBookPage},
        {"NextBibleCommentary", &Ops::NextBibleCommentary},
        {"GoToBibleCommentary", &Ops::GoToBibleCommentary},
        {"FindInBibleCommentary", &Ops::FindInBibleCommentary},
        {"LastBibleCommentary", &Ops::LastBibleCommentary},
        {"FirstBibleCommentary", &Ops::FirstBibleCommentary},
        {"PreviousBookPage", &Ops::PreviousBookPage},
        {"PreviousHadithRecord", &Ops::PreviousHadithRecord},
        {"NextQuranPage", &Ops::NextQuranPage},
        {"PreviousQuranPage", &Ops::PreviousQuranPage},
        {"GoToQuranPage", &Ops::GoToQuranPage},
        {"ToggleQuranPageView", &Ops::ToggleQuranPageView},
        {"PreviousBibleCommentary", &Ops::PreviousBibleCommentary},
        {"ToggleTafsirWidth", &Ops::ToggleTafsirWidth},
        {"ToggleVolumeSlider", &Ops::ToggleVolumeSlider},
        {"ToggleBookPageWidth", &Ops::ToggleBookPageWidth},
        {"ToggleForbiddenWordsView", &Ops::ToggleForbiddenWordsView},
        {"ShowArticleEditor", &Ops::ShowArticleEditor},
        {"SearchLibrary", &Ops::SearchLibrary},
        {"FindInTafsir", &Ops::FindInTafsir},
    };
    for (const auto& [name, op] : named) table.ops.*op = [this, name] { ran.push_back(name); };
  }

  Button& NewButton() {
    buttons.push_back(std::make_unique<Button>());
    buttons.back()->Create({.parent = parent(), .bounds = {0, 0, 20, 20}});
    return *buttons.back();
  }
  static void UserClick(Button& button) {
    SendMessageW(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  std::vector<std::string> Ran() {
    auto r = ran;
    ran.clear();
    return r;
  }

  library::NavigationArrays arrays;
  shell::NavigationTable table;
  std::vector<std::unique_ptr<Button>> buttons;
  std::vector<std::string> ran;
};

TEST_F(NavigationArraysTest, EveryButtonIndexRunsItsOperation) {
  struct Case {
    void (library::NavigationArrays::*adopt)(int, Button&);
    std::vector<std::string> operations;
  } const cases[] = {
      {&library::NavigationArrays::AdoptBookTreeButton, {"CollapseBookTree", "GoToBookPage"}},
      {&library::NavigationArrays::AdoptPagingButton,
       {"NextBookPage", "NextHadithRecord", "LastHadithRecord", "FirstHadithRecord", "GoToHadithRecord",
        "FirstBookPage", "LastBookPage", "NextBibleCommentary", "GoToBibleCommentary", "FindInBibleCommentary",
        "LastBibleCommentary", "FirstBibleCommentary"}},
      {&library::NavigationArrays::AdoptPageAndViewButton,
       {"PreviousBookPage", "PreviousHadithRecord", "NextQuranPage", "PreviousQuranPage", "GoToQuranPage",
        "ToggleQuranPageView", "PreviousBibleCommentary", "ToggleTafsirWidth", "ToggleVolumeSlider",
        "ToggleBookPageWidth", "ToggleForbiddenWordsView", "ShowArticleEditor"}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < static_cast<int>(c.operations.size()); ++i) {
      Button& button = NewButton();
      (arrays.*c.adopt)(i, button);
      UserClick(button);
      EXPECT_EQ(Ran(), std::vector<std::string>{c.operations[static_cast<size_t>(i)]}) << i;
    }
  }
}

TEST_F(NavigationArraysTest, EnterRunsTheBoxOperationAndIsSwallowed) {
  const char* operations[] = {"SearchLibrary", "GoToBookPage", "GoToHadithRecord", "GoToQuranPage", nullptr,
                              "FindInTafsir"};
  std::vector<std::unique_ptr<TextBox>> boxes;
  for (int i = 0; i < 6; ++i) {
    boxes.push_back(std::make_unique<TextBox>());
    boxes.back()->Create({.parent = parent(), .bounds = {0, 0, 60, 22}});
    arrays.AdoptNavigationBox(i, *boxes.back());
  }
  for (int i = 0; i < 6; ++i) {
    TextBox& box = *boxes[static_cast<size_t>(i)];
    SendMessageW(box.hwnd(), WM_CHAR, L'7', 0);
    SendMessageW(box.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(box.hwnd(), WM_CHAR, L'\r', 0);
    if (operations[i]) {
      EXPECT_EQ(Ran(), std::vector<std::string>{operations[i]}) << i;
    } else {
      EXPECT_TRUE(Ran().empty()) << "Enter in the volume box does nothing";
    }
    EXPECT_EQ(box.Text(), L"7") << "typed characters still reach box " << i;
  }
}

}  // namespace
