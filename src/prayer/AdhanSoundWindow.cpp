/*
 * Builds the sound options dialog when it is first needed, fills its two path boxes from the
 * settings store and writes them back on OK or Apply. ShowModal and SoundBoxText both go through
 * Load, which does nothing while the controls exist. Closing only hides the form and sets
 * closing_; ShowModal drops the controls after RunModal returns, so no button handler destroys the
 * window it runs in.
 */
#include "prayer/AdhanSoundWindow.h"

#include <commdlg.h>

#include <utility>

#include "prayer/PrayerTexts.h"
#include "settings/SettingsSection.h"
#include "ui/FileDialog.h"

namespace prayer {
namespace {

constexpr int kWidth = 386;   // 5790 twips
constexpr int kHeight = 87;   // 1305 twips
// The options the dialog always had, without the hook and template bits that make it fail without a hook.
constexpr DWORD kDialogFlags = 999654 & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);

}  // namespace

AdhanSoundWindow::AdhanSoundWindow(settings::SettingsStore& store, HWND owner) : SecondaryWindow(owner), store_(store) {}

AdhanSoundWindow::~AdhanSoundWindow() = default;

void AdhanSoundWindow::ShowModal() {
  Load();
  if (!window_->form.Created()) return;
  RunModal();
  // Text typed but not saved is lost here; the next Load reads the store again.
  DropControls();
}

std::wstring AdhanSoundWindow::SoundBoxText() {
  Load();
  // While the dialog is open this is the text being edited, saved or not. A hidden load stays in
  // place for later reads and for the next ShowModal.
  return window_->SoundFile.Text();
}

// The controls must be loaded, since both texts come straight from the boxes.
void AdhanSoundWindow::SaveAdhanOptions() {
  settings::SettingsSection(store_, kAdhanSection).Write(kSoundKey, window_->SoundFile.Text());
  settings::SettingsSection(store_, kAdhanSection).Write(kPictureKey, window_->PictureFile.Text());
}

void AdhanSoundWindow::Unload() {
  closing_ = true;
  window_->form.Hide();
}

void AdhanSoundWindow::Load() {
  // False means the controls exist already: the boxes keep what they hold and the handlers stay
  // wired.
  if (!MakeControls()) return;
  Build();
  Window& w = *window_;
  w.SoundFile.SetText(settings::SettingsSection(store_, kAdhanSection).Read(kSoundKey));
  w.PictureFile.SetText(settings::SettingsSection(store_, kAdhanSection).Read(kPictureKey));
  w.BrowseSoundButton.onClick = [this] {
    if (auto file = ShowOpenDialog(kSoundDialogTitle, kSoundFilter)) window_->SoundFile.SetText(*file);
  };
  w.BrowsePictureButton.onClick = [this] {
    if (auto file = ShowOpenDialog(kPictureDialogTitle, kPictureFilter)) window_->PictureFile.SetText(*file);
  };
  w.OkButton.onClick = [this] {
    SaveAdhanOptions();
    Unload();
  };
  w.CancelButton.onClick = [this] { Unload(); };
  w.ApplyButton.onClick = [this] { SaveAdhanOptions(); };
  w.form.onClose = [this](bool& cancel) {
    // Cancelled so that the form is hidden as by the buttons, and its controls live until
    // ShowModal drops them.
    cancel = true;
    Unload();
  };
}

void AdhanSoundWindow::Build() {
  Window& w = *window_;
  CreateDialogForm(kAdhanSoundCaption, kWidth, kHeight);
  w.form.onMessage = [](UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg != WM_ERASEBKGND) return false;
    RECT r;
    GetClipBox(reinterpret_cast<HDC>(wParam), &r);
    FillRect(reinterpret_cast<HDC>(wParam), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Nonzero tells Windows that the background is erased, so it does not paint its own over the
    // black.
    result = 1;
    return true;
  };
  const HWND p = w.form.hwnd();
  w.SoundFrame.Create({p, {6, 2, kWidth - 12, 48}, kSoundFrameCaption});
  // The box ends at 14 + 276 = 290 and its button starts at 386 - 90 = 296, which leaves 6 pixels
  // between them.
  w.SoundFile.Create({p, {14, 20, kWidth - 110, 24}, L"", false, false, true});
  w.BrowseSoundButton.Create({p, {kWidth - 90, 20, 76, 24}, kBrowseCaption});
  w.OkButton.Create({p, {kWidth - 170, 56, 80, 26}, kOkCaption});
  w.CancelButton.Create({p, {kWidth - 256, 56, 80, 26}, kCancelCaption});
  // Below the client area: never seen.
  w.ApplyButton.Create({p, {14, kHeight + 10, 80, 26}, kApplyCaption});
  // This group starts at 87 + 40 = 127, outside the client area as well, yet its box still takes
  // part in loading and saving.
  w.PictureFrame.Create({p, {6, kHeight + 40, kWidth - 12, 48}, kPictureFrameCaption});
  w.PictureFile.Create({p, {14, kHeight + 58, kWidth - 110, 24}, L"", false, false, true});
  w.BrowsePictureButton.Create({p, {kWidth - 90, kHeight + 58, 76, 24}, kPictureBrowseCaption});
}

std::optional<std::wstring> AdhanSoundWindow::ShowOpenDialog(const wchar_t* title, const wchar_t* filter) {
  auto chosen = tovimo::ui::ShowFileDialog({.owner = window_->form.hwnd(), .filter = filter, .title = title,
                                            .flags = kDialogFlags, .name = lastFile_, .capacity = MAX_PATH});
  // Without a choice lastFile_ keeps the earlier file for the next dialog, and the caller leaves
  // its box alone.
  if (!chosen) return std::nullopt;
  lastFile_ = std::move(chosen->names);
  return lastFile_;
}

}  // namespace prayer
