/*
 * Keeps an RTF template in a window's rich text box between a load from the settings store and a
 * write back on unload. Reading the template goes through Controls and Load, so the controls exist
 * before they are used. The close handler cancels the form's own close and leaves the teardown to
 * Unload, which ShowModal calls itself after a modal run.
 */
#include "bot/ClearTextTemplateWindow.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"
#include "bridge/richtext/RtfBytes.h"
#include "log/Log.h"
#include "settings/SettingsSection.h"
#include "ui/ScreenUnits.h"

namespace bot {

namespace {

using tovimo::ui::Rect;

// A COLORREF has blue in its high byte and red in its low one, so the second colour is red.
constexpr COLORREF kBlue = 0xFF0000, kSwatchDesignColour = 0x0000FF;
constexpr int kDefaultColouredLength = 600;

// A twip is 1/1440 inch: at 96 dots per inch 15 twips make a pixel, so a width of 7455 becomes
// 497.
int X(int twips) { return tovimo::ui::TwipsToPixelsX(twips); }
int Y(int twips) { return tovimo::ui::TwipsToPixelsY(twips); }
Rect Twips(int left, int top, int width, int height) { return {X(left), Y(top), X(width), Y(height)}; }

}  // namespace

ClearTextTemplateWindow::ClearTextTemplateWindow(settings::SettingsStore& store, HWND owner, std::function<std::wstring()> roomTitle)
    : SecondaryWindow(owner), store_(store), roomTitle_(std::move(roomTitle)) {}

ClearTextTemplateWindow::~ClearTextTemplateWindow() = default;

ClearTextTemplateWindow::Window& ClearTextTemplateWindow::Controls() {
  Load();
  return *window_;
}

std::string ClearTextTemplateWindow::TemplateRtf() { return Controls().ClearTextTemplate.Rtf(); }

void ClearTextTemplateWindow::Load() {
  // On false neither Build nor Fill runs, so the box keeps its contents.
  if (!MakeControls()) return;
  Build();
  Fill();
}

void ClearTextTemplateWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  args.caption = kClearTextCaption;
  args.bounds = Twips(3630, 2625, 7455, 6105);
  args.rightToLeft = true;
  args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  args.exStyle = WS_EX_DLGMODALFRAME;
  // The client area is the design's; the frame comes on top of it.
  args.clientSize = true;
  args.owner = owner_;
  w.form.Create(args);
  HWND p = w.form.hwnd();
  w.ClearTextTemplate.Create({.parent = p, .bounds = Twips(0, 360, 7455, 5415), .rightToLeft = true});
  w.ClearTextBold.Create({.parent = p, .bounds = Twips(6600, 0, 375, 375), .text = kBoldText, .style = BS_PUSHLIKE});
  w.ClearTextColour.Create({p, Twips(7080, 0, 375, 375), kSwatchDesignColour});
  w.CloseButton.Create({p, Twips(2640, 5760, 1815, 375), kCloseCaption});
  w.ClearTextBold.onClick = [this] { ToggleClearTextBold(); };
  w.ClearTextColour.onColorChanged = [this] { ChooseClearTextColour(); };
  w.CloseButton.onClick = [this] { window_->form.Close(); };
  // Closing stores the template; the window goes once its handlers have returned.
  w.form.onClose = [this](bool& cancel) {
    cancel = true;
    closing_ = true;
    // During a modal run ShowModal unloads after RunModal returns; unloading here too would take
    // the controls away inside that run.
    if (!modal_) Unload();
  };
}

// The stored template, or when it holds no text the default filler, all blue.
void ClearTextTemplateWindow::Fill() {
  auto& box = window_->ClearTextTemplate;
  try {
    box.SetRtf(bridge::WideAsRtfBytes(settings::SettingsSection(store_, kClearTextSection).Read(kClearTextKey)));
  } catch (...) {
    tovimo::log::CaughtFailure("loading the clear-text template");  // the default filler takes its place
  }
  // The test is on the plain text, so a stored RTF that holds only formatting also gets the
  // filler.
  if (!box.Text().empty()) return;
  const std::wstring title = roomTitle_ ? roomTitle_() : std::wstring();
  std::wstring text = kClearTextDefault;
  // The search goes on behind the inserted title, so a title that contains the mark itself is not
  // expanded again and the loop ends.
  for (size_t at = text.find(kRoomTitleMark); at != std::wstring::npos; at = text.find(kRoomTitleMark, at + title.size()))
    text.replace(at, 1, title);
  box.SetText(RemoveEvery(text, kVoiceRoomMark));
  box.SetSelStart(0);
  // The colour applies to the selection, so the length has to be set before SetSelColor.
  box.SetSelLength(kDefaultColouredLength);
  box.SetSelColor(kBlue);
  box.SetSelStart(0);
}

void ClearTextTemplateWindow::Unload() {
  if (!window_) return;
  try {
    // The RTF is read from the live box, so this must come before DropControls.
    settings::SettingsSection(store_, kClearTextSection)
        .Write(kClearTextKey, bridge::RtfBytesAsWide(window_->ClearTextTemplate.Rtf()));
  } catch (...) {
    tovimo::log::CaughtFailure("storing the clear-text template");  // the window still closes
  }
  DropControls();
}

HWND ClearTextTemplateWindow::ShowModal() {
  Load();
  modal_ = true;
  RunModal();
  modal_ = false;
  Unload();
  // Reads back what Unload has just stored into new controls; the handle returned is that of the
  // new window, not of the one the user closed.
  Load();
  return window_->form.hwnd();
}

void ClearTextTemplateWindow::ToggleClearTextBold() {
  auto& box = window_->ClearTextTemplate;
  box.SetSelStart(0);
  // The whole text is selected first, so bold applies to all of it, whatever the user had
  // selected.
  box.SetSelLength(static_cast<int>(box.Text().size()));
  box.SetSelBold(window_->ClearTextBold.Checked());
}

void ClearTextTemplateWindow::ChooseClearTextColour() {
  auto& box = window_->ClearTextTemplate;
  // A selection limits the colour to itself; without one the whole text is coloured.
  if (box.SelLength() == 0) {
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  }
  box.SetSelColor(window_->ClearTextColour.Color());
}

}  // namespace bot
