#pragma once
// What a person does to a control, sent as the control receives it from the person: a click is BM_CLICK,
// a choice in a list box is the selection with the notification the list sends, a choice in a combo box is
// the mouse on the item in its dropped list or the arrow keys, typing is one WM_CHAR per
// character, a key is its key-down delivered through the message loop (which adds the character).
#include <windows.h>

#include <functional>
#include <string>

#include "ui/Control.h"

namespace roads {

// A button, check box or option button takes BM_CLICK; any other control (a colour swatch) the left button
// pressed and released over its middle.
void Click(const tovimo::ui::Control& control);
void Click(HWND control);
// One click on the up (or down) arrow of a number box's arrows.
void ClickArrow(const tovimo::ui::Control& numberBox, bool up);
// The entry with exactly this text in a list box or a combo box; fails the test when it is not listed. In a
// combo box the list is dropped and the item clicked: the left button down and up over its rectangle.
void Choose(const tovimo::ui::Control& list, const std::wstring& entry);
// The entry at this row of a list box or a combo box.
void ChooseRow(const tovimo::ui::Control& list, int row);
// The entry with exactly this text in a combo box, reached with the down and up arrow keys.
void ChooseWithKeys(const tovimo::ui::Control& combo, const std::wstring& entry);
// A click on a row of a list view: the list selects the row (telling its parent when the selection changed),
// then tells its parent of the click, also when the row was selected already.
void ClickListRow(HWND list, int row);
// The tab with exactly this caption in a tab control, as a click on it: the selection with the notification the
// control sends; fails the test when there is no such tab.
void ChooseTab(HWND tabs, const std::wstring& caption);
inline void ChooseTab(const tovimo::ui::Control& tabs, const std::wstring& caption) { ChooseTab(tabs.hwnd(), caption); }
// Puts the caret at the end of the box's text, then types each character.
void Type(const tovimo::ui::Control& box, const std::wstring& text);
// Selects the box's whole text and types over it.
void TypeOver(const tovimo::ui::Control& box, const std::wstring& text);
void TypeOver(HWND box, const std::wstring& text);
void PressKey(const tovimo::ui::Control& control, UINT key);
inline void PressEnter(const tovimo::ui::Control& control) { PressKey(control, VK_RETURN); }
// Runs what is queued for this thread's windows (posted messages, timers due), then waits a little.
void Pump(int milliseconds = 20);
// Pumps until done() holds or the milliseconds have passed; returns done().
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000);

// A click that opens a modal window returns only once that window is closed. Call this before such a click:
// action runs from inside the modal window's own message loop once ready() holds (checked every 50 ms).
void WhenReady(std::function<bool()> ready, std::function<void()> action);
// The visible standard dialog (#32770) of this thread, such as the colour dialog; null when none is shown.
HWND ShownDialog();
// The visible top window of this thread with exactly this caption, such as an editor opened modally; null when
// none is shown.
HWND ShownWindow(const std::wstring& caption);
// Call before the click that opens the colour dialog: the person types the colour's red, green and blue parts
// into the dialog and presses OK.
void AnswerColourDialog(int red, int green, int blue);

// The selected text of an edit or rich edit box, as the person sees it highlighted.
std::wstring SelectedText(const tovimo::ui::Control& box);

}  // namespace roads
