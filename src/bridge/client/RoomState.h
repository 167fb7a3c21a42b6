#pragma once
// The room state the main window owns and the bridge operations read and write.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

// Who wrote a post: the program, or the user (his own text, typed in the program).
enum class PostOrigin { Program, Typed };

// The room's input box around a post: the user's draft as the post found it, and the box's text once the post had
// put the draft back (nothing: it could not be read).
struct InputBoxAroundPost {
  std::wstring draftBefore;
  std::optional<std::wstring> boxAfter;
};

struct RoomState {
  std::wstring RoomTitle;  // the chosen room; empty: no room, posts stop
  bool RoomAttached = false;  // the room bot's timer; switched on by ChooseRoom, never off again
  std::wstring OwnNick;
  std::vector<std::wstring> RoomNicks;  // the client's nick list as last read, "@" kept
  int roomNicksSelection = -1;
  std::wstring TargetNick;  // the nick to act on; its row number only while a command selects that row
  std::function<void()> onRoomNicksChanged;  // the main window mirrors RoomNicks in its list box
  // Each post, once handed to the room, with its plain text (PostToRoom), who wrote it and the input box around it.
  std::function<void(std::wstring_view shownText, PostOrigin origin, const InputBoxAroundPost& box)> onPosted;
};

// Choosing a row of RoomNicks, as the user's click does: the nick the row shows (RowNick) becomes TargetNick.
void ChooseRoomNick(RoomState& state, int row);
void ClearRoomNicks(RoomState& state);

}  // namespace bridge
