#pragma once
// One comparison of nicks for the whole program, by the nick key of the bridge (NickKey.h): own nick, delegate,
// the bot lists and the rows of the nick list are all compared this way.
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bot {

using bridge::FindNickRow;

// False when either is empty: an unknown own nick or delegate matches nobody.
bool SameNick(std::wstring_view a, std::wstring_view b);
// Whether the reading tells nick as message's sender; false when nick is empty.
bool SentBy(const bridge::RoomMessage& message, std::wstring_view nick);
// Whether a bot list (friends, listed joiners, the joined nicks) holds nick; a nick listed twice is still held.
// Which row of the room's nick list names a nick is FindNickRow's, which refuses a key two rows share.
bool ListHoldsNick(const std::vector<std::wstring>& list, std::wstring_view nick);

}  // namespace bot
