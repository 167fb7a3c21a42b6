#include "bot/OwnPostEchoes.h"

#include <algorithm>

#include "bot/EmoticonCodes.h"
#include "bot/OwnLines.h"

namespace bot {

namespace {

constexpr wchar_t kPictureCharacter = L'\uFFFC';  // a picture in a rich edit's text

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The length of the paragraph end at text[i] (CR LF, CR or LF), 0 when none is there.
std::size_t LineEndAt(std::wstring_view text, std::size_t i) {
  if (i >= text.size() || !IsLineEnd(text[i])) return 0;
  return text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n' ? 2 : 1;
}

std::wstring_view WithoutTrailingLineEnds(std::wstring_view text) {
  while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool ShowsPost(std::wstring_view body, std::wstring_view post, bool postWhole, bool mayBeCut) {
  body = WithoutTrailingLineEnds(body);
  post = WithoutTrailingLineEnds(post);
  std::size_t i = 0, j = 0;  // in post, in body
  while (i < post.size()) {
    if (j == body.size()) return mayBeCut && i >= kShortestCut;
    if (const std::size_t end = LineEndAt(post, i)) {
      const std::size_t shown = LineEndAt(body, j);
      if (!shown) return false;
      i += end;
      j += shown;
      continue;
    }
    if (const std::size_t code = CodeLength(post.substr(i))) {
      if (body[j] == kPictureCharacter) {
        i += code;
        ++j;
        continue;
      }
      const std::wstring_view letters = post.substr(i, code), shown = body.substr(j, code);
      std::size_t same = 0;
      while (same < shown.size() && shown[same] == letters[same]) ++same;
      // Cut inside the code, the client shows the part it kept as letters.
      if (same < code && j + same < body.size()) return false;
      i += same;
      j += same;
      continue;
    }
    if (post[i] != body[j]) return false;
    ++i;
    ++j;
  }
  return j == body.size() || !postWhole;
}

// Posts are remembered in the order they are made.
void OwnPostEchoes::ForgetLongPast(double now) {
  while (!posts_.empty() && now - posts_.front().at > kWaitSeconds) posts_.pop_front();
}

void OwnPostEchoes::Remember(std::wstring_view plainText, double now) {
  const bool whole = plainText.size() <= kKeptLength;
  ForgetLongPast(now);
  posts_.push_back({std::wstring(plainText.substr(0, kKeptLength)), whole, now});
}

std::size_t OwnPostEchoes::ShownWholeAt(std::span<const std::wstring_view> paragraphs,
                                        std::wstring_view ownNick) const {
  if (paragraphs.empty() || !IsOwnLine(paragraphs[0], ownNick)) return 0;
  for (const Post& post : posts_) {
    const std::size_t count = ParagraphCount(post.text);
    if (post.whole && count <= paragraphs.size() && ShowsPost(BodyOf(paragraphs, count), post.text, true, false))
      return count;
  }
  return 0;
}

bool OwnPostEchoes::TakeBack(std::wstring_view body, double now, bool firstParagraphs) {
  ForgetLongPast(now);
  const std::size_t count = ParagraphCount(body);
  const auto shown = std::ranges::find_if(posts_, [&](const Post& post) {
    return ShowsPost(body, post.text, post.whole) ||
           (firstParagraphs && ShowsPost(body, FirstParagraphs(post.text, count), true));
  });
  if (shown == posts_.end()) return false;
  posts_.erase(shown);
  return true;
}

}  // namespace bot
