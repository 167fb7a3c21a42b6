// The bot tab's free composer row: the composer with its send button, the colour of the user's own text, and
// the emoticon buttons that write into the composer.
#include <string>

#include "bot/BotPanel.h"
#include "bridge/client/CodePage1256.h"
#include "bridge/client/PostToRoom.h"
#include "posting/composer/ComposerTexts.h"

namespace bot {
namespace {

constexpr COLORREF kQuickSendDesignColour = 0xA6480B;
constexpr int kColouredCharacters = 500;

std::wstring Trimmed(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

}  // namespace

void BotPanel::CreateComposerRow(HWND p, int top) {
  constexpr int kHeight = 28, kEmoticonWidth = 34, kGap = 4;
  composer.Create({.parent = p,
                   .boxBounds = {8, top, 330, kHeight},
                   .buttonBounds = {342, top, 60, kHeight},
                   .deliver = [this](const std::string& rtf) {
                     return context_ && bridge::PostToRoom(room(), ChooserText(), bridge::FromCodePage1256(rtf),
                                                          bridge::PostOrigin::Typed);
                   }});
  QuickSendColour.Create({p, {406, top, kHeight, kHeight}, kQuickSendDesignColour});
  int x = 406 + kHeight + kGap;
  for (const posting::EmoticonButton& emoticon : posting::kComposerEmoticons) {
    auto& button = BotButtons[static_cast<std::size_t>(emoticon.index)];
    button.Create({p, {x, top, kEmoticonWidth, kHeight}, Trimmed(emoticon.code)});
    button.onClick = [this, index = emoticon.index] { BotButtonClick(index); };
    x += kEmoticonWidth + 2;
  }
}

// The composer's first characters take the chosen colour; text typed later takes the colour at the caret.
void BotPanel::ChooseQuickSendColour() {
  composer.ColourFirstCharacters(kColouredCharacters, QuickSendColour.Shown());
}

}  // namespace bot
