#pragma once
// The second announcement rotation on the prayer tab: a saved-text category's texts posted in turn, with the
// set pause after each post, on the tick of FeatureTimers(3).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/client/RoomState.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DelayClock.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/SettingBinder.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"

namespace support {
class Announcements2FrameControls;
}

namespace bot {

struct Announcements2Context {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  db::Connection& connection;
  db::Recordset& recordset;
  // The clock the interval between posts is measured with.
  tovimo::ui::DelayClock& delayClock;
  // Whether the bot's pace lets a post go now; when it does not, the rotation tries again on its next tick.
  std::function<bool()> paceAllowsPost;
};

class Announcements2Frame {
 public:
  explicit Announcements2Frame(Announcements2Context context) : context_(std::move(context)) {}
  Announcements2Frame(const Announcements2Frame&) = delete;
  Announcements2Frame& operator=(const Announcements2Frame&) = delete;

  // The pause's preset slider, its caption and the pause box, in the prayer page's own order of controls
  // (PrayerPanel::Create calls it), below the top left corner that Create takes.
  void CreatePace(HWND parent, POINT at);
  // Creates the frame's other controls on parent, from their top left corner, and gives the pause box its arrows.
  bool Create(HWND parent, POINT at);
  // Names the controls that hold the rotation's main settings: the preset slider and the pause.
  void BindSettings(tovimo::ui::SettingBinder& binder);

  // The tick of Announcements2Timer: the next text of the list, then the pause.
  void RotateAnnouncements2();
  void ChooseAnnouncements2Category();
  void ShowAnnouncement2();
  void ApplyAnnouncements2Preset();
  // The saved-text categories the rotation may post, in the chooser's order.
  void FillCategories(const std::vector<std::wstring>& names);

 private:
  // The tests reach the controls through their own view.
  friend class ::support::Announcements2FrameControls;
  tovimo::ui::CheckBox Announcements2Enabled;
  tovimo::ui::ComboBox Announcements2CategoryChooser;
  tovimo::ui::ListBox Announcement2Ids;
  tovimo::ui::RichTextBox Announcement2Text;
  tovimo::ui::Slider Announcements2Slider;
  tovimo::ui::TextBox Announcements2Interval;
  tovimo::ui::Label intervalLabel_;

  Announcements2Context context_;
};

}  // namespace bot
