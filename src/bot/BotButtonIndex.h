#pragma once
// The indexes of the bot panel's button array (BotButtons) that run an operation of their own. The array's other
// indexes are emoticon buttons, each found in the table of the editor it writes into (kSavedTextEmoticons,
// posting::kComposerEmoticons); 0 and 2 run nothing.

namespace bot {

enum BotButtonIndex : int {
  kKickNickButton = 10,        // the target nick's row, chosen again in the client, is kicked
  kRedDotNickButton = 11,      // the same row gets a red dot
  kToggleRoomViewButton = 15,  // the room log large or beside the lists
  kRemoveRedDotButton = 19,    // the remaining commands act on whoever the client has selected
  kRedDotRoomButton = 20,
  kKickSelectedButton = 21,
  kRedDotSelectedButton = 22,
  kLowerHandsButton = 23,
  kSendSavedTextButton = 24,
  kHandButton = 41,
  kMicButton = 42,
  kNoCamButton = 43,
};

}  // namespace bot
