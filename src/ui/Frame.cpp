/*
 * Makes a group box and has notifications from the controls placed inside it reflected to their
 * objects.
 */
#include "ui/Frame.h"

#include "ui/Reflect.h"

namespace tovimo::ui {

bool Frame::Create(const CreateArgs& args) {
  if (!CreateWindowFor({L"BUTTON", WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS | args.style, WS_EX_CONTROLPARENT,
                        args.parent, args.bounds, args.caption}))
    return false;
  ReflectChildrenOf(hwnd_);
  return true;
}

}  // namespace tovimo::ui
