/*
 * Builds the bracketed plain texts of posts by joining string views into new strings. Three
 * functions give a verse's parts, one cuts a long post in two, and the last composes a commentary
 * post from its parts. Nothing is shared between calls, and the results own their text, so the
 * views need to live only for the call.
 */
#include "quran/VersePieces.h"

#include "bridge/richtext/MarkSafeCut.h"

namespace quran {

namespace {

std::wstring Join(std::initializer_list<std::wstring_view> parts) {
  std::wstring text;
  for (std::wstring_view part : parts) text += part;
  return text;
}

}  // namespace

std::wstring RemoveLineBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound is tested before the next character is read, so a CR at the very end is kept. For
    // a, CR, LF, b the extra step passes the LF, continue drops the CR, and the result is ab.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

VersePieces CurrentVersePieces(std::wstring_view sura, std::wstring_view number, std::wstring_view verse) {
  // The first two parts make one bracket only when joined: sura A and number 5 give [A and :5].
  return {Join({L"[", sura}), Join({L":", number, L"]"}), Join({L"[", RemoveLineBreaks(verse), L"]"})};
}

VersePieces VerseTextFirstPieces(std::wstring_view sura, std::wstring_view number, std::wstring_view verse) {
  return {Join({L"[", sura, L"]"}), Join({L"[", number, L"]"}), Join({L"{", RemoveLineBreaks(verse), L"}"})};
}

VersePieces TranslationPieces(std::wstring_view sura, std::wstring_view number, std::wstring_view translation) {
  return {Join({L"[", sura, L"]"}), Join({L"[", number, L"]"}), Join({L"[", translation, L"]"})};
}

std::optional<SplitPost> SplitVersePost(std::wstring_view post) {
  if (post.size() <= kVersePostLimit) return std::nullopt;
  // A post of 400 characters has already returned none. One of 450 that can be cut at 400 gives
  // 400 characters, then the bracket and the other 50.
  std::size_t cut = bridge::MarkSafeCut(post, kVersePostLimit);
  return SplitPost{std::wstring(post.substr(0, cut)), Join({L"[", post.substr(cut)})};
}

TafsirPost ComposeTafsirPost(std::wstring_view title, std::wstring_view sura, std::wstring_view number,
                             std::wstring_view passage) {
  TafsirPost post;
  post.title = Join({L"[", title, L"]"});
  post.reference = Join({L"[ ", sura, L":", number, L"]"});
  post.passage = Join({L"[", passage, L"]"});
  // Joined from the finished parts, so the parts' lengths give their ranges within the text.
  post.text = post.title + post.reference + post.passage;
  return post;
}

}  // namespace quran
