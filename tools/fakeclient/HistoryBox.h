#pragma once
#include <windows.h>

#include <string_view>

namespace fakeclient {

// Makes a rich-edit box the room's history: it answers EM_GETLINE itself with the documented semantics
// (capacity in the first word, no terminating zero, the count copied), which a caller in another process
// can rely on under Wine too.
void MakeHistoryBox(HWND box);
// Appends one paragraph to the history.
void AppendHistoryLine(HWND box, std::wstring_view text);
// A join notice, and a whisper block (sender line, opening line, message, closing line), as the client
// shows them.
void AppendJoinNotice(HWND box, std::wstring_view nick);
void AppendWhisper(HWND box, std::wstring_view sender, std::wstring_view message);

}  // namespace fakeclient
