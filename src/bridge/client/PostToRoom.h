#pragma once
#include <string_view>

#include "bridge/client/RoomState.h"

namespace bridge {

// Delivers a composed rich text (a hidden box's RTF) into the room titled chooserText: the RTF goes into
// the room's input box and Enter is pressed there. A draft the user is typing is cut first and pasted back
// afterwards with its selection; the clipboard it passes through gets back what the user had copied. Nothing happens while no room is chosen or the room is not attached.
// Returns whether the post was handed to the input box; false when no room or box was found.
// Each post is reported to state.onPosted, once Enter is pressed and the draft put back, with the plain text the
// input box held, its origin (the program's own, or text the user typed in the program), and the box's text as the
// post found it and as it left it.
bool PostToRoom(const RoomState& state, std::wstring_view chooserText, std::wstring_view rtf,
                PostOrigin origin = PostOrigin::Program);

}  // namespace bridge
