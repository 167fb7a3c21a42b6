#pragma once
// The bot's panel of the main window: sanctions, welcome and replies, announcements.
#include "shell/controls/CheckBox.h"
#include "shell/controls/ColourSwatch.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"

namespace bot {

class BotPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  shell::CheckBox ForbiddenWordSanction, AutoSanctionEnabled, ClearTextAfterKick, LinkSanctionEnabled;
  // Option5 (index 0, whole words) and Option6 (index 1, anywhere).
  tovimo::ui::OptionGroup ForbiddenMatch;
  // Option2(0) red dot, Option2(1) kick.
  tovimo::ui::OptionGroup Option2;
  shell::CheckBox WelcomeEnabled, OwnAutoReplyEnabled, OthersAutoReplyEnabled;
  tovimo::ui::RichTextBox WelcomeTemplate;
  tovimo::ui::TextBox ReplyFontSize;
  shell::CheckBox ReplyBold, ReplyItalic, ReplyUnderline;
  shell::ColourSwatch OwnReplyColour, OthersReplyColour, OthersReplyNickColour;
  shell::CheckBox Announcements1Enabled;
  tovimo::ui::Slider Announcements1Slider;
  tovimo::ui::TextBox Announcements1Interval;
  shell::CheckBox SavedTextItalic;

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Frame sanctionsFrame_, repliesFrame_, announcementsFrame_;
  tovimo::ui::Label fontSizeLabel_, coloursLabel_, intervalLabel_;
};

}  // namespace bot
