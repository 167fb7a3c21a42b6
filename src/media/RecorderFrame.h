#pragma once
// The sound recorder, a frame of the media tab: records the default wave input into one MCI device
// under the alias "capture", shows its status every second, plays it back and saves it as a WAV file. The
// captions of its two toggle buttons are its state.
#include <functional>
#include <optional>
#include <string>

#include "media/MciSender.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/Frame.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace support {
class RecorderFrameControls;
}

namespace media {

struct RecorderContext {
  MciSender& mci;
  settings::SettingsStore& store;
  // Starts a program (a full path) with its arguments in a normal window; a program that does not start is
  // ignored.
  std::function<void(const std::wstring& program, const std::wstring& arguments)> launch;
  // The save dialog: the starting folder and name in, the chosen full name out; nothing on cancel.
  std::function<std::optional<std::wstring>(const std::wstring& folder, const std::wstring& name)> chooseSaveName;
  // Shows the audio and video converter; returns when it closes.
  std::function<void()> showConverter;
};

class RecorderFrame {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  // The device, the store and the dialogs; the buttons do nothing before.
  void Connect(RecorderContext context) { context_.emplace(std::move(context)); }

  void RecordButtonClick();
  void StopButtonClick();
  void PauseButtonClick();
  void PlayButtonClick();
  void SaveAsButtonClick();
  void MixerButtonClick();
  void StatusTimerTick();

 private:
  // The tests reach the controls through their own view.
  friend class ::support::RecorderFrameControls;

  tovimo::ui::Frame RecorderBox;
  tovimo::ui::Button RecordButton, StopButton, PauseButton, PlayButton, SaveAsButton;
  tovimo::ui::TextBox StatusBox;
  tovimo::ui::Timer StatusTimer;
  tovimo::ui::Button MixerButton;  // opens the recording mixer
  tovimo::ui::OptionGroup MixerVersion;  // 0 "xp", 1 "vista": the mixer program MixerButton runs
  // Shows the audio and video converter.
  tovimo::ui::Button ConverterButton;

  // A refused open or record: the device's error text in the status box, the buttons as at the start.
  void ShowRefusal(unsigned code);
  void SetStartButtons();

  std::optional<RecorderContext> context_;
  // The status box keeps a refusal's text until the next recording starts.
  bool holdingError_ = false;
};

}  // namespace media
