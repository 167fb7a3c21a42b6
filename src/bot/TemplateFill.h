#pragma once
// The placeholders of the canned texts: "%u" the nick, "%r" the room. They are replaced in a box's plain text
// through the control, never in its RTF, so a nick or title holding RTF's own characters comes out as written.
#include <string>
#include <string_view>
#include <vector>

namespace bot {

// Replace length characters at position by text.
struct TextEdit {
  int position = 0;
  int length = 0;
  std::wstring text;
};

// The edits that put nick for every "%u" and room for every "%r" of text, last first: applied in this order
// each keeps the positions of the ones still to come, and nothing inserted is looked at again.
std::vector<TextEdit> PlaceholderEdits(std::wstring_view text, const std::wstring& nick, const std::wstring& room);

// The same for "%u" alone (a reply to another user).
std::vector<TextEdit> NickEdits(std::wstring_view text, const std::wstring& nick);

// The room's title as the canned texts name it: without its "- Voice Room" suffix.
std::wstring RoomNameForTexts(std::wstring_view title);

// text with every "%u" replaced by nick, in one pass.
std::wstring ReplaceNickPlaceholder(std::wstring_view text, const std::wstring& nick);

}  // namespace bot
