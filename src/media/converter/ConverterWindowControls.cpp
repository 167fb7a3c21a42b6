// The converter window's controls and where they sit. The source, target and folder rows keep their places
// in the window's 6435 x 3720 twips; the Video and Audio panels of "Custom Format" stand to their right, in
// a widened window, so that the user can reach them.
#include "media/converter/ConverterTexts.h"
#include "media/converter/ConverterWindow.h"
#include "ui/RightToLeft.h"
#include "ui/ScreenUnits.h"

namespace media {
namespace {

using tovimo::ui::TwipsRect;

// In twips. The left column ends at 120 + 6195 = 6315, the Video panel spans 6480 to 9540 and the
// Audio panel 9660 to 12480, which leaves a margin of 120 at the right edge.
constexpr int kClientWidth = 12600;
constexpr int kClientHeight = 3720;
constexpr int kRowHeight = 315;
constexpr int kButtonHeight = 435;

}  // namespace

// Creates the form first, then each frame before the controls inside it, since a child needs its
// parent's window handle. Controls in a frame are placed relative to that frame, not to the form.
void ConverterWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  args.caption = std::wstring(kConverterCaptionIndent, L' ') + kConverterCaptionText;
  args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  args.exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
  args.bounds = {0, 0, tovimo::ui::TwipsToPixelsX(kClientWidth), tovimo::ui::TwipsToPixelsY(kClientHeight)};
  args.clientSize = true;
  args.owner = owner_;
  // Asked once the styles, bounds and owner are filled in. The result centres the window on the
  // primary screen: a width of 850 pixels on a screen of 1920 gives x = (1920 - 850) / 2 = 535.
  const SIZE size = tovimo::ui::Form::WindowSize(args);
  args.bounds.x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  args.bounds.y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  w.form.Create(args);
  const HWND form = w.form.hwnd();

  w.StatusLabel.Create({form, TwipsRect(600, 90, 5235, 300), L"", tovimo::ui::Label::Align::Center});

  w.SourceFrame.Create({form, TwipsRect(120, 420, 6195, 780), kSourceFrameCaption, BS_RIGHT});
  w.SourceFileBox.Create(
      {w.SourceFrame.hwnd(), TwipsRect(1335, 330, 4740, kRowHeight), L"", false, true, false, false, ES_CENTER});
  w.BrowseButton.Create({w.SourceFrame.hwnd(), TwipsRect(120, 300, 1095, 375), kBrowseCaption});

  w.TargetFrame.Create({form, TwipsRect(120, 1260, 6195, 780), kTargetFrameCaption, BS_RIGHT});
  w.Combo[0].Create({w.TargetFrame.hwnd(), TwipsRect(120, 330, 5955, kRowHeight), false, false, 300});
  tovimo::ui::SetRtL(w.Combo[0].hwnd(), true);

  w.FolderFrame.Create({form, TwipsRect(120, 2100, 6195, 780), kFolderFrameCaption, BS_RIGHT});
  w.OutputFolderBox.Create(
      {w.FolderFrame.hwnd(), TwipsRect(120, 330, 5955, kRowHeight), L"", false, false, false, false, ES_CENTER});

  w.ConvertButton.Create({form, TwipsRect(4620, 3060, 1455, kButtonHeight), kConvertCaption});
  w.CancelButton.Create({form, TwipsRect(2490, 3060, 1455, kButtonHeight), kCancelCaption});
  w.ExitButton.Create({form, TwipsRect(360, 3060, 1455, kButtonHeight), kExitCaption});

  // Custom Format: a caption and a typed list per row.
  auto row = [&](std::size_t label, HWND frame, int top, const wchar_t* caption, std::size_t combo) {
    // Set 45 twips below the list's top to bring the caption level with the list's text. It ends
    // at 120 + 1050 = 1170, just short of the list at 1200.
    w.labels[label].Create({frame, TwipsRect(120, top + 45, 1050, 255), caption});
    w.Combo[combo].Create({frame, TwipsRect(1200, top, 1680, kRowHeight), true, false, 200});
  };
  w.VideoFrame.Create({form, TwipsRect(6480, 60, 3060, 3600), kVideoFrameCaption});
  const HWND video = w.VideoFrame.hwnd();
  // The first number is the label's place in the layout, the last the index in Combo. The Combo
  // index is what the settings and ApplyConverterPreset go by, so rows can be moved but not
  // renumbered alone.
  row(0, video, 300, kCodecLabel, 1);
  row(1, video, 720, kBitrateLabel, 2);
  row(2, video, 1140, kFramerateLabel, 6);
  row(3, video, 1560, kSizeLabel, 7);
  row(4, video, 1980, kExtensionLabel, 8);
  w.SameQualityBox.Create({video, TwipsRect(120, 2520, 2700, 300), kSameQualityCaption});
  w.DeInterlaceBox.Create({video, TwipsRect(120, 2940, 2700, 300), kDeInterlaceCaption});

  w.AudioFrame.Create({form, TwipsRect(9660, 60, 2820, 3600), kAudioFrameCaption});
  const HWND audio = w.AudioFrame.hwnd();
  row(5, audio, 300, kCodecLabel, 3);
  row(6, audio, 720, kBitrateLabel, 4);
  row(7, audio, 1140, kSamplesLabel, 5);
  w.labels[8].Create({audio, TwipsRect(120, 1620, 2500, 255), kChannelsLabel});
  // The order of the two Add calls fixes the indexes: Mono is 0 and Stereo 1, as Op11 and Op12 and
  // the custom format expect.
  w.Options.Add({audio, TwipsRect(240, 1980, 2400, 300), kMonoCaption});
  w.Options.Add({audio, TwipsRect(240, 2400, 2400, 300), kStereoCaption});
  // The choice of first use; RestoreSettings changes it only where the stored text is a valid
  // option state.
  w.Options.SetValue(1, true);
}

// Needs the controls from Build. PollingTimer gets no handler here, because Load hands it to the
// ConverterProcess.
void ConverterWindow::WireHandlers() {
  Window& w = *window_;
  w.BrowseButton.onClick = [this] { Browse(); };
  w.ConvertButton.onClick = [this] { ConvertNow(); };
  w.CancelButton.onClick = [this] { Cancel(); };
  // Goes through Close, so the button and the close box end in the same onClose handler.
  w.ExitButton.onClick = [this] { Close(); };
  w.CustomFormatTimer.onTick = [this] { EnableCustomFormat(); };
  w.form.onClose = [this](bool& cancel) {
    // Destroyed once the modal loop has ended, outside this handler.
    cancel = true;
    // Skipped when the window is already closing, since Unload has by then released the converter
    // and stored the choices.
    if (Loaded()) Unload();
  };
}

}  // namespace media
