// The room section's "Voice" option decides which kind of open room the search by title suffix finds.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/RoomList.h"
#include "channel/FakeClientProcess.h"
#include "shell/RoomControls.h"
#include "support/controls/RoomSectionControls.h"
#include "shell/RoomTexts.h"

namespace shell {
namespace {

// Both rooms stay open throughout, so only the option can decide which of them the search returns.
TEST(VoiceRoomsOptionTest, TheOptionChoosesVoiceRoomsOrTextGroups) {
  fakeclient::FakeClientProcess client;
  ASSERT_TRUE(client.running()) << "the stand-in did not start: " << client.whyNotRunning();
  // The process identifier in the titles keeps these rooms apart from those of another test run on
  // the same desktop.
  const std::wstring id = std::to_wstring(GetCurrentProcessId());
  const std::wstring voice = L"Option " + id + bridge::kVoiceRoomSuffix;
  const std::wstring text = L"Option " + id + bridge::kTextGroupSuffix;
  client.OpenRoom(voice);
  client.OpenRoom(text, true);

  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  bridge::RoomState room;
  tovimo::ui::ComboBox chooser;
  RoomControls section(room, chooser);
  support::RoomSectionControls controls{section};
  ASSERT_TRUE(section.Create(parent, {440, 8, 120, 28}, {8, 48, 200, 500}));
  // Stops here unless there is exactly one option, since index 0 is used from now on.
  ASSERT_EQ(controls.VoiceRoomsOption.Count(), 1);
  wchar_t caption[16] = {};
  GetWindowTextW(controls.VoiceRoomsOption.OptionHwnd(0), caption, 16);
  EXPECT_STREQ(caption, kVoiceRoomsCaption);

  const struct {
    bool voiceRooms;
    // Refers to the title strings above, which must outlive the table.
    const std::wstring& title;
  } cases[] = {{false, text}, {true, voice}, {false, text}};
  for (const auto& c : cases) {
    controls.VoiceRoomsOption.SetValue(0, c.voiceRooms);
    const bridge::FoundRoom found = section.FindRoomByTitleSuffix();
    EXPECT_EQ(bridge::GetWindowTitle(found.window), c.title) << c.voiceRooms;
    EXPECT_EQ(found.className, bridge::kRoomWindowClass) << c.voiceRooms;
  }
  DestroyWindow(parent);
  client.CloseRoom(voice);
  client.CloseRoom(text);
}

}  // namespace
}  // namespace shell
