/*
 * Searches the emoticon table by button index; the returned view points into static text and keeps
 * the code's blanks.
 */
#include "posting/composer/EmoticonCodes.h"

#include "posting/composer/ComposerTexts.h"

namespace posting {

std::optional<std::wstring_view> ComposerEmoticon(int buttonIndex) {
  for (const EmoticonButton& button : kComposerEmoticons)
    if (button.index == buttonIndex) return button.code;
  return std::nullopt;
}

}  // namespace posting
