#pragma once
// Part of the main window for a feature's tests and benches: the main form with its composition boxes, the
// test's text database, stand-in players, a memory store, helper programs recorded instead of started, and the
// room fields the stand-in room state lives in.
// A test connects the features it builds with these parts through the program's own connect functions
// (shell/connect/FeatureConnections.h), as MainWindow does; only the outside world differs.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/richtext/CompositionBuffers.h"
#include "db/TextDatabase.h"
#include "posting/styles/PostStyleValues.h"
#include "settings/MemorySettingsStore.h"
#include "shell/MainWindowFields.h"
#include "shell/connect/MainWindowParts.h"
#include "support/RecordingMciSender.h"
#include "support/StandInMediaPlayer.h"
#include "ui/Form.h"

namespace support {

class FeatureWindow {
 public:
  // databaseFile is the test's text database, its folder the program folder; posts go to the room the fields'
  // RoomTitle names; the features' waits are measured with delayClock.
  FeatureWindow(shell::MainWindowFields& fields, const std::filesystem::path& databaseFile,
                tovimo::ui::DelayClock& delayClock = tovimo::ui::SteadyDelayClock());
  // Closes the text database, so its folder can go.
  ~FeatureWindow() { database.Close(); }
  FeatureWindow(const FeatureWindow&) = delete;
  FeatureWindow& operator=(const FeatureWindow&) = delete;

  // Opens the text database, then creates the main form and its composition boxes. False when either fails.
  bool Create(const tovimo::ui::Rect& bounds, bool visible);

  settings::MemorySettingsStore store;
  std::wstring programFolder;
  db::TextDatabase database;
  media::StandInMediaPlayer recitation, preload, adhan, mediaTab, tvWindow;
  media::RecordingMciSender mci;
  tovimo::ui::Form main;
  bridge::CompositionBuffers buffers;
  // The presets window's values at this moment; the defaults until a test changes them.
  posting::PostStyleValues styles = posting::DefaultPostStyleValues();
  // The notices the user would have been shown.
  std::vector<std::wstring> notices;
  // The helper programs the features would have started, each as "program|arguments".
  std::vector<std::wstring> launched;
  shell::MainWindowParts parts;
};

}  // namespace support
