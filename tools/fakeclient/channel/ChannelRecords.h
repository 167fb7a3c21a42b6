#pragma once
// What the stand-in records, and its text form on the control channel.
#include <string>
#include <string_view>
#include <vector>

namespace fakeclient {

// The input box's own size, which a stretch of a post that names no size of its own has.
inline constexpr int kInputBoxPoints = 10;

// A stretch of a post's text with one format. colour is 0xBBGGRR, or -1 for the box's automatic colour.
struct Run {
  int start = 0;
  int length = 0;
  long colour = -1;
  int size = 0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Run&) const = default;
};

struct PostRecord {
  std::wstring room;
  std::wstring rtf;   // the single-byte RTF the input box received, byte for byte as characters
  std::wstring text;  // the plain text that went to the room
  std::vector<Run> runs;
  // The user's own send: he pressed Enter on what he had typed (no RTF); otherwise the program pressed it.
  bool byUser = false;
};

struct CommandRecord {
  unsigned id = 0;
  std::wstring target;        // the room's title, or kMainWindowTarget
  std::wstring selectedNick;  // the nick row selected when the command was handled; empty: none
};

std::wstring SerializePosts(const std::vector<PostRecord>& posts);
std::vector<PostRecord> ParsePosts(std::wstring_view text);
std::wstring SerializeCommands(const std::vector<CommandRecord>& commands);
std::vector<CommandRecord> ParseCommands(std::wstring_view text);

std::vector<std::wstring> SplitFields(std::wstring_view text, wchar_t separator);
std::wstring JoinFields(const std::vector<std::wstring>& fields, wchar_t separator);

}  // namespace fakeclient
