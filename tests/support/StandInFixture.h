#pragma once
// One stand-in client per test suite, in its own process; a fresh room state and empty records per test;
// room titles no other test process uses.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/client/RoomState.h"
#include "channel/FakeClientProcess.h"
#include "shell/MainWindowFields.h"

class StandInTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { client_ = std::make_unique<fakeclient::FakeClientProcess>(); }
  static void TearDownTestSuite() { client_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(client_->running()) << "the stand-in did not start: " << client_->whyNotRunning();
    client_->ClearRecords();
  }

  // "<name> <process id> Voice Room": each test process has rooms of its own.
  static std::wstring RoomTitle(const std::wstring& name, const wchar_t* suffix = L" Voice Room") {
    return name + L" " + std::to_wstring(GetCurrentProcessId()) + suffix;
  }

  // Opens a room and attaches the state to it, as choosing it in the room chooser does.
  std::wstring OpenAttachedRoom(const std::wstring& name, bool containerLayout = false) {
    const std::wstring title = RoomTitle(name);
    client_->OpenRoom(title, containerLayout);
    state.RoomTitle = title;
    state.RoomAttached = true;
    return title;
  }

  // Commands are posted, so they are handled after the request that asks for them may have been: wait
  // until the stand-in has handled `count` of them (or has given up on them).
  std::vector<fakeclient::CommandRecord> WaitForCommands(std::size_t count) {
    std::vector<fakeclient::CommandRecord> commands;
    for (int attempt = 0; attempt < 500; ++attempt) {
      commands = client_->Commands();
      if (commands.size() >= count) break;
      PumpAndSleep();
    }
    return commands;
  }

  static void PumpAndSleep() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(20);
  }

  fakeclient::FakeClientProcess& client = *client_;
  // The main window's shared fields, the room state among them.
  shell::MainWindowFields fields;
  bridge::RoomState& state = fields.room;

 private:
  static inline std::unique_ptr<fakeclient::FakeClientProcess> client_;
};
