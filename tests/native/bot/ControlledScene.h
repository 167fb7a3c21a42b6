#pragma once
// A scene played twice against the bot: with one step (a stranger's, or one of the user's own) and without it, its
// control. With the step, the bot asks of its host what it asks in the control, or what the step itself asks for.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Evening.h"

namespace bot {

struct ControlledScene {
  const char* what;
  std::function<void(Evening&)> setUp = {};
  std::function<void(Evening&, bool step)> play;  // from 1000 ms on
  std::vector<std::wstring> control;               // what the bot asks of its host without the step
  std::optional<std::vector<std::wstring>> stepped = {};  // ... and with it, where that differs
  int lineMs = 0;  // the client shows the user's line so long after his box empties
};

// What the bot asked of its host, without the posts the scene made itself.
inline std::vector<std::wstring> BotCalls(const Evening& e) {
  std::vector<std::wstring> calls;
  for (const std::wstring& call : e.host.calls)
    if (!call.starts_with(L"post ")) calls.push_back(call);
  return calls;
}

// Plays scene with and without its step until ms, and checks what the bot asked of its host in each.
inline void ExpectSceneActsAsItsControl(const ControlledScene& scene, int ms) {
  for (bool step : {false, true}) {
    Evening e(scene.lineMs);
    if (scene.setUp) scene.setUp(e);
    scene.play(e, step);
    e.RunUntil(ms);
    EXPECT_EQ(BotCalls(e), step ? scene.stepped.value_or(scene.control) : scene.control)
        << scene.what << (step ? "" : ", its control");
  }
}

}  // namespace bot
