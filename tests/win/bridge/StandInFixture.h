#pragma once
// A stand-in client in its own process, a room state, and room titles no other test process uses.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/client/RoomState.h"
#include "channel/FakeClientProcess.h"

class StandInTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(client.running()) << "the stand-in did not start"; }

  // "<name> <process id> Voice Room": each test process has rooms of its own.
  static std::wstring RoomTitle(const std::wstring& name) {
    return name + L" " + std::to_wstring(GetCurrentProcessId()) + L" Voice Room";
  }

  // Opens a room and attaches the state to it, as choosing it in the room chooser would.
  std::wstring OpenAttachedRoom(const std::wstring& name, bool containerLayout = false) {
    const std::wstring title = RoomTitle(name);
    client.OpenRoom(title, containerLayout);
    state.RoomTitle = title;
    state.RoomAttached = true;
    return title;
  }

  fakeclient::FakeClientProcess client;
  bridge::RoomState state;
};
