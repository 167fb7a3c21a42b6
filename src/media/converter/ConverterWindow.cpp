/*
 * Runs the converter window from loading to unloading. Load builds and wires the controls, ties
 * the conversion engine's callbacks to the status line, fills the lists and then restores the
 * stored choices. Unload works the other way: it ends the engine, writes the choices back and
 * hides the form, whose controls stay until DropControls. RestoreSettings and StoreSettings share
 * one numbering, so a change in one needs the same change in the other.
 */
#include "media/converter/ConverterWindow.h"

#include "media/converter/ConverterLists.h"
#include "media/converter/ConverterPresets.h"
#include "media/converter/ConverterSettings.h"
#include "media/converter/ConverterTexts.h"
#include "ui/SetTopMost.h"

namespace media {
namespace {

void Fill(tovimo::ui::ComboBox& box, std::span<const wchar_t* const> entries) {
  for (const wchar_t* entry : entries) box.AddItem(entry);
}

}  // namespace

ConverterWindow::ConverterWindow(settings::SettingsStore& store, std::wstring programFolder, HWND owner)
    : SecondaryWindow(owner), store_(store), programFolder_(std::move(programFolder)) {}

ConverterWindow::~ConverterWindow() {
  if (Loaded()) Unload();
}

void ConverterWindow::ShowConverter() {
  Load();
  if (!window_) return;
  RunModal();
  // Still loaded here only if the modal loop ended without the form's close handler having run
  // Unload.
  if (Loaded()) Unload();
  DropControls();
}

void ConverterWindow::Load() {
  if (Loaded()) return;
  DropControls();  // a closing one not yet dropped goes first
  MakeControls();
  Build();
  WireHandlers();
  Window& w = *window_;
  tovimo::ui::SetTopMost(w.form.hwnd(), true);
  w.converterProcess = std::make_unique<ConverterProcess>(w.PollingTimer, programFolder_);
  w.converterProcess->Converting = [this] { window_->StatusLabel.SetText(NextProgressText(window_->ProgressStep)); };
  w.converterProcess->Complete = [this](const ConversionResult& result) {
    window_->StatusLabel.SetText(CompletionText(result));
    BackToIdle();
  };
  w.converterProcess->ErrorEvent = [this](std::wstring& ErrorMessage) {
    window_->StatusLabel.SetText(ErrorMessage);
    BackToIdle();
  };
  w.ProgressStep = 0;
  // Filled before RestoreSettings, which finds the stored target by searching the items of
  // Combo[0].
  FillConverterLists();
  w.OutputFolderBox.SetText(programFolder_ + kConverterOutputSubfolder);
  // One level only; a folder that cannot be made is the converter's to report.
  CreateDirectoryW(w.OutputFolderBox.Text().c_str(), nullptr);
  RestoreSettings();
  if (w.Combo[8].Text().empty()) w.Combo[8].SetText(L".avi");
  // Set once at once, then again on each 500 ms tick, so the custom controls follow the target
  // list without a change handler of its own.
  EnableCustomFormat();
  w.CustomFormatTimer.SetInterval(500);
  w.CustomFormatTimer.SetEnabled(true);
}

void ConverterWindow::Close() {
  if (Loaded()) window_->form.Close();
}

void ConverterWindow::Unload() {
  Window& w = *window_;
  // Set first: Loaded() is false from here on, so a second close does not run Unload again.
  closing_ = true;
  // The converter's child is ended with it: nobody would drain its output any more.
  w.converterProcess.reset();
  w.CustomFormatTimer.SetEnabled(false);
  // Reads the texts and states from the controls, so it has to run before DropControls.
  StoreSettings();
  w.form.Hide();
}

void ConverterWindow::FillConverterLists() {
  Window& w = *window_;
  for (const std::wstring& target : TargetNames()) w.Combo[0].AddItem(target);
  Fill(w.Combo[1], VideoCodecEntries());
  Fill(w.Combo[3], AudioCodecEntries());
  Fill(w.Combo[2], VideoBitrateEntries());
  Fill(w.Combo[6], FrameRateEntries());
  Fill(w.Combo[7], FrameSizeEntries());
  Fill(w.Combo[4], AudioBitrateEntries());
  Fill(w.Combo[5], SampleRateEntries());
  Fill(w.Combo[8], ExtensionEntries());
}

void ConverterWindow::RestoreSettings() {
  Window& w = *window_;
  for (int number : kConverterSettingReadOrder) {
    const std::wstring text = ReadConverterSetting(store_, number);
    if (number == 1) {
      // Op1 counts only if it equals a list entry exactly, letter case included. Without a match
      // the index stays -1; among equal entries the last one wins.
      int index = -1;
      for (int i = 0; i < w.Combo[0].Count(); ++i)
        if (w.Combo[0].Item(i) == text) index = i;
      w.Combo[0].SetSelectedIndex(index);
    } else if (number <= 8) {
      w.Combo[static_cast<std::size_t>(number - 1)].SetText(text);
    } else if (number <= 10) {
      if (const auto ticked = CheckSettingValue(text))
        (number == 9 ? w.SameQualityBox : w.DeInterlaceBox).SetChecked(*ticked);
    } else if (number <= 12) {
      if (const auto on = OptionSettingValue(text)) w.Options.SetValue(number - 11, *on);
    } else {
      w.Combo[8].SetText(text);
    }
  }
}

void ConverterWindow::StoreSettings() {
  Window& w = *window_;
  for (int number = 1; number <= kConverterSettingCount; ++number) {
    std::wstring text;
    // Op1 to Op8 sit one below their number, so Op3 is Combo[2]; the ninth list, Combo[8], is
    // stored as Op13 because Op9 to Op12 hold the check boxes and options.
    if (number <= 8) text = w.Combo[static_cast<std::size_t>(number - 1)].Text();
    else if (number <= 10) text = CheckSettingText((number == 9 ? w.SameQualityBox : w.DeInterlaceBox).Checked());
    else if (number <= 12) text = OptionSettingText(w.Options.Value(number - 11));
    else text = w.Combo[8].Text();
    WriteConverterSetting(store_, number, text);
  }
}

}  // namespace media
