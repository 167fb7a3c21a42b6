#pragma once
#include <windows.h>

#include <string_view>

namespace fakeclient {

// Appends one message to the history, whole: its paragraphs (separated by CR) and a paragraph end. A paragraph
// of more than a few hundred characters goes in as short runs (ShortRunsRtf.h).
void AppendHistoryLine(HWND box, std::wstring_view text);
// A join notice, and a whisper block as the client shows them: a header that names the sender
// ("<nick>: (whisper)"), the opening line, the message as the sender typed it, the closing line; each a
// paragraph of its own, which wraps like any other.
void AppendJoinNotice(HWND box, std::wstring_view nick);
void AppendWhisper(HWND box, std::wstring_view sender, std::wstring_view message);
// A whisper block under a header of any text, as a client may also write one.
void AppendWhisperBlock(HWND box, std::wstring_view header, std::wstring_view message);

}  // namespace fakeclient
