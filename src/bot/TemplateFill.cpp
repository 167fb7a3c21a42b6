/*
 * Scans a text once from left to right for two-character placeholders and hands them back as
 * edits, which ReplaceNickPlaceholder applies to a plain string itself.
 */
#include "bot/TemplateFill.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/LineText.h"

namespace bot {

namespace {

// A null room leaves every "%r" as it is, which is all that sets NickEdits apart from
// PlaceholderEdits.
std::vector<TextEdit> Edits(std::wstring_view text, const std::wstring& nick, const std::wstring* room) {
  std::vector<TextEdit> edits;
  for (size_t at = text.find(L'%'); at != std::wstring_view::npos && at + 1 < text.size(); at = text.find(L'%', at)) {
    const wchar_t letter = text[at + 1];
    if (letter == L'u') {
      edits.push_back({static_cast<int>(at), 2, nick});
      at += 2;
    } else if (letter == L'r' && room) {
      edits.push_back({static_cast<int>(at), 2, *room});
      at += 2;
    } else {
      // Moves one character, not two, so the next sign can open a placeholder: "%%u" gives an edit
      // at position 1.
      ++at;
    }
  }
  std::ranges::reverse(edits);
  return edits;
}

}  // namespace

std::vector<TextEdit> PlaceholderEdits(std::wstring_view text, const std::wstring& nick, const std::wstring& room) {
  return Edits(text, nick, &room);
}

std::vector<TextEdit> NickEdits(std::wstring_view text, const std::wstring& nick) { return Edits(text, nick, nullptr); }

std::wstring RoomNameForTexts(std::wstring_view title) { return RemoveEvery(title, kVoiceRoomMark); }

std::wstring ReplaceNickPlaceholder(std::wstring_view text, const std::wstring& nick) {
  std::wstring result(text);
  for (const TextEdit& edit : NickEdits(text, nick)) result.replace(edit.position, edit.length, edit.text);
  return result;
}

}  // namespace bot
