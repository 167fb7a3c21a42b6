#pragma once
// The converter window: the user picks a source file and a target and converts; the window shows the
// converter's progress and result in its status line and keeps its choices in the settings store. It is
// loaded afresh each time it is shown, modal over its owner and topmost, and unloaded when closed.
#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "media/converter/ConverterProcess.h"
#include "media/converter/StatusLine.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionGroup.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace media {

// The window's controls.
struct ConverterControls {
  tovimo::ui::Form form;
  tovimo::ui::Timer PollingTimer, CustomFormatTimer;
  StatusLine StatusLabel;
  tovimo::ui::Frame SourceFrame, TargetFrame, FolderFrame, VideoFrame, AudioFrame;
  tovimo::ui::TextBox SourceFileBox, OutputFolderBox;
  tovimo::ui::Button ConvertButton, BrowseButton, CancelButton, ExitButton;
  // Combo1 to Combo9 at their numbers less one.
  std::array<tovimo::ui::ComboBox, 9> Combo;
  tovimo::ui::CheckBox SameQualityBox, DeInterlaceBox;
  // Option1 ("Mono") at index 0, Option2 ("Stereo") at 1.
  tovimo::ui::OptionGroup Options;
  std::array<tovimo::ui::Label, 9> labels;
  // Released at unload, before the timer it ticks on.
  std::unique_ptr<ConverterProcess> converterProcess;
  int ProgressStep = 0;
  // The source dialog's file title, which names the output.
  std::wstring fileTitle;
};

class ConverterWindow : public tovimo::ui::SecondaryWindow<ConverterControls> {
 public:
  using Window = ConverterControls;

  // The converter and the output folder "Tovimo" are looked for in programFolder; owner is the main window.
  ConverterWindow(settings::SettingsStore& store, std::wstring programFolder, HWND owner);
  ~ConverterWindow();

  // Loads the window and shows it modally; returns once it has been closed and unloaded.
  void ShowConverter();
  // Load: creates the window hidden, fills its lists and restores the stored choices.
  void Load();
  // Loaded until the closing starts: a closing window is not loaded, though its controls stay till it goes.
  bool Loaded() const { return window_ != nullptr && !closing_; }
  // Closes the window as its close box does: the choices are stored and the converter released.
  void Close();

  Window* Controls() { return Loaded() ? window_.get() : nullptr; }

  // The handlers, as the window's controls run them.
  void Browse();
  void ConvertNow();
  void Cancel();
  void EnableCustomFormat();
  void ApplyConverterPreset(const std::wstring& target);

 private:
  void Build();
  void WireHandlers();
  void FillConverterLists();
  void RestoreSettings();
  void StoreSettings();
  void Unload();
  void BackToIdle();

  settings::SettingsStore& store_;
  std::wstring programFolder_;
};

}  // namespace media
