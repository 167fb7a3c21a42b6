/*
 * Turns tagged text into runs of characters that share one format. ParseTaggedText goes through
 * the input once, holding a current format: ApplyTag changes it, and AppendText stamps it on the
 * characters that follow. Tags do not nest, so a format holds until another tag changes it. An
 * unknown tag adds no text and changes nothing.
 */
#include "bridge/gradient/TaggedText.h"

#include <algorithm>

#include "bridge/gradient/GradientText.h"
#include "bridge/gradient/TaggedTextTags.h"
#include "bridge/richtext/TextCase.h"

namespace bridge {
namespace {

void ApplyTag(std::wstring_view body, TaggedFormat& format) {
  if (body == kBoldOn) format.bold = true;
  else if (body == kBoldOff) format.bold = false;
  else if (body == kItalicOn) format.italic = true;
  else if (body == kItalicOff) format.italic = false;
  else if (body == kUnderlineOn) format.underline = true;
  else if (body == kUnderlineOff) format.underline = false;
  else if (body == kStrikeOn) format.strikeThru = true;
  else if (body == kStrikeOff) format.strikeThru = false;
  else if (body.starts_with(kColourBodyStart)) format.colour = TagBodyColour(body);
  else if (body.starts_with(kFaceBodyStart)) {
    const std::size_t quote = body.find(L'"');
    if (quote == std::wstring_view::npos) return;  // no name given
    std::wstring_view name = body.substr(quote + 1);
    // Without a closing quote the name runs to the end of the body.
    format.fontName = std::wstring(name.substr(0, name.find(L'"')));
  }
}

void AppendText(std::vector<TaggedRun>& runs, const TaggedFormat& format, std::wstring_view text) {
  // A new run starts only when the format differs, so "a<lt>b" becomes the single run "a<b", and
  // tags with no text between them leave no run.
  if (runs.empty() || runs.back().format != format) runs.push_back({std::wstring(), format});
  runs.back().text += text;
}

}  // namespace

std::int32_t TagBodyColour(std::wstring_view body) {
  const std::size_t hash = body.find(L'#');
  const std::wstring_view digits = hash == std::wstring_view::npos ? body.substr(0, 6) : body.substr(hash + 1, 6);
  // The tag writes red first, while the result holds red in its lowest byte: "0080ff" gives
  // 0xFF8000. With one or two digits, red and blue both read them and green is 0, so "12" gives
  // 0x120012.
  const auto red = HexToNumber(digits.substr(0, 2));
  const auto green = HexToNumber(digits.size() > 2 ? digits.substr(2, 2) : std::wstring_view());
  const auto blue = HexToNumber(digits.size() > 2 ? digits.substr(digits.size() - 2) : digits);
  return static_cast<std::int32_t>(red + 256 * green + 65536 * blue);
}

ParsedTaggedText ParseTaggedText(std::wstring_view tagged) {
  ParsedTaggedText parsed;
  TaggedFormat format;
  std::size_t at = 0;
  while (at < tagged.size()) {
    if (tagged[at] != kTagOpen) {
      // With no further "<", find returns npos and min takes the rest of the text.
      const std::size_t next = std::min(tagged.find(kTagOpen, at), tagged.size());
      AppendText(parsed.runs, format, tagged.substr(at, next - at));
      at = next;
      continue;
    }
    const std::size_t close = tagged.find(kTagClose, at + 1);
    if (close == std::wstring_view::npos) {
      parsed.complete = false;
      break;
    }
    const std::wstring body = ToLowerText(tagged.substr(at + 1, close - at - 1));
    if (body == kEscapedTagOpenBody)
      AppendText(parsed.runs, format, std::wstring_view(&kTagOpen, 1));
    else
      ApplyTag(body, format);
    at = close + 1;
  }
  return parsed;
}

}  // namespace bridge
