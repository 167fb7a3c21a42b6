#pragma once
// "صوت الأذان", the adhan sound options window: the sound file the adhan window plays ("Sound"; empty means
// the program folder's 2.mp3) and a background picture path ("Pic") that is only kept. Reading the sound box
// loads the window hidden when it is not loaded.
#include <windows.h>

#include <optional>
#include <string>

#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBox.h"

namespace prayer {

// The window's controls.
struct AdhanSoundControls {
  tovimo::ui::Form form;
  tovimo::ui::Frame SoundFrame, PictureFrame;
  tovimo::ui::TextBox SoundFile, PictureFile;
  tovimo::ui::Button BrowseSoundButton, BrowsePictureButton, OkButton, CancelButton, ApplyButton;
};

class AdhanSoundWindow : public tovimo::ui::SecondaryWindow<AdhanSoundControls> {
 public:
  using Window = AdhanSoundControls;

  AdhanSoundWindow(settings::SettingsStore& store, HWND owner);
  ~AdhanSoundWindow();

  // The prayer page's AdhanSoundButton: shows the window modally; returns once it is closed.
  void ShowModal();
  // The sound box as the adhan window reads it.
  std::wstring SoundBoxText();

  void SaveAdhanOptions();

 private:
  void Load();
  void Build();
  void Unload();
  std::optional<std::wstring> ShowOpenDialog(const wchar_t* title, const wchar_t* filter);

  settings::SettingsStore& store_;
  std::wstring lastFile_;  // the one dialog of both browse buttons opens on the file chosen last
};

}  // namespace prayer
