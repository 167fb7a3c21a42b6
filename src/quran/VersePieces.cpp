#include "quran/VersePieces.h"

namespace quran {

namespace {

std::wstring Join(std::initializer_list<std::wstring_view> parts) {
  std::wstring text;
  for (std::wstring_view part : parts) text += part;
  return text;
}

// The combining marks of the Qur'an's script (vowels, Uthmani signs) and the generic diacritics.
bool IsCombiningMark(wchar_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) ||
         c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
         c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08FF);
}

}  // namespace

std::wstring RemoveLineBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

VersePieces CurrentVersePieces(std::wstring_view sura, std::wstring_view number, std::wstring_view verse) {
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
  // A cut between a letter and its marks would start the second post with marks on the bracket: the letter
  // goes over with them. (Wine's shaping of such a run even reads out of bounds.)
  std::size_t cut = kVersePostLimit;
  while (cut > 0 && IsCombiningMark(post[cut])) --cut;
  if (cut == 0) cut = kVersePostLimit;  // marks all the way back: no letter to cut before
  return SplitPost{std::wstring(post.substr(0, cut)), Join({L"[", post.substr(cut)})};
}

TafsirPost ComposeTafsirPost(std::wstring_view title, std::wstring_view sura, std::wstring_view number,
                             std::wstring_view passage) {
  TafsirPost post;
  post.title = Join({L"[", title, L"]"});
  post.reference = Join({L"[ ", sura, L":", number, L"]"});
  post.passage = Join({L"[", passage, L"]"});
  post.text = post.title + post.reference + post.passage;
  return post;
}

}  // namespace quran
