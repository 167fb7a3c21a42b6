#include "bot/LastHandledMessage.h"

#include <gtest/gtest.h>

namespace bot {
namespace {

bridge::RoomMessage Message(std::uint64_t serial, const wchar_t* sender) {
  bridge::RoomMessage message;
  message.serial = serial;
  message.kind = bridge::RoomMessageKind::Chat;
  message.sender = sender;
  return message;
}

// A message is handled as the message it is; its sender saying the same text right after it is no new request,
// anybody else's same text is.
TEST(LastHandledMessage, AMessageRepeatsTheLastHandledOnlyRightAfterItFromItsSender) {
  LastHandledMessage last;
  const bridge::RoomMessage first = Message(1, L"a");
  EXPECT_FALSE(last.RepeatedBy({.message = first, .says = true, .body = L"hi"})) << "nothing handled yet";
  last.Remember({.message = first, .says = true, .body = L"hi"});
  const bridge::RoomMessage again = Message(2, L"A"), other = Message(2, L"b"), later = Message(3, L"a");
  EXPECT_TRUE(last.RepeatedBy({.message = again, .says = true, .body = L"hi"}));
  EXPECT_FALSE(last.RepeatedBy({.message = again, .says = true, .body = L"hi there"})) << "another text";
  EXPECT_FALSE(last.RepeatedBy({.message = other, .says = true, .body = L"hi"})) << "another sender";
  EXPECT_FALSE(last.RepeatedBy({.message = later, .says = true, .body = L"hi"})) << "another message came between";
}

}  // namespace
}  // namespace bot
