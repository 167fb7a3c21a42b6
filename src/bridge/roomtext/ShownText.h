#pragma once
// How the client shows a text it was handed (a post of the program's, or what the user sent from its input box):
// the same characters, except that each emoticon code may show as one picture, and a long text may be cut short,
// anywhere, once enough of it shows.
#include <cstddef>
#include <span>
#include <string_view>

namespace bridge {

// Whether a text is all that was handed to the client, or only its start: then what shows may go on after it.
enum class TextPart { Whole, Start };
// Whether what shows may be the client's cut of a long text, or is never cut short.
enum class ClientCut { Possible, Never };

// Whether shown is how the client shows text: the same characters, each emoticon code of text as the code or as
// one picture character, and shown perhaps ending early (the client's cut) after at least kShortestCut characters
// of text. Paragraph ends of any kind are alike; those at either's end are not counted.
bool ShowsPost(std::wstring_view shown, std::wstring_view text, TextPart part = TextPart::Whole,
               ClientCut cut = ClientCut::Possible);
// The client cuts no text shorter than this.
inline constexpr std::size_t kShortestCut = 64;

// The one rule by which a text the program knows whole (a post, or a send of the user's) shows as a line of his:
// line holds a line's paragraphs, the first from its sender's words, and perhaps those after it; text, the
// paragraphs of what was handed to the client. It shows whole when each of its paragraphs shows in line's, in
// order from the first, as the client shows a text (ShowsPost), none cut short; line may go on after them.
bool ShowsWhole(std::span<const std::wstring_view> line, std::span<const std::wstring_view> text);
// How many characters line's paragraph that shows text's last one adds after it, where line shows text whole but
// that this paragraph may go on; npos when line does not show text so.
std::size_t CharactersAdded(std::span<const std::wstring_view> line, std::span<const std::wstring_view> text);

}  // namespace bridge
