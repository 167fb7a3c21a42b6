#pragma once
// The chat client's menu command ids, posted as WM_COMMAND (id in wParam, lParam 0).

namespace bridge {

enum ClientCommand : unsigned {
  CmdStatusOnline = 32791,
  CmdStatusAway = 32792,
  CmdStatusDoNotDisturb = 32806,
  CmdRedDotUser = 32946,
  CmdKickUser = 32947,
  CmdLowerHands = 32995,
  CmdRedDotRoom = 32996,
  CmdRemoveRedDot = 32997,
  CmdHand = 33025,
  CmdToggleVisitors = 33112,
  CmdNoCam = 33118,
  CmdMic = 33341,
};

}  // namespace bridge
