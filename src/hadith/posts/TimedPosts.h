#pragma once
// The timed posts of the shown hadith (FeatureTimers index 0) and of a commentary excerpt (index 1), composed in the
// main window's HadithPostBuffer, two seconds apart.
#include <windows.h>

#include <functional>
#include <string>

#include "bridge/client/RoomState.h"
#include "hadith/posts/HadithSeries.h"
#include "hadith/posts/HadithViewReader.h"
#include "ui/DelayClock.h"
#include "ui/RichTextBox.h"
#include "ui/Timer.h"

namespace hadith {

struct TimedPostsContext {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  HadithViewReader view;
  tovimo::ui::Timer& hadithPostTimer;      // FeatureTimers(0)
  tovimo::ui::Timer& commentaryPostTimer;  // FeatureTimers(1)
  // The clock the pause between a post's parts is measured with.
  tovimo::ui::DelayClock& delayClock;
};

class TimedPosts {
 public:
  explicit TimedPosts(TimedPostsContext context) : context_(std::move(context)) {}
  TimedPosts(const TimedPosts&) = delete;
  TimedPosts& operator=(const TimedPosts&) = delete;

  // Creates HadithPostBuffer hidden in the main window: Tahoma 9.75 points, Arabic character set.
  bool Create(HWND mainWindow);

  // The tick of HadithPostTimer: the shown hadith's series, then "ارسال" on the send button and the timer off.
  // An empty hadith text leaves the timer on; an arming during the series is kept, and posts next.
  void PostHadith();
  // The tick of CommentaryPostTimer: header, the selected excerpt, header, then the timer off.
  void PostCommentaryExcerpt();

 private:
  tovimo::ui::RichTextBox HadithPostBuffer;

  // One post: the text and its colours in the buffer, its rich text to the room, then two seconds' wait.
  void Post(const TimedPost& post);

  TimedPostsContext context_;
};

}  // namespace hadith
