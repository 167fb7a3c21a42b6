// The bot tab's canned texts: their pages, the quick texts, the room view's two layouts and the reading
// panel's category and clear-text buttons.
#include "bot/BotPanel.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"
#include "ui/NumberArrows.h"

namespace bot {

namespace {

using tovimo::ui::Rect;

// StyleReply accepts exactly the sizes these limits produce, 8, 10 and 12, so a change here needs
// one there too.
constexpr int kSizeStep = 2, kSmallestSize = 8, kLargestSize = 12;
// A COLORREF holds blue in its high byte, so this is pure blue, not red.
constexpr COLORREF kQuickTextColour = 0xFF0000;
// A selection length in characters; anything past the first 150 would keep the box's own colour.
constexpr int kQuickTextColouredLength = 150;

}  // namespace

// Builds the four pages in the order they are added, then the hidden boxes in which texts are
// composed. The page size is read again after each AddPage, since the controls are placed relative
// to that page's right and bottom edges.
void BotPanel::CreateCannedTextPages(HWND p, const Rect& bounds) {
  CannedTextPages.Create({p, bounds});
  auto size = [](tovimo::ui::Form& page) { return page.ClientSize(); };

  tovimo::ui::Form& welcome = CannedTextPages.AddPage(kWelcomePage);
  SIZE s = size(welcome);
  greetings.Create(welcome.hwnd(), s.cx, s.cy);

  tovimo::ui::Form& announcements = CannedTextPages.AddPage(kAnnouncementsPage);
  s = size(announcements);
  savedTexts.Create(announcements.hwnd(), s.cx, s.cy);
  savedTexts.botButtonClick = [this](int index) { BotButtonClick(index); };

  tovimo::ui::Form& others = CannedTextPages.AddPage(kOthersRepliesPage);
  s = size(others);
  HWND o = others.hwnd();
  const int right = s.cx - 8;
  OthersAutoReplyEnabled.Create({o, {right - 220, 4, 220, 24}, kOthersAutoReplyText});
  OthersReplies.Create(o, {8, 30, s.cx - 16, s.cy - 30 - 40}, kOthersRepliesFrame);
  // The bottom row is laid out from the right edge leftwards, so each x is right minus a running
  // distance. Bold takes 36 pixels, and italic starts at 76, which is 36 more plus a gap of 4.
  // Widening one control means moving those to its left.
  const int y = s.cy - 34;
  ReplyBold.Create({o, {right - 36, y, 36, 24}, kBoldText, 1});
  ReplyItalic.Create({o, {right - 76, y, 36, 24}, kReplyItalicText});
  ReplyUnderline.Create({o, {right - 116, y, 36, 24}, kUnderlineText});
  ReplyGradient.Create({o, {right - 186, y, 64, 24}, kReplyGradientText});
  ReplyFontSize.Create({o, {right - 250, y, 56, 24}, kDefaultReplyFontSize, false, true});
  tovimo::ui::AttachNumberArrows(ReplyFontSize.hwnd(), {kSmallestSize, kLargestSize, kSizeStep});
  // Colours are decimal COLORREF values: 16711680 is 0xFF0000, blue, and 16711935 is 0xFF00FF,
  // magenta. The 255 on the own replies page is red.
  OthersReplyColour.Create({o, {right - 290, y, 28, 24}, 16711680});
  OthersReplyNickColour.Create({o, {right - 326, y, 28, 24}, 16711935});

  tovimo::ui::Form& own = CannedTextPages.AddPage(kOwnRepliesPage);
  s = size(own);
  HWND w = own.hwnd();
  OwnAutoReplyEnabled.Create({w, {s.cx - 8 - 240, 4, 240, 24}, kOwnAutoReplyText});
  OwnReplies.Create(w, {8, 30, s.cx - 16, s.cy - 30 - 40}, kOwnRepliesFrame);
  OwnReplyColour.Create({w, {s.cx - 8 - 28, s.cy - 34, 28, 24}, 255});

  CannedTextPages.SetSelectedIndex(0);
  // These boxes are never shown; PostWelcome, the reply functions and the quick texts use them to
  // turn plain text into RTF. They are children of the panel's window rather than of a page.
  for (tovimo::ui::RichTextBox* box : {&WelcomeNickBuffer, &ReplyBuffer, &QuickTextBuffer})
    box->Create({.parent = p, .bounds = {0, 0, 400, 60}, .visible = false});
}

// Under the room log: the room view's switch, the quick texts and the clear text.
void BotPanel::CreateQuickButtons(HWND p) {
  BotButtons[kToggleRoomViewButton].Create(
      {p, {kRoomLogBounds.x + kRoomLogBounds.width + 4, kRoomLogBounds.y, 24, 24}, kToggleRoomViewPicture});
  BotButtons[kToggleRoomViewButton].onClick = [this] { BotButtonClick(kToggleRoomViewButton); };
  struct Quick {
    tovimo::ui::Button* button;
    const wchar_t* caption;
    void (BotPanel::*send)();
  };
  // Ties each button to its caption and to the member function its click runs. The order decides
  // the position, so moving an entry moves its button.
  const Quick quick[] = {{&SalaamButton, kSalaamCaption, &BotPanel::SendSalaam},
                         {&SalaamReplyButton, kSalaamReplyCaption, &BotPanel::SendSalaamReply},
                         {&FarewellButton, kFarewellCaption, &BotPanel::SendFarewell},
                         {&SendClearTextButton, kClearTextCaption, &BotPanel::SendClearText}};
  // Two to a row under the room log.
  for (size_t i = 0; i < std::size(quick); ++i) {
    // Entries 0 to 3 land at (8, 306), (180, 306), (8, 336) and (180, 336). A fifth entry would
    // fall on the third one's place.
    const int x = i % 2 == 0 ? 8 : 180, y = i < 2 ? 306 : 336;
    quick[i].button->Create({p, {x, y, 166, 26}, quick[i].caption});
    // The member pointer is copied into the handler, because the quick array is gone once this
    // function returns while the handler runs on later clicks.
    quick[i].button->onClick = [this, send = quick[i].send] { (this->*send)(); };
  }
}

// Both loads use the same recordset, and the second closes what the first opened. That works
// because the rows are copied into vectors before the lists show them.
void BotPanel::ReloadReplyPairs() {
  if (!context_) return;
  std::vector<ReplyPairRow> others, own;
  LoadReplyPairs(ReplyTable::Others, context_->connection, context_->recordset, others);
  LoadReplyPairs(ReplyTable::Own, context_->connection, context_->recordset, own);
  OthersReplies.Show(others);
  OwnReplies.Show(own);
}

void BotPanel::ReloadSavedCategories() {
  // Taken before the reload, which refills the chooser, so that a name still being typed survives
  // it.
  const std::wstring typed = savedTexts.SavedCategoryChooser.Text();
  savedTexts.ReloadSavedCategories();
  // Shown as typed, not chosen: setting the chooser's text would choose a category of that name.
  if (!typed.empty()) SetWindowTextW(savedTexts.SavedCategoryChooser.hwnd(), typed.c_str());
}

// Selects the first category only when nothing would be lost by it: the chooser has entries but no
// selection or typed text, and the editor is empty. One unsaved word in the editor is enough to
// leave everything as it is.
void BotPanel::ChooseFirstSavedCategory() {
  tovimo::ui::ComboBox& chooser = savedTexts.SavedCategoryChooser;
  if (chooser.Count() > 0 && chooser.SelectedIndex() < 0 && chooser.Text().empty() && SavedTextBox.Text().empty())
    chooser.SetSelectedIndex(0);
}

void BotPanel::AlignSavedTextRight() { SavedTextBox.SetSelAlignment(tovimo::ui::RichTextBox::Align::Right); }

// Fills in the reply size only when the field is empty, so a size already there is kept.
void BotPanel::FillDefaults() {
  if (ReplyFontSize.Text().empty()) ReplyFontSize.SetText(kDefaultReplyFontSize);
}

// Maps button numbers to actions on the saved texts. The numbers are fixed by the callers, and one
// without a case here does nothing.
void BotPanel::CannedTextCommand(int index) {
  switch (index) {
    case 0: savedTexts.AddSavedCategory(); break;
    case 1: savedTexts.DeleteSavedCategory(); break;
    case 12: savedTexts.RenameSavedCategory(); break;
    case 18: SendClearText(); break;
    default: break;
  }
}

void BotPanel::SendClearText() {
  // The clear text is fetched through the context's callback at the moment of sending; without a
  // context or callback nothing is posted.
  if (context_ && context_->clearTextRtf) Post(context_->clearTextRtf());
}

void BotPanel::SendSavedText() { Post(SavedTextBox.Rtf()); }

namespace {

// Only fills and colours the buffer; the caller does the posting. The text must be set first,
// since the selection and its colour apply to what the box then holds.
void SendQuickText(tovimo::ui::RichTextBox& buffer, const wchar_t* text) {
  buffer.SetText(text);
  buffer.SetSelStart(0);
  buffer.SetSelLength(kQuickTextColouredLength);
  buffer.SetSelColor(kQuickTextColour);
}

}  // namespace

void BotPanel::SendSalaam() {
  // Checked before composing, as Post itself tests only the context and not whether a room is
  // attached. The other two quick texts follow the same steps.
  if (!context_ || !room().RoomAttached) return;
  SendQuickText(QuickTextBuffer, kSalaamText);
  Post(QuickTextBuffer.Rtf());
}

void BotPanel::SendSalaamReply() {
  if (!context_ || !room().RoomAttached) return;
  SendQuickText(QuickTextBuffer, kSalaamReplyText);
  Post(QuickTextBuffer.Rtf());
}

void BotPanel::SendFarewell() {
  if (!context_ || !room().RoomAttached) return;
  SendQuickText(QuickTextBuffer, kFarewellText);
  Post(QuickTextBuffer.Rtf());
}

// The room log takes the lists' place, and the free composer shows; the same click brings both back.
void BotPanel::ToggleRoomView() {
  RECT r;
  GetWindowRect(RoomLog.hwnd(), &r);
  // The present layout is read from the log's actual width, so no separate flag can fall out of
  // step. Below the large width the click enlarges; at that width it restores. Only the width is
  // used, so the rectangle being in screen coordinates does not matter.
  const bool enlarge = r.right - r.left < kLargeRoomLogBounds.width;
  const Rect& log = enlarge ? kLargeRoomLogBounds : kRoomLogBounds;
  const int show = enlarge ? SW_HIDE : SW_SHOW;
  // One index walks both arrays, so slots_ needs at least as many entries as listFrames_.
  for (size_t i = 0; i < listFrames_.size(); ++i) {
    ShowWindow(listFrames_[i].hwnd(), show);
    ShowWindow(slots_[i].list->hwnd(), show);
    ShowWindow(slots_[i].box->hwnd(), show);
  }
  for (int i = 0; i < BotListButtons.Count(); ++i) ShowWindow(BotListButtons[i].hwnd(), show);
  ShowWindow(ForbiddenWordsViewButton.hwnd(), show);
  // With no flags set, this call moves, resizes and raises the log together; HWND_TOP puts it
  // above its sibling windows.
  SetWindowPos(RoomLog.hwnd(), HWND_TOP, log.x, log.y, log.width, log.height, 0);
  composer.Show(enlarge);
}

}  // namespace bot
