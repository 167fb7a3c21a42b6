#include "bot/LineState.h"

#include <gtest/gtest.h>

#include <vector>

namespace bot {
namespace {

TEST(LineState, MessagesHoldLowerCaseOnly) {
  LineState state;
  state.SetLineMessage(L"Hello WORLD البقرة");
  state.SetLastHandledMessage(L"@Red User7");
  EXPECT_EQ(state.LineMessage(), L"hello world البقرة");
  EXPECT_EQ(state.LastHandledMessage(), L"@red user7");
}

class MirrorTest : public testing::Test {
 protected:
  MirrorTest() {
    state.onMirrorLine = [this](const std::wstring& sender, const std::wstring& message) {
      logged.push_back(sender + L"|" + message);
    };
  }
  void See(const std::wstring& sender, const std::wstring& message, const std::wstring& line) {
    state.LineSender = sender;
    state.SetLineMessage(message);
    state.SetTrimmedRoomLine(line);
  }
  LineState state;
  std::vector<std::wstring> logged;
};

TEST_F(MirrorTest, ANewMessageIsLoggedOnceWhoeverRepeatsIt) {
  See(L"a", L"Hi", L"a: Hi");
  state.SetTrimmedRoomLine(L" a: Hi");
  state.SetTrimmedRoomLine(L"");
  See(L"b", L"hi", L"b: hi");
  See(L"b", L"next", L"b: next");
  EXPECT_EQ(logged, (std::vector<std::wstring>{L"a|hi", L"b|next"}));
}

TEST_F(MirrorTest, AnUnchangedLineLogsNothing) {
  See(L"a", L"one", L"same");
  state.SetLineMessage(L"two");
  state.SetTrimmedRoomLine(L"same");
  EXPECT_EQ(logged, (std::vector<std::wstring>{L"a|one"}));
}

TEST(LineStateDv, SplitsAndTrimsTheRmArgument) {
  LineState state;
  state.arguments.RmCommandArgument = L"x dv!  y";
  state.SplitDvArgument();
  EXPECT_EQ(state.arguments.DvCommandArgument, L"y");
  state.TrimDvSuffix();
  EXPECT_EQ(state.arguments.RmCommandArgument, L"x");
}

}  // namespace
}  // namespace bot
