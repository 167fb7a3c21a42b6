#pragma once
// The plain texts of the verse and commentary posts, before they are styled.
#include <optional>
#include <string>
#include <string_view>

namespace quran {

// The text with every CR LF pair removed (a lone CR or LF stays).
std::wstring RemoveLineBreaks(std::wstring_view text);

// SendCurrentVerse: "[" sura, ":" number "]", "[" verse "]".
struct VersePieces {
  std::wstring sura;
  std::wstring number;
  std::wstring verse;
};
VersePieces CurrentVersePieces(std::wstring_view sura, std::wstring_view number, std::wstring_view verse);
// SendVerseTextFirst: "[" sura "]", "[" number "]", "{" verse "}"; posted verse first.
VersePieces VerseTextFirstPieces(std::wstring_view sura, std::wstring_view number, std::wstring_view verse);
// SendVerseTranslation: "[" English sura "]", "[" number "]", "[" translation "]"; line breaks kept.
VersePieces TranslationPieces(std::wstring_view sura, std::wstring_view number, std::wstring_view translation);

// A verse post longer than this many characters goes out in two posts.
inline constexpr std::size_t kVersePostLimit = 400;

struct SplitPost {
  std::wstring first;   // the first kVersePostLimit characters, fewer where that cut would part a letter and its marks
  std::wstring second;  // "[" and every character after them
};
// None when the post fits in one.
std::optional<SplitPost> SplitVersePost(std::wstring_view post);

// SendTafsirPassage: the post's text and its three coloured parts, in the order they are coloured.
struct TafsirPost {
  std::wstring text;
  std::wstring title;
  std::wstring reference;
  std::wstring passage;
};
TafsirPost ComposeTafsirPost(std::wstring_view title, std::wstring_view sura, std::wstring_view number,
                             std::wstring_view passage);
// Only the first this many characters of a commentary post take the commentary size and style.
inline constexpr int kTafsirStyledLength = 2000;

}  // namespace quran
