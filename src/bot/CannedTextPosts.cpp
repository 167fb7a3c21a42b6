// How the bot's tick composes and posts the canned texts: each is composed in a hidden rich-text box and its
// RTF handed to PostToRoom. Nicks and titles go in as plain text through the box, never into the RTF.
#include "bot/BotPanel.h"
#include "bot/TemplateFill.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/gradient/GradientText.h"
#include "bridge/gradient/RenderTaggedText.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"

namespace bot {

namespace {

// PostOthersReply finds the nick's place by this marker in order to colour it before the nick is
// filled in.
constexpr wchar_t kNickPlaceholder[] = L"%u";

// Carries out the edits in the order given, with offset added to each position. A replacement
// shifts the text behind it: a five-letter nick put over "%u" moves the rest by 3. The positions
// must therefore be right at the moment their own edit is applied.
void ApplyEdits(tovimo::ui::RichTextBox& box, const std::vector<TextEdit>& edits, int offset = 0) {
  for (const TextEdit& edit : edits) {
    box.SetSelStart(offset + edit.position);
    box.SetSelLength(edit.length);
    box.SetSelText(edit.text);
  }
}

}  // namespace

// Returns false without a context, before room() is called. The RTF bytes are widened because
// PostToRoom takes wide text.
bool BotPanel::Post(const std::string& rtf) {
  return context_ && bridge::PostToRoom(room(), ChooserText(), bridge::RtfBytesAsWide(rtf));
}

void BotPanel::PostClearText() { SendClearText(); }

bool BotPanel::WelcomeTemplateEmpty() { return WelcomeTemplate.Text().empty(); }

std::wstring BotPanel::PostWelcome(const std::wstring& nick) {
  if (!context_ || !context_->buffers) return L"";
  auto& notice = context_->buffers->NoticeBuffer;
  // The whispered welcome is the nick followed by the template, with nothing between them.
  notice.SetRtf(WelcomeTemplate.Rtf());
  int nickLength = 0;
  if (greetings.WhisperKind()) {
    WelcomeNickBuffer.SetText(nick);
    // Measured on the box's own text, the same string inserted below, so the offset fits what is
    // really in the notice.
    nickLength = static_cast<int>(WelcomeNickBuffer.Text().size());
    notice.SetSelStart(0);
    notice.SetSelText(WelcomeNickBuffer.Text());
  }
  // Kept in a named string because the view passed on points into it. The search starts behind the
  // nick, so a nick that contains a placeholder stays as written. For the nick "Ann%u" the length
  // is 5, and an edit found at position 0 of the template is applied at position 5 of the box.
  const std::wstring text = notice.Text();
  ApplyEdits(notice, PlaceholderEdits(std::wstring_view(text).substr(nickLength), nick,
                                      RoomNameForTexts(room().RoomTitle)),
             nickLength);
  return Post(notice.Rtf()) ? notice.Text() : L"";
}

// The whole piece in one colour with the reply frame's bold, italic, underline and size.
void BotPanel::StyleReply(tovimo::ui::RichTextBox& box, std::int32_t colour) {
  bridge::SelectWholeText(box);
  box.SetSelColor(static_cast<COLORREF>(colour));
  if (ReplyBold.Value() == 1) box.SetSelBold(true);
  if (ReplyItalic.Value() == 1) box.SetSelItalic(true);
  if (ReplyUnderline.Value() == 1) box.SetSelUnderline(true);
  const std::wstring size = ReplyFontSize.Text();
  // Comparing with the three known sizes also ensures that std::stoi only sees digits; any other
  // text leaves the size unchanged.
  if (size == L"8" || size == L"10" || size == L"12") box.SetSelFontSize(std::stoi(size));
  box.SetSelStart(static_cast<int>(box.Text().size()));
}

// Composes the answer in ReplyBuffer by one of two ways. The gradient way fills in the nick first,
// then tags and renders the finished text. The plain way styles the answer in SuraPieceBuffer,
// then copies it over as RTF.
std::wstring BotPanel::PostOthersReply(size_t row, const std::wstring& sender) {
  if (!context_ || !context_->buffers) return L"";
  OthersReplies.SelectRow(static_cast<int>(row));
  const std::wstring reply = OthersReplies.Pairs().answers.at(row);
  if (ReplyGradient.Checked()) {
    const std::wstring tagged = bridge::MakeGradientText(OthersReplyNickColour.Color(), OthersReplyColour.Color(),
                                                         ReplaceNickPlaceholder(reply, sender));
    if (!bridge::RenderTaggedText(ReplyBuffer, tagged)) return L"";
  } else {
    auto& piece = context_->buffers->SuraPieceBuffer;
    piece.SetText(reply);
    if (piece.Text().empty()) return ReplyBuffer.Text();
    StyleReply(piece, OthersReplyColour.Color());
    // Must come before the edits: they replace the marker, and afterwards there would be nothing
    // for ColorWords to find.
    bridge::ColorWords(piece, kNickPlaceholder, OthersReplyNickColour.Color());
    ApplyEdits(piece, NickEdits(piece.Text(), sender));
    ReplyBuffer.SetRtf(piece.Rtf());
  }
  Post(ReplyBuffer.Rtf());
  return ReplyBuffer.Text();
}

// Posts one of the user's own answers in a single colour, without filling in a nick. The result is
// empty when the answer is empty or the post fails, and otherwise the text that was posted. The
// row must exist, since at() throws for one out of range.
std::wstring BotPanel::PostOwnReply(size_t row) {
  if (!context_ || !context_->buffers) return L"";
  OwnReplies.SelectRow(static_cast<int>(row));
  auto& piece = context_->buffers->SuraPieceBuffer;
  piece.SetText(OwnReplies.Pairs().answers.at(row));
  if (piece.Text().empty()) return L"";
  StyleReply(piece, OwnReplyColour.Color());
  ReplyBuffer.SetRtf(piece.Rtf());
  return Post(ReplyBuffer.Rtf()) ? ReplyBuffer.Text() : L"";
}

// Selecting the row shows its text in the editor; an empty text is not posted.
std::wstring BotPanel::PostSavedTextAt(int row) {
  savedTexts.SavedTextList.SetSelectedIndex(row);
  if (SavedTextBox.Text().empty()) return L"";
  return Post(SavedTextBox.Rtf()) ? SavedTextBox.Text() : L"";
}

std::optional<RunningDebate> BotPanel::ReadRunningDebate() {
  if (!context_ || !context_->runningDebate) return std::nullopt;
  return context_->runningDebate();
}

std::wstring BotPanel::PostNotice(const ColouredText& notice) {
  if (!context_ || !context_->buffers) return L"";
  auto& box = context_->buffers->NoticeBuffer;
  box.SetText(notice.text);
  bridge::SelectWholeText(box);
  // Black goes on the whole text first, so the parts outside the runs have a definite colour.
  // Where runs overlap, the later one wins.
  box.SetSelColor(0);
  for (const ColourRun& run : notice.runs) {
    box.SetSelStart(run.start);
    box.SetSelLength(run.length);
    box.SetSelColor(static_cast<COLORREF>(run.colour));
  }
  box.SetSelStart(0);
  return Post(box.Rtf()) ? box.Text() : L"";
}

// Prefers the context's clock. The fallback counts from system start, 90500 ms giving 90.5, so it
// serves for measuring intervals and not as a time of day.
double BotPanel::NowSeconds() {
  if (context_ && context_->nowSeconds) return context_->nowSeconds();
  return static_cast<double>(GetTickCount64()) / 1000.0;
}

}  // namespace bot
