#pragma once
// The bot's panel of the main window: sanctions, welcome and replies, announcements.
#include "shell/controls/CheckBox.h"
#include "shell/controls/ColourSwatch.h"
#include "shell/controls/OptionButton.h"
#include "shell/controls/Slider.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"
#include "ui/TextBox.h"

namespace bot {

class BotPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  shell::CheckBox ForbiddenWordSanction, AutoSanctionEnabled, ClearTextAfterKick, LinkSanctionEnabled;
  shell::OptionButton ForbiddenExactMatch, ForbiddenPartialMatch, SanctionByKick, SanctionByDot;
  shell::CheckBox WelcomeEnabled, OwnAutoReplyEnabled, OthersAutoReplyEnabled;
  tovimo::ui::RichTextBox WelcomeTemplate;
  tovimo::ui::TextBox ReplyFontSize;
  shell::CheckBox ReplyBold, ReplyItalic, ReplyUnderline;
  shell::ColourSwatch OwnReplyColour, OthersReplyColour, OthersReplyNickColour;
  shell::CheckBox Announcements1Enabled;
  shell::Slider Announcements1Slider;
  tovimo::ui::TextBox Announcements1Interval;
  shell::CheckBox SavedTextItalic;

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Label sanctionsFrame_, repliesFrame_, announcementsFrame_, fontSizeLabel_, coloursLabel_,
      intervalLabel_;
};

}  // namespace bot
