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
  const int w = 130, h = 28, gap = 6, x0 = 10;
  int y = 20;
  cmdRecord.Create({f, {x0, y, w, h}, kRecordCaption});
  cmdStop.Create({f, {x0 + w + gap, y, w, h}, kStopRecordingCaption});
  PauseButton.Create({f, {x0 + 2 * (w + gap), y, w, h}, kPauseCaption});
  y += h + gap;
  cmdPlay.Create({f, {x0, y, w, h}, kPlayRecordingCaption});
  cmdSaveAs.Create({f, {x0 + w + gap, y, w, h}, kSaveAsCaption});
  MixerButton.Create({f, {x0 + 2 * (w + gap), y, w, h}, kMixerCaption});
  y += h + gap;
  MixerVersion.Add({f, {x0, y, 60, 24}, kXpCaption});
  MixerVersion.Add({f, {x0 + 66, y, 70, 24}, kVistaCaption});
  ConverterButton.Create({f, {x0 + w + gap, y, 2 * w + gap, h}, kConverterButtonCaption});
  y += h + gap;
  txtStatus.Create({.parent = f, .bounds = {x0, y, 3 * w + 2 * gap, bounds.height - y - 10}, .multiLine = true,
                    .readOnly = true});
  MixerVersion.SetValue(0, true);
  cmdRecord.onClick = [this] { cmdRecordClick(); };
  cmdStop.onClick = [this] { cmdStopClick(); };
  PauseButton.onClick = [this] { PauseButtonClick(); };
  cmdPlay.onClick = [this] { cmdPlayClick(); };
  cmdSaveAs.onClick = [this] { cmdSaveAsClick(); };
  MixerButton.onClick = [this] { MixerButtonClick(); };
  ConverterButton.onClick = [this] {
    if (context_ && context_->showConverter) context_->showConverter();
  };
  tmrStatus.onTick = [this] { tmrStatusTick(); };
  tmrStatus.SetInterval(1000);
  tmrStatus.SetEnabled(true);
  return true;
}

void RecorderFrame::SetStartButtons() {
  for (auto* button : {&cmdRecord, &cmdStop, &PauseButton, &cmdPlay, &cmdSaveAs}) button->SetEnabled(true);
  cmdRecord.SetText(kRecordCaption);
  PauseButton.SetText(kPauseCaption);
  cmdPlay.SetText(kPlayRecordingCaption);
}

void RecorderFrame::ShowRefusal(unsigned code) {
  context_->mci.Send(kCaptureClose);
  SetStartButtons();
  txtStatus.SetText(context_->mci.ErrorText(code));
  holdingError_ = true;
}

void RecorderFrame::cmdRecordClick() {
  if (!context_) return;
  auto& mci = context_->mci;
  holdingError_ = false;
  mci.Send(kCaptureClose);
  if (unsigned code = mci.Send(kCaptureOpen[0])) return ShowRefusal(code);
  for (size_t i = 1; i < std::size(kCaptureOpen); ++i) mci.Send(kCaptureOpen[i]);
  if (unsigned code = mci.Send(kCaptureRecord)) return ShowRefusal(code);
  cmdStop.SetEnabled(true);
  cmdPlay.SetEnabled(false);
  cmdSaveAs.SetEnabled(false);
  cmdRecord.SetText(kRecordingCaption);
  cmdRecord.SetEnabled(false);
  PauseButton.SetEnabled(true);
  tmrStatus.Tick();
  tmrStatus.SetEnabled(true);
  cmdPlay.SetText(kPlayRecordingCaption);
}

void RecorderFrame::cmdStopClick() {
  if (!context_) return;
  context_->mci.Send(kCaptureStop);
  cmdSaveAs.SetEnabled(true);
  cmdPlay.SetEnabled(true);
  cmdRecord.SetEnabled(true);
  cmdRecord.SetText(kNewRecordingCaption);
  cmdStop.SetEnabled(false);
  tmrStatus.SetEnabled(true);
  PauseButton.SetEnabled(false);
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

void RecorderFrame::cmdPlayClick() {
  if (!context_) return;
  if (cmdPlay.Text() == kPlayRecordingCaption) {
    context_->mci.Send(kCapturePlay);
    cmdPlay.SetText(kStopPlayingCaption);
  } else {
    cmdPlay.SetText(kPlayRecordingCaption);
    context_->mci.Send(kCaptureStop);
  }
}

void RecorderFrame::cmdSaveAsClick() {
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
  if (!program.empty()) context_->launch(program, kMixerArguments);
}

void RecorderFrame::tmrStatusTick() {
  if (!context_ || holdingError_) return;
  txtStatus.SetText(RecorderStatusText(context_->mci));
}

}  // namespace media
