#include "bot/LineState.h"

#include <gtest/gtest.h>

#include <vector>

namespace bot {
namespace {

TEST(LineState, MessagesHoldLowerCaseOnly) {
  LineState state;
  state.SetLineMessage(L"Hello WORLD البقرة");
  EXPECT_EQ(state.LineMessage(), L"hello world البقرة");
}

// A message is handled as the message it is; its sender saying the same text right after it is no new request,
// anybody else's same text is.
TEST(LineState, AMessageIsHandledByWhichMessageItIs) {
  LineState state;
  EXPECT_TRUE(state.MessageHandled()) << "before the first message there is nothing to do";
  auto take = [&](std::uint64_t serial, const wchar_t* sender, const wchar_t* message) {
    state.MessageSerial = serial;
    state.LineSender = sender;
    state.SetLineMessage(message);
  };
  take(1, L"a", L"Hi");
  EXPECT_FALSE(state.MessageHandled());
  state.MarkMessageHandled();
  EXPECT_TRUE(state.MessageHandled());
  take(2, L"A", L"hi");
  EXPECT_FALSE(state.MessageHandled());
  EXPECT_TRUE(state.RepeatsHandledMessage());
  take(2, L"b", L"hi");
  EXPECT_FALSE(state.RepeatsHandledMessage()) << "another sender";
  take(3, L"a", L"hi");
  EXPECT_FALSE(state.RepeatsHandledMessage()) << "another message came between";
}

TEST(LineState, TheRoomLogShowsTheCurrentMessage) {
  LineState state;
  std::vector<std::wstring> logged;
  state.onMirrorLine = [&](const std::wstring& sender, const std::wstring& message) {
    logged.push_back(sender + L"|" + message);
  };
  state.LineSender = L"a";
  state.SetLineMessage(L"Hi");
  state.MirrorMessage();
  EXPECT_EQ(logged, std::vector<std::wstring>{L"a|hi"});
}

}  // namespace
}  // namespace bot
