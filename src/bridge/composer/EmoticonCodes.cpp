/*
 * Looks up a composer button's emoticon code by its index; an unknown index gives nullopt.
 */
#include "bridge/composer/EmoticonCodes.h"

#include "bridge/composer/ComposerTexts.h"

namespace bridge {

std::optional<std::wstring_view> ComposerEmoticon(int buttonIndex) {
  for (const EmoticonButton& button : kComposerEmoticons)
    if (button.index == buttonIndex) return button.code;
  return std::nullopt;
}

}  // namespace bridge
