// The converter window's buttons, the custom controls' switch, the targets and the converter's events.
#include "media/converter/ConverterPresets.h"
#include "media/converter/ConverterTexts.h"
#include "media/converter/ConverterWindow.h"
#include "media/converter/OutputName.h"
#include "media/converter/SourceFileDialog.h"

namespace media {

void ConverterWindow::Browse() {
  const ChosenFile chosen = ShowSourceFileDialog(window_->form.hwnd());
  if (chosen.title.empty() || !Loaded()) return;
  Window& w = *window_;
  w.fileTitle = chosen.title;
  w.Text1.SetText(chosen.path);
  w.Label9.SetText(kLoadedPrefix + chosen.title);
}

void ConverterWindow::ConvertNow() {
  Window& w = *window_;
  if (w.Text1.Text().empty()) return Browse();
  if (w.Text2.Text().empty()) return;
  w.Command1.SetEnabled(false);
  w.Command2.SetEnabled(false);
  w.Command3.SetVisible(true);
  w.Command3.SetEnabled(true);
  ApplyConverterPreset(w.Combo[0].Text());
}

void ConverterWindow::Cancel() {
  Window& w = *window_;
  w.converterProcess->CancelConvert();
  w.Command3.SetEnabled(false);
}

void ConverterWindow::EnableCustomFormat() {
  Window& w = *window_;
  const bool custom = w.Combo[0].Text() == kCustomFormat;
  for (std::size_t box : {8u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) w.Combo[box].SetEnabled(custom);
  w.Check1.SetEnabled(custom);
  w.Check2.SetEnabled(custom);
  for (int option = 0; option < w.Options.Count(); ++option) EnableWindow(w.Options.OptionHwnd(option), custom);
}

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
    custom.sameQuality = w.Check1.Checked();
    custom.deInterlace = w.Check2.Checked();
    extension = ApplyCustomFormat(custom, converter);
  } else if (const TargetPreset* preset = FindTargetPreset(target)) {
    extension = ApplyTargetPreset(*preset, converter);
  } else {
    const std::wstring text = kNotSupportedPrefix + target + kNotSupportedSuffix;
    MessageBoxW(w.form.hwnd(), text.c_str(), kNotSupportedTitle, MB_OK | MB_ICONEXCLAMATION);
    if (!Loaded()) return;
    w.Command1.SetEnabled(true);
    w.Command2.SetEnabled(true);
    w.Command3.SetEnabled(true);
    w.Command3.SetVisible(false);
    return;
  }
  converter.SetSourceFile(w.Text1.Text());
  converter.SetDestFile(ConverterDestination(w.Text2.Text(), w.fileTitle, extension));
  converter.ConvertMedia(true);
}

void ConverterWindow::BackToIdle() {
  Window& w = *window_;
  w.Timer1.SetEnabled(false);
  w.Command1.SetEnabled(true);
  w.Command2.SetEnabled(true);
  w.Command3.SetEnabled(true);
  w.Command3.SetVisible(false);
  w.ProgressStep = 0;
}

}  // namespace media
