#pragma once
// The post style presets window. The senders read the values its controls show. While it is not loaded, the
// first read takes the values it would load from the settings store and keeps them, as its controls would keep
// them, without building it (that takes most of a bot period); showing it loads it with those values, and
// closing it stores every value and unloads it.
#include <windows.h>

#include <array>
#include <optional>

#include "posting/styles/PostStyleValues.h"
#include "posting/styles/PreviewLabel.h"
#include "settings/SettingsStore.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/SecondaryWindow.h"
#include "ui/SpinBox.h"

namespace posting {

// The window's controls, by their numbers less one; for the window's own handlers and for tests.
struct PostStylesControls {
  tovimo::ui::Form form;
  std::array<tovimo::ui::Frame, 8> frames;
  std::array<tovimo::ui::ColorSwatch, kSwatchCount> Swatches;
  std::array<tovimo::ui::SpinBox, kSizeBoxCount> SizeBoxes;
  std::array<tovimo::ui::CheckBox, kToggleCount> Toggles;
  std::array<PreviewLabel, kPreviewCount> Previews;
  HWND tips = nullptr;  // the verse frames' toggles and SizeBoxes[0]
};

class PostStylesWindow : public tovimo::ui::SecondaryWindow<PostStylesControls> {
 public:
  using Window = PostStylesControls;

  // owner: the main window, which owns the presets window and is disabled while it is shown.
  PostStylesWindow(settings::SettingsStore& store, HWND owner);
  ~PostStylesWindow();

  // The values the controls show now; while the window is not loaded, the values it would load.
  PostStyleValues Values();

  // ShowPostStyles: shows the window modally; returns once the user has closed it.
  void ShowPostStyles();
  // Loads the window hidden, with the values read so far or else the stored ones.
  void Load();

 private:
  void Build();
  void Restore(const PostStyleValues& values);
  void WireHandlers();
  void Store();

  settings::SettingsStore& store_;
  std::optional<PostStyleValues> unloadedValues_;  // read while the window is not loaded
};

}  // namespace posting
