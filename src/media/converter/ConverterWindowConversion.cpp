// The converter window's buttons, the custom controls' switch, the targets and the converter's events.
#include "media/converter/ConverterPresets.h"
#include "media/converter/ConverterTexts.h"
#include "media/converter/ConverterWindow.h"
#include "media/converter/OutputName.h"
#include "media/converter/SourceFileDialog.h"

namespace media {

void ConverterWindow::Browse() {
  const ChosenFile chosen = ShowSourceFileDialog(window_->form.hwnd());
  // A cancelled dialog keeps the earlier choice. The window may also have been closed while the
  // dialog was up, so the controls are touched only after Loaded() has been asked.
  if (chosen.title.empty() || !Loaded()) return;
  Window& w = *window_;
  w.fileTitle = chosen.title;
  w.SourceFileBox.SetText(chosen.path);
  w.StatusLabel.SetText(kLoadedPrefix + chosen.title);
}

void ConverterWindow::ConvertNow() {
  Window& w = *window_;
  // Only lets the user choose a file; the conversion itself takes another press of the button.
  if (w.SourceFileBox.Text().empty()) return Browse();
  if (w.OutputFolderBox.Text().empty()) return;
  // Switched before the conversion starts, so that BackToIdle has the last word even if an error
  // is reported during the start.
  w.ConvertButton.SetEnabled(false);
  w.BrowseButton.SetEnabled(false);
  w.CancelButton.SetVisible(true);
  w.CancelButton.SetEnabled(true);
  ApplyConverterPreset(w.Combo[0].Text());
}

void ConverterWindow::Cancel() {
  Window& w = *window_;
  w.converterProcess->CancelConvert();
  // One request is enough. ConvertNow and BackToIdle both enable the button again.
  w.CancelButton.SetEnabled(false);
}

// Called by Load and on each tick of CustomFormatTimer. Combo[0] is left out, as it is the list
// that decides.
void ConverterWindow::EnableCustomFormat() {
  Window& w = *window_;
  const bool custom = w.Combo[0].Text() == kCustomFormat;
  for (std::size_t box : {8u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) w.Combo[box].SetEnabled(custom);
  w.SameQualityBox.SetEnabled(custom);
  w.DeInterlaceBox.SetEnabled(custom);
  for (int option = 0; option < w.Options.Count(); ++option) EnableWindow(w.Options.OptionHwnd(option), custom);
}

// Sets the converter up for the target and starts it. The custom row takes its values from the
// controls, any other name is looked up among the presets, and both ways yield the extension for
// the output name.
void ConverterWindow::ApplyConverterPreset(const std::wstring& target) {
  Window& w = *window_;
  ConverterProcess& converter = *w.converterProcess;
  std::wstring extension;
  if (target == kCustomFormat) {
    CustomFormat custom;
    custom.extension = w.Combo[8].Text();
    custom.videoSize = w.Combo[7].Text();
    custom.videoFrameRate = w.Combo[6].Text();
    custom.videoBitrate = w.Combo[2].Text();
    custom.videoCodec = w.Combo[1].Text();
    custom.audioCodec = w.Combo[3].Text();
    custom.mono = w.Options.Value(0);
    custom.stereo = w.Options.Value(1);
    custom.audioBitrate = w.Combo[4].Text();
    custom.audioSamples = w.Combo[5].Text();
    custom.sameQuality = w.SameQualityBox.Checked();
    custom.deInterlace = w.DeInterlaceBox.Checked();
    extension = ApplyCustomFormat(custom, converter);
  } else if (const TargetPreset* preset = FindTargetPreset(target)) {
    extension = ApplyTargetPreset(*preset, converter);
  } else {
    const std::wstring text = kNotSupportedPrefix + target + kNotSupportedSuffix;
    MessageBoxW(w.form.hwnd(), text.c_str(), kNotSupportedTitle, MB_OK | MB_ICONEXCLAMATION);
    // The message box runs its own message loop, in which the window can be closed; the controls
    // are then left alone.
    if (!Loaded()) return;
    // No conversion was started, so no event will lead to BackToIdle; ConvertNow's switches are
    // undone here.
    w.ConvertButton.SetEnabled(true);
    w.BrowseButton.SetEnabled(true);
    w.CancelButton.SetEnabled(true);
    w.CancelButton.SetVisible(false);
    return;
  }
  converter.SetSourceFile(w.SourceFileBox.Text());
  // With folder C:\Out, title clip.mpeg and extension .avi this gives C:\Out\clip.avi.
  converter.SetDestFile(ConverterDestination(w.OutputFolderBox.Text(), w.fileTitle, extension));
  converter.ConvertMedia(true);
}

void ConverterWindow::BackToIdle() {
  Window& w = *window_;
  w.PollingTimer.SetEnabled(false);
  w.ConvertButton.SetEnabled(true);
  w.BrowseButton.SetEnabled(true);
  w.CancelButton.SetEnabled(true);
  w.CancelButton.SetVisible(false);
  w.ProgressStep = 0;
}

}  // namespace media
