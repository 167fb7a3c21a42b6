/*
 * Drives a recording from buttons: the recording handlers send MCI commands through the connected
 * context and set captions and enabled states for what may be clicked next. Create builds the
 * controls and starts a one-second timer that fills the status box; the handlers return at once
 * until Connect has supplied the context. holdingError_ links the two paths: a refused recording
 * sets it, which keeps the timer from overwriting the error text, and the next click on the record
 * button clears it.
 */
#include "media/RecorderFrame.h"

#include "media/MciCommands.h"
#include "media/MediaTexts.h"
#include "media/RecorderStatus.h"
#include "media/RecorderTexts.h"
#include "media/RecordingFile.h"

namespace media {

bool RecorderFrame::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!RecorderBox.Create({parent, bounds})) return false;
  HWND f = RecorderBox.hwnd();
  // Three columns of 130 with gaps of 6 start at x 10, 146 and 282; each y step of 34 moves down
  // one row, so the status box begins at 122.
  const int w = 130, h = 28, gap = 6, x0 = 10;
  int y = 20;
  RecordButton.Create({f, {x0, y, w, h}, kRecordCaption});
  StopButton.Create({f, {x0 + w + gap, y, w, h}, kStopRecordingCaption});
  PauseButton.Create({f, {x0 + 2 * (w + gap), y, w, h}, kPauseCaption});
  y += h + gap;
  PlayButton.Create({f, {x0, y, w, h}, kPlayRecordingCaption});
  SaveAsButton.Create({f, {x0 + w + gap, y, w, h}, kSaveAsCaption});
  MixerButton.Create({f, {x0 + 2 * (w + gap), y, w, h}, kMixerCaption});
  y += h + gap;
  MixerVersion.Add({f, {x0, y, 60, 24}, kXpCaption});
  MixerVersion.Add({f, {x0 + 66, y, 70, 24}, kVistaCaption});
  ConverterButton.Create({f, {x0 + w + gap, y, 2 * w + gap, h}, kConverterButtonCaption});
  y += h + gap;
  StatusBox.Create({.parent = f, .bounds = {x0, y, 3 * w + 2 * gap, bounds.height - y - 10}, .multiLine = true,
                    .readOnly = true});
  MixerVersion.SetValue(0, true);
  RecordButton.onClick = [this] { RecordButtonClick(); };
  StopButton.onClick = [this] { StopButtonClick(); };
  PauseButton.onClick = [this] { PauseButtonClick(); };
  PlayButton.onClick = [this] { PlayButtonClick(); };
  SaveAsButton.onClick = [this] { SaveAsButtonClick(); };
  MixerButton.onClick = [this] { MixerButtonClick(); };
  ConverterButton.onClick = [this] {
    if (context_ && context_->showConverter) context_->showConverter();
  };
  StatusTimer.onTick = [this] { StatusTimerTick(); };
  StatusTimer.SetInterval(1000);
  StatusTimer.SetEnabled(true);
  return true;
}

void RecorderFrame::SetStartButtons() {
  for (auto* button : {&RecordButton, &StopButton, &PauseButton, &PlayButton, &SaveAsButton}) button->SetEnabled(true);
  RecordButton.SetText(kRecordCaption);
  PauseButton.SetText(kPauseCaption);
  PlayButton.SetText(kPlayRecordingCaption);
}

// The callers have already tested context_, which is used here unchecked. The code comes from the
// refused command, so closing the device first does not lose its error text.
void RecorderFrame::ShowRefusal(unsigned code) {
  context_->mci.Send(kCaptureClose);
  SetStartButtons();
  StatusBox.SetText(context_->mci.ErrorText(code));
  holdingError_ = true;
}

void RecorderFrame::RecordButtonClick() {
  if (!context_) return;
  auto& mci = context_->mci;
  holdingError_ = false;
  // Closing first frees the alias of an earlier recording, which a second open under the same name
  // would collide with.
  mci.Send(kCaptureClose);
  if (unsigned code = mci.Send(kCaptureOpen[0])) return ShowRefusal(code);
  // Refusals of these later commands are ignored; only the first open command and the record
  // command can end the attempt.
  for (size_t i = 1; i < std::size(kCaptureOpen); ++i) mci.Send(kCaptureOpen[i]);
  if (unsigned code = mci.Send(kCaptureRecord)) return ShowRefusal(code);
  StopButton.SetEnabled(true);
  PlayButton.SetEnabled(false);
  SaveAsButton.SetEnabled(false);
  RecordButton.SetText(kRecordingCaption);
  RecordButton.SetEnabled(false);
  PauseButton.SetEnabled(true);
  StatusTimer.Tick();
  StatusTimer.SetEnabled(true);
  // Recording may start during playback; without this reset the next click on the play button
  // would send a stop.
  PlayButton.SetText(kPlayRecordingCaption);
}

void RecorderFrame::StopButtonClick() {
  if (!context_) return;
  context_->mci.Send(kCaptureStop);
  SaveAsButton.SetEnabled(true);
  PlayButton.SetEnabled(true);
  RecordButton.SetEnabled(true);
  RecordButton.SetText(kNewRecordingCaption);
  StopButton.SetEnabled(false);
  StatusTimer.SetEnabled(true);
  PauseButton.SetEnabled(false);
  // PauseButtonClick decides by the caption, so a stop while paused must restore it, or the next
  // recording's first click on pause would send record.
  PauseButton.SetText(kPauseCaption);
}

void RecorderFrame::PauseButtonClick() {
  if (!context_) return;
  if (PauseButton.Text() == kPauseCaption) {
    context_->mci.Send(kCapturePause);
    PauseButton.SetText(kResumeCaption);
  } else {
    PauseButton.SetText(kPauseCaption);
    context_->mci.Send(kCaptureRecord);
  }
}

void RecorderFrame::PlayButtonClick() {
  if (!context_) return;
  if (PlayButton.Text() == kPlayRecordingCaption) {
    context_->mci.Send(kCapturePlay);
    PlayButton.SetText(kStopPlayingCaption);
  } else {
    PlayButton.SetText(kPlayRecordingCaption);
    context_->mci.Send(kCaptureStop);
  }
}

void RecorderFrame::SaveAsButtonClick() {
  if (!context_ || !context_->chooseSaveName) return;
  const std::wstring folder = context_->store.Read(kRecorderSettingsName, kRecorderSettingsName, kDefaultPathKey, L"");
  const std::wstring name =
      context_->store.Read(kRecorderSettingsName, kRecorderSettingsName, kDefaultFilenameKey, L"");
  std::optional<std::wstring> chosen = context_->chooseSaveName(folder, name);
  if (!chosen || chosen->empty()) return;
  SaveRecording(context_->mci, *chosen);
}

void RecorderFrame::MixerButtonClick() {
  if (!context_ || !context_->launch) return;
  const std::wstring program = SystemProgramPath(MixerVersion.Value(1) ? kVistaMixer : kXpMixer);
  // An unknown system folder gives an empty path, and then nothing is launched.
  if (!program.empty()) context_->launch(program, kMixerArguments);
}

void RecorderFrame::StatusTimerTick() {
  if (!context_ || holdingError_) return;
  StatusBox.SetText(RecorderStatusText(context_->mci));
}

}  // namespace media
