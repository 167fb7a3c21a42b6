// A handler that fails leaves a line in the log: where (the event and the user's control) and what.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "log/Log.h"
#include "ui/Button.h"
#include "ui/ControlArray.h"
#include "ui/TextBox.h"

using namespace tovimo::ui;

namespace {

// Gives each test an empty log folder of its own, so Lines returns just what that test's handlers
// left behind.
class HandlerLogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              (L"tovimo-handler-log-" + std::to_wstring(GetCurrentProcessId()));
    // Clears leftovers from an earlier process that had the same identifier.
    std::filesystem::remove_all(folder_);
    tovimo::log::SetLogFolder(folder_);
  }
  void TearDown() override {
    // The log is pointed away from the folder before the folder is deleted.
    tovimo::log::SetLogFolder({});
    std::filesystem::remove_all(folder_);
  }
  // Each line's text after its time, without its CR LF.
  std::vector<std::string> Lines() const {
    std::ifstream file(folder_ / L"Tovimo.log", std::ios::binary);
    std::vector<std::string> lines;
    // Binary mode keeps the CR that getline leaves at the end. The first 24 characters are the
    // time, so a 60-character line yields the 35 from index 24 to 58. A line shorter than 24 makes
    // substr throw.
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(24, line.size() - 25));
    return lines;
  }

  std::filesystem::path folder_;
};

TEST_F(HandlerLogTest, AClickWhoseHandlerThrowsLeavesALineAndTheNextClickStillRuns) {
  Button button;
  ASSERT_TRUE(button.Create({.parent = parent(), .bounds = {0, 0, 80, 24}, .text = L"بحث"}));
  int calls = 0;
  button.onClick = [&] {
    ++calls;
    throw std::runtime_error("no such table: TB6");
  };
  SendMessageW(button.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(button.hwnd(), BM_CLICK, 0, 0);
  // Two calls show that the first exception neither escaped SendMessage nor unhooked the handler.
  EXPECT_EQ(calls, 2);
  const std::string line = "failure in button click \"بحث\" in \"ui test\": no such table: TB6";
  EXPECT_EQ(Lines(), std::vector<std::string>({line, line}));
}

TEST_F(HandlerLogTest, AnArraysElementIsToldByItsIndexAndAFailureWithoutWhatAsUnknown) {
  ControlArray<Button> buttons;
  // An int is not a std::exception and has no what(), hence "unknown failure". The handler is
  // shared before the buttons are added, so elements added later must receive it too.
  buttons.Share(&Button::onClick, [](int) { throw 7; });
  for (const wchar_t* caption : {L"first", L"second"})
    buttons.Add({.parent = parent(), .bounds = {0, 0, 80, 24}, .text = caption});
  SendMessageW(buttons[1].hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(Lines(),
            std::vector<std::string>({"failure in control array element 1 \"second\" in \"ui test\": unknown failure"}));
}

TEST_F(HandlerLogTest, ATextBoxIsToldWithoutTheTextTheUserTyped) {
  TextBox box;
  ASSERT_TRUE(box.Create({.parent = parent(), .bounds = {0, 0, 150, 24}}));
  box.onTextChanged = [] { throw std::logic_error("empty nick"); };
  // The typed x changes the text and so raises the failing handler. The expected line names no
  // caption, because a text box's window text is what the user typed.
  SendMessageW(box.hwnd(), WM_CHAR, L'x', 0);
  EXPECT_EQ(Lines(), std::vector<std::string>({"failure in text box text change in \"ui test\": empty nick"}));
}

}  // namespace
