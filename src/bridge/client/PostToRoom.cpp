#include "bridge/client/PostToRoom.h"

#include <windows.h>

#include <string>

#include "bridge/client/ClientWindows.h"
#include "bridge/client/ClipboardSnapshot.h"
#include "bridge/client/CodePage1256.h"
#include "bridge/client/InputBoxText.h"

namespace bridge {

bool PostToRoom(const RoomState& state, std::wstring_view chooserText, std::wstring_view rtf, PostOrigin origin) {
  if (state.RoomTitle.empty() || !state.RoomAttached) return false;
  HWND box = FindRoomInputBox(FindRoomWindow(chooserText));
  if (!box) return false;

  const LRESULT pending = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  DWORD selStart = 0;
  DWORD selEnd = 0;
  // The draft travels through the clipboard; what the user had copied there is put back afterwards.
  ClipboardSnapshot copied;
  InputBoxAroundPost around;
  if (pending > 0) {
    copied = ClipboardSnapshot::Take();
    EnableWindow(box, FALSE);
    // Reported with the post: the user's sends are known by the box's text, which the post changes.
    if (state.onPosted) around.draftBefore = ReadInputBoxText(box).value_or(std::wstring());
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
    SendMessageW(box, EM_SETSEL, 0, pending);
    SendMessageW(box, WM_CUT, 0, 0);
  }

  // The box takes single-byte RTF through the wide set-text message; the wide call reads up to a 16-bit
  // zero, so the bytes end in two zero bytes.
  std::string bytes = ToCodePage1256(rtf);
  bytes.append(2, '\0');
  const bool handed = SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.data())) != 0;
  const bool reported = handed && state.onPosted;
  // The box's plain text: what the room will show of the post.
  const std::wstring shown = reported ? ReadInputBoxText(box).value_or(std::wstring()) : std::wstring();
  SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);

  if (pending > 0) {
    SendMessageW(box, WM_PASTE, 0, 0);
    SendMessageW(box, EM_SETSEL, selStart, selEnd);
    EnableWindow(box, TRUE);
  }
  if (reported) {
    // An empty box stays empty: the client empties it as it sends.
    around.boxAfter = pending > 0 ? ReadInputBoxText(box) : std::optional<std::wstring>(std::wstring());
    state.onPosted(shown, origin, around);
  }
  if (pending > 0) copied.Restore();
  return handed;
}

}  // namespace bridge
