/*
 * Edits the post style presets in a modal window. Showing it loads the values, builds and wires
 * the controls and restores the values into them; closing writes the controls back to the store,
 * after which the controls are dropped. Values answers at any time: from the controls while they
 * exist, otherwise from a cached copy of the stored values. Controls are addressed by their
 * numbers, one above their array index.
 */
#include "posting/styles/PostStylesWindow.h"

#include "posting/styles/PostStyleTexts.h"
#include "posting/styles/ToolTips.h"
#include "posting/styles/WhiteBackground.h"

namespace posting {
namespace {

using tovimo::ui::Rect;

constexpr int kWidth = 440;
constexpr int kHeight = 470;
// The sizes run 8, 10, 12: one arrow click moves to the next.
constexpr int kSizeArrowStep = 2;

// Which preview label each verse preset's toggles and size box drive: {label, bold, italic, underline, spin},
// by control numbers.
struct PreviewLink {
  // These numbers must agree with the verseFrames rows in Build, or a toggle would restyle another
  // frame's preview. The first row links Label1 to Check1, Check3, Check2 and xpSpin4.
  int label, bold, italic, underline, spin;
};
constexpr PreviewLink kPreviewLinks[] = {{1, 1, 3, 2, 4}, {2, 4, 6, 5, 2}, {3, 8, 7, 9, 1}};

// The values as the window's controls keep them: a swatch keeps its colour normalized, the rest as given.
PostStyleValues AsControlsKeep(PostStyleValues values) {
  // Normalizing here makes Values return the same colours before the window is loaded as its
  // swatches would return afterwards.
  for (std::int32_t& colour : values.swatches) colour = tovimo::ui::ColorSwatch::Normalized(colour);
  return values;
}

// Writes the window text directly instead of setting a number, and leaves a box that already shows
// the text untouched.
void SetSizeText(tovimo::ui::SpinBox& spin, const std::wstring& text) {
  // The stored text goes in as it is, even one outside the arrows' range.
  if (spin.Text() != text) SetWindowTextW(spin.hwnd(), text.c_str());
}

}  // namespace

PostStylesWindow::PostStylesWindow(settings::SettingsStore& store, HWND owner) : SecondaryWindow(owner), store_(store) {}

PostStylesWindow::~PostStylesWindow() = default;

PostStyleValues PostStylesWindow::Values() {
  if (!window_) {
    // The store is read once and the copy reused, so a later change in the store is not seen until
    // Load clears the copy.
    if (!unloadedValues_) unloadedValues_ = AsControlsKeep(LoadPostStyleValues(store_));
    return *unloadedValues_;
  }
  PostStyleValues values;
  Window& w = *window_;
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) values.sizeBoxes[i] = w.SizeBoxes[i].Text();
  for (std::size_t i = 0; i < kSwatchCount; ++i) values.swatches[i] = w.Swatches[i].Color();
  for (std::size_t i = 0; i < kToggleCount; ++i) values.toggles[i] = w.Toggles[i].Checked();
  for (std::size_t i = 0; i < kPreviewCount; ++i)
    values.previewColours[i] = static_cast<std::int32_t>(w.Previews[i].TextColour());
  return values;
}

void PostStylesWindow::ShowPostStyles() {
  Load();
  RunModal();
  // The next read takes the stored values again.
  DropControls();
}

void PostStylesWindow::Load() {
  if (Loaded()) return;
  // Must come before MakeControls: once window_ exists, Values reads the controls, which do not
  // hold the stored values yet.
  const PostStyleValues values = Values();
  MakeControls();
  Build();
  // Wired before Restore so that any change the toggles and size boxes report while being filled
  // reaches the preview labels.
  WireHandlers();
  Restore(values);
  unloadedValues_.reset();
  // The preview labels follow a swatch only when the user picks its colour, so this is wired after restoring.
  for (const PreviewLink& link : kPreviewLinks) {
    // The label number also serves as the swatch number, because Picture1 to Picture3 belong to
    // Label1 to Label3. Preview colours are stored separately and may differ from the swatch: by
    // default the first swatch is 0x82F9C9 and its preview 0x00FF00.
    auto& swatch = window_->Swatches[static_cast<std::size_t>(link.label - 1)];
    auto& label = window_->Previews[static_cast<std::size_t>(link.label - 1)];
    swatch.onColorChanged = [&swatch, &label] { label.SetTextColour(swatch.Shown()); };
  }
}

void PostStylesWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  args.caption = kPostStylesCaption;
  args.bounds = {CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight};
  args.rightToLeft = true;
  args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  args.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;
  w.form.Create(args);
  // For a top-level window this index sets the owner, not a parent, which keeps the presets above
  // the owner's window.
  if (owner_) SetWindowLongPtrW(w.form.hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
  // Control colour requests are offered to AnswerWhiteBackground first; what remains is the erase,
  // filled white within the clip box only. A result of 1 tells Windows the background is done.
  w.form.onMessage = [](UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (AnswerWhiteBackground(msg, wParam, lParam, result)) return true;
    if (msg != WM_ERASEBKGND) return false;
    RECT r;
    GetClipBox(reinterpret_cast<HDC>(wParam), &r);
    FillRect(reinterpret_cast<HDC>(wParam), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    result = 1;
    return true;
  };
  // Storing comes first, while Values can still read the controls. The close is then cancelled and
  // the form only hidden, leaving the controls to ShowPostStyles, which drops them after RunModal
  // returns.
  w.form.onClose = [this](bool& cancel) {
    Store();
    cancel = true;
    closing_ = true;
    window_->form.Hide();
  };

  const HWND form = w.form.hwnd();
  // Returns the frame's handle so that it can be the parent of controls or of further frames;
  // bounds inside it are relative to it.
  auto frame = [&](std::size_t index, HWND parent, Rect bounds, const wchar_t* caption) {
    w.frames[index].Create({parent, bounds, caption});
    PaintChildrenWhite(w.frames[index].hwnd());
    return w.frames[index].hwnd();
  };
  auto swatch = [&](int number, HWND parent, Rect bounds) {
    w.Swatches[static_cast<std::size_t>(number - 1)].Create({parent, bounds, 0});
  };
  auto spin = [&](int number, HWND parent, Rect bounds, bool typing) {
    auto& box = w.SizeBoxes[static_cast<std::size_t>(number - 1)];
    // The range is 8 to 12. Without typing the box is read-only and changes by its arrows; the
    // Bible boxes pass true and also accept typed text.
    box.Create({parent, bounds, 8, 12, 10, static_cast<DWORD>(typing ? 0 : ES_READONLY), kSizeArrowStep});
  };
  // Created before any frame is filled, because the toggles register their tips with it.
  w.tips = CreateToolTips(form);
  auto toggles = [&](int bold, int italic, int underline, HWND parent, int x, int y, const wchar_t* italicCaption,
                     const wchar_t* underlineCaption, bool withTips) {
    const struct {
      int number;
      const wchar_t* caption;
      const wchar_t* tip;
    } boxes[] = {{bold, kBoldCaption, kBoldTip}, {italic, italicCaption, kItalicTip},
                 {underline, underlineCaption, kUnderlineTip}};
    // The boxes stand 28 apart in the order bold, italic, underline, although their control
    // numbers run 1, 3, 2 in the first frame.
    for (int i = 0; i < 3; ++i) {
      auto& box = w.Toggles[static_cast<std::size_t>(boxes[i].number - 1)];
      box.Create({parent, {x + i * 28, y, 26, 24}, boxes[i].caption, BS_PUSHLIKE});
      if (withTips) AddToolTip(w.tips, box.hwnd(), boxes[i].tip);
    }
  };
  auto preview = [&](int number, HWND parent, Rect bounds, const wchar_t* caption) {
    PreviewLabel& label = w.Previews[static_cast<std::size_t>(number - 1)];
    label.Create({parent, bounds, caption, tovimo::ui::Label::Align::Center});
    label.Refresh();
  };

  // The three verse presets: swatch, size, B I U and the preview.
  const struct {
    const wchar_t* caption;
    int picture, spin, bold, italic, underline, label;
    const wchar_t* previewCaption;
  } verseFrames[] = {{kSuraFrameCaption, 1, 4, 1, 3, 2, 1, kSuraPreviewCaption},
                     {kVerseNumberFrameCaption, 2, 2, 4, 6, 5, 2, kVerseNumberPreviewCaption},
                     {kVerseTextFrameCaption, 3, 1, 8, 7, 9, 3, kVerseTextPreviewCaption}};
  // Frames 62 high at a pitch of 68 start at 8, 76 and 144, so the tafsir frame follows at 212 and
  // the Bible frame at 280.
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& f = verseFrames[i];
    HWND box = frame(i, form, {8, 8 + static_cast<int>(i) * 68, kWidth - 30, 62}, f.caption);
    swatch(f.picture, box, {10, 24, 28, 24});
    spin(f.spin, box, {44, 24, 50, 24}, false);
    toggles(f.bold, f.italic, f.underline, box, 100, 24, kItalicCaption, kUnderlineCaption, true);
    preview(f.label, box, {190, 16, kWidth - 230, 40}, f.previewCaption);
  }

  // Two swatches, for title and reference, share one size box and one set of toggles, as
  // TafsirStyle expects; this preset has no preview.
  HWND tafsir = frame(3, form, {8, 212, kWidth - 30, 62}, kTafsirFrameCaption);
  swatch(4, tafsir, {10, 24, 28, 24});
  swatch(5, tafsir, {44, 24, 28, 24});
  spin(3, tafsir, {78, 24, 50, 24}, false);
  toggles(10, 12, 11, tafsir, 134, 24, kItalicCaption, kUnderlineCaption, false);

  // Three inner frames stand side by side with gaps of 6: 8 + 120 + 6 = 134 and 134 + 130 + 6 =
  // 270. BibleVerseStyle takes its size from box 5 in the first and its toggles from the second.
  HWND bible = frame(4, form, {8, 280, kWidth - 30, 140}, kBibleFrameCaption);
  HWND translation = frame(5, bible, {8, 20, 120, 110}, kBibleTranslationFrameCaption);
  swatch(6, translation, {10, 24, 28, 24});
  spin(5, translation, {10, 60, 50, 24}, true);
  HWND reference = frame(6, bible, {134, 20, 130, 110}, kBibleReferenceFrameCaption);
  swatch(7, reference, {10, 24, 28, 24});
  spin(6, reference, {44, 24, 50, 24}, true);
  toggles(13, 15, 14, reference, 10, 60, kBibleItalicCaption, kBibleUnderlineCaption, false);
  HWND text = frame(7, bible, {270, 20, 120, 110}, kBibleTextFrameCaption);
  swatch(8, text, {10, 24, 28, 24});
  spin(7, text, {10, 60, 50, 24}, true);
  AddToolTip(w.tips, w.SizeBoxes[0].hwnd(), kSizeTip);
}

void PostStylesWindow::WireHandlers() {
  Window& w = *window_;
  // The lambdas hold references into window_, so they are valid only as long as that object and
  // its arrays stay in place.
  for (const PreviewLink& link : kPreviewLinks) {
    PreviewLabel& label = w.Previews[static_cast<std::size_t>(link.label - 1)];
    auto& bold = w.Toggles[static_cast<std::size_t>(link.bold - 1)];
    auto& italic = w.Toggles[static_cast<std::size_t>(link.italic - 1)];
    auto& underline = w.Toggles[static_cast<std::size_t>(link.underline - 1)];
    auto& spin = w.SizeBoxes[static_cast<std::size_t>(link.spin - 1)];
    bold.onClick = [&label, &bold] { label.SetBold(bold.Checked()); };
    italic.onClick = [&label, &italic] { label.SetItalic(italic.Checked()); };
    underline.onClick = [&label, &underline] { label.SetUnderline(underline.Checked()); };
    // A text other than "8", "10" or "12" leaves the preview at its last size.
    spin.onValueChanged = [&label, &spin] {
      if (const auto size = PreviewSize(spin.Text())) label.SetPointSize(*size);
    };
  }
}

void PostStylesWindow::Restore(const PostStyleValues& values) {
  Window& w = *window_;
  for (std::size_t i = 0; i < kSwatchCount; ++i) w.Swatches[i].SetColor(values.swatches[i]);
  // Previews take their own saved colours here, not those of the swatches.
  for (std::size_t i = 0; i < kPreviewCount; ++i)
    w.Previews[i].SetTextColour(static_cast<COLORREF>(values.previewColours[i]));
  for (std::size_t i = 0; i < kToggleCount; ++i) w.Toggles[i].SetChecked(values.toggles[i]);
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) SetSizeText(w.SizeBoxes[i], values.sizeBoxes[i]);
}

// Meant to run while the controls exist; without them Values would hand back the loaded copy and
// no edit would be saved.
void PostStylesWindow::Store() { StorePostStyleValues(store_, Values()); }

}  // namespace posting
