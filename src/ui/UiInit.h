#pragma once

namespace tovimo::ui {

// Loads the common controls and the rich-text control and registers the layer's window classes.
// Every control's creation calls it; calling it again does nothing.
void InitUi();

// The class of forms and panels.
extern const wchar_t kFormClass[];

}  // namespace tovimo::ui
