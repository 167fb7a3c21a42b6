#pragma once
// What a person does to a control, sent as the control receives it from the person: a click is BM_CLICK,
// a choice in a list is the selection with the notification the list sends, typing is one WM_CHAR per
// character, a key is its key-down delivered through the message loop (which adds the character).
#include <windows.h>

#include <string>

#include "ui/Control.h"

namespace roads {

// Button, check box, option button.
void Click(const tovimo::ui::Control& control);
// The entry with exactly this text in a list box or a combo box; fails the test when it is not listed.
void Choose(const tovimo::ui::Control& list, const std::wstring& entry);
// The entry at this row of a list box or a combo box.
void ChooseRow(const tovimo::ui::Control& list, int row);
// Puts the caret at the end of the box's text, then types each character.
void Type(const tovimo::ui::Control& box, const std::wstring& text);
// Selects the box's whole text and types over it.
void TypeOver(const tovimo::ui::Control& box, const std::wstring& text);
void PressKey(const tovimo::ui::Control& control, UINT key);
inline void PressEnter(const tovimo::ui::Control& control) { PressKey(control, VK_RETURN); }
// Runs what is queued for this thread's windows (posted messages, timers due), then waits a little.
void Pump(int milliseconds = 20);

// The selected text of an edit or rich edit box, as the person sees it highlighted.
std::wstring SelectedText(const tovimo::ui::Control& box);

}  // namespace roads
