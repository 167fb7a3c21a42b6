#include "hadith/posts/TimedPosts.h"

#include <richedit.h>

#include "bridge/client/PostToRoom.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"
#include "hadith/HadithTexts.h"
#include "hadith/posts/CommentaryExcerpt.h"
#include "hadith/posts/TimedPostTexts.h"
#include "log/Log.h"
#include "ui/Delay.h"

namespace hadith {
namespace {

constexpr double kPostPauseSeconds = 2;
constexpr LONG kBufferTwips = 195;  // 9.75 points

// A step whose failure stays local: the series goes on with the next one.
template <class Step>
void Skipping(Step&& step) {
  try {
    step();
  } catch (...) {
    tovimo::log::CaughtFailure("timed post");
  }
}

void Colour(tovimo::ui::RichTextBox& box, const ColourStep& step) {
  if (!step.word.empty()) {
    bridge::ColorWords(box, step.word, step.colour);
    return;
  }
  box.SetSelStart(static_cast<int>(step.start));
  int length = step.length == std::wstring::npos ? static_cast<int>(box.Text().size()) : static_cast<int>(step.length);
  box.SetSelLength(length);
  box.SetSelColor(static_cast<COLORREF>(step.colour));
}

}  // namespace

bool TimedPosts::Create(HWND mainWindow) {
  if (!HadithPostBuffer.Create({.parent = mainWindow, .bounds = {0, 0, 300, 100}, .visible = false})) return false;
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
  format.yHeight = kBufferTwips;
  format.bCharSet = ARABIC_CHARSET;
  lstrcpynW(format.szFaceName, L"Tahoma", LF_FACESIZE);
  SendMessageW(HadithPostBuffer.hwnd(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageW(HadithPostBuffer.hwnd(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  return true;
}

void TimedPosts::Post(const TimedPost& post) {
  Skipping([&] {
    HadithPostBuffer.SetText(post.text);
    for (const ColourStep& step : post.colours) Colour(HadithPostBuffer, step);
    bridge::PostToRoom(context_.room, context_.roomChooserText ? context_.roomChooserText() : L"",
                       bridge::RtfBytesAsWide(HadithPostBuffer.Rtf()));
  });
  tovimo::ui::Delay(context_.delayClock, kPostPauseSeconds);
}

void TimedPosts::PostHadith() {
  HadithFields fields;
  try {
    fields = context_.view.hadith();
  } catch (...) {
    tovimo::log::CaughtFailure("reading the hadith to post");  // nothing to post this tick; the next tries again
    return;
  }
  if (fields.text.empty()) return;  // armed: the first tick after a hadith is shown posts it
  // This series takes the arming; pressing the button (or a room "#") meanwhile arms the next one.
  context_.hadithPostTimer.SetEnabled(false);
  for (const TimedPost& post : HadithSeries(fields)) Post(post);
  if (context_.hadithPostTimer.Enabled()) return;
  Skipping([&] { context_.view.setSendCaption(hadith::kHadithSendCaption); });
}

void TimedPosts::PostCommentaryExcerpt() {
  std::wstring commentary;
  Skipping([&] { commentary = context_.view.commentaryText(); });
  if (commentary.empty()) return;
  const TimedPost header = CommentaryHeaderPost();
  Post(header);
  // Read after the first header: a selection changed meanwhile is the one posted.
  std::wstring selection;
  Skipping([&] { selection = context_.view.commentarySelection(); });
  Post(CommentaryExcerptPost(selection));
  Post(header);
  context_.commentaryPostTimer.SetEnabled(false);
}

}  // namespace hadith
