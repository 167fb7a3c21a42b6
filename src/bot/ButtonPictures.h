#pragma once
// The pictures of the raised-hand, microphone and crossed-out camera buttons, drawn at run time: the system's
// fonts may lack the glyphs their captions name, which would show as empty boxes.
#include <windows.h>

namespace bot {

enum class ButtonPicture { Hand, Mic, NoCam };

// A size-by-size bitmap of the picture on the button face colour; the caller deletes it.
HBITMAP DrawButtonPicture(ButtonPicture picture, int size);

}  // namespace bot
