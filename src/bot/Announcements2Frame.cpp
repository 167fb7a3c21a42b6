/*
 * Posts the texts of one saved-text category to the room in turn. Choosing a category fills the id
 * list, selecting an id loads its rich text into the text box, and a tick moves the selection on,
 * posts what the box then holds and starts the pause. The steps are joined by the selection events
 * that Create connects. Both lookups go through the one recordset of the context, so a value
 * needed later must be read out before the next query.
 */
#include "bot/Announcements2Frame.h"

#include "bot/Announcements2Rotation.h"
#include "bot/BotTexts.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/richtext/RtfBytes.h"
#include "db/Sql.h"
#include "log/Log.h"
#include "ui/Delay.h"
#include "ui/NumberArrows.h"

namespace bot {
namespace {

// The pause box's arrows cover its design range; typed or preset values outside it stay as they are.
constexpr int kIntervalMin = 40, kIntervalMax = 540, kIntervalStep = 40;

}  // namespace

void Announcements2Frame::CreatePace(HWND parent, POINT at) {
  const int left = at.x, top = at.y + 32;
  Announcements2Slider.Create({parent, {left, top, 200, 30}, 1, 10, 1});
  intervalLabel_.Create({parent, {left + 210, top, 90, 26}, kAnnouncements2IntervalText});
  Announcements2Interval.Create({parent, {left + 306, top, 80, 26}, L"80"});
}

bool Announcements2Frame::Create(HWND parent, POINT at) {
  const int left = at.x, top = at.y;
  Announcements2Enabled.Create({parent, {left, top, 200, 24}, kAnnouncements2EnabledCaption});
  Announcements2CategoryChooser.Create({.parent = parent, .bounds = {left + 210, top, 200, 24}, .dropHeight = 200});
  Announcement2Ids.Create({parent, {left, top + 70, 80, 76}});
  Announcement2Text.Create({.parent = parent, .bounds = {left + 90, top + 70, 400, 76}, .readOnly = true});
  // The arrows attach to the pause box's window, so CreatePace must have run before Create.
  tovimo::ui::AttachNumberArrows(Announcements2Interval.hwnd(), {kIntervalMin, kIntervalMax, kIntervalStep,
                                                                 tovimo::ui::NumberArrowsArgs::Place::Beside});
  Announcements2CategoryChooser.onSelectionChanged = [this] { ChooseAnnouncements2Category(); };
  Announcement2Ids.onSelectionChanged = [this] { ShowAnnouncement2(); };
  Announcements2Slider.onValueChanged = [this] { ApplyAnnouncements2Preset(); };
  return Announcement2Text.hwnd() != nullptr;
}

void Announcements2Frame::RotateAnnouncements2() {
  if (!Announcements2Enabled.Checked()) return;
  // Without a pause of a second or more every 100 ms tick would post; an empty list has nothing to post.
  if (!RotationPauseAllowsPost(Announcements2Interval.Text()) || Announcement2Ids.Count() == 0) return;
  // Asked before the selection moves, so a refusal skips no text: the next tick starts from the
  // same row. An unset function counts as permission.
  if (context_.paceAllowsPost && !context_.paceAllowsPost()) return;
  try {
    int row = NextAnnouncementRow(Announcement2Ids.SelectedIndex(), Announcement2Ids.Count());
    if (row == Announcement2Ids.SelectedIndex())
      ShowAnnouncement2();  // one text: reselecting the row would load nothing
    else
      Announcement2Ids.SetSelectedIndex(row);
  } catch (...) {
    tovimo::log::CaughtFailure("choosing the next announcement");  // the one shown is posted again
  }
  try {
    // The post is taken from the text box, not from the database, and the room is asked for anew
    // at each post, so a change of room takes effect with the next text.
    bridge::PostToRoom(context_.room, context_.roomChooserText ? context_.roomChooserText() : L"",
                       bridge::RtfBytesAsWide(Announcement2Text.Rtf()));
  } catch (...) {
    tovimo::log::CaughtFailure("posting an announcement");  // the rotation still waits its pause
  }
  tovimo::ui::Delay(context_.delayClock, [this] { return Announcements2Interval.Text(); });
}

// Takes two queries: Tb7 turns the category's name into its id, then TB5 gives the texts whose
// Namedd is that id. The list is emptied first, so when either query fails no ids of the previous
// category remain and RotateAnnouncements2 finds nothing to post.
void Announcements2Frame::ChooseAnnouncements2Category() {
  Announcement2Ids.Clear();
  db::Recordset& rs = context_.recordset;
  const std::wstring name = Announcements2CategoryChooser.Text();
  if (!rs.Open(db::Query(L"select * from Tb7 where DataRecd = ? collate nocase", name), &context_.connection))
    return;
  // Copied out before the second Open, which puts other rows into the same recordset.
  std::optional<db::Value> category = rs.Field(L"id");
  if (!category) return;
  if (!rs.Open(db::Query(L"select * from TB5 where Namedd = ? collate nocase order by rowid", category->Text()),
               &context_.connection))
    return;
  {
    tovimo::ui::Control::Filling filling(Announcement2Ids);
    for (; !rs.Eof(); rs.MoveNext())
      if (std::optional<db::Value> id = rs.Field(L"id")) Announcement2Ids.AddItem(id->Text());
  }
  Announcement2Text.SetText(L"");
}

void Announcements2Frame::ShowAnnouncement2() {
  int row = Announcement2Ids.SelectedIndex();
  // A negative index means no row is selected; the text shown then stays.
  if (row < 0) return;
  db::Recordset& rs = context_.recordset;
  if (!rs.Open(db::Query(L"select * from tb5 where id = ?", Announcement2Ids.Item(row)), &context_.connection,
               db::CursorType::Dynamic, db::LockType::Optimistic))
    return;
  if (std::optional<db::Value> data = rs.Field(L"Data")) Announcement2Text.SetRtf(bridge::WideAsRtfBytes(data->Text()));
}

// Position 2 writes 120 into the pause box; a position without a preset leaves the box as it is.
void Announcements2Frame::ApplyAnnouncements2Preset() {
  if (std::optional<std::wstring> preset = Announcements2Preset(Announcements2Slider.Value()))
    Announcements2Interval.SetText(*preset);
}

// The pause is bound as well as the slider because it can be typed: 75, for one, matches no preset
// and could not be restored from a position.
void Announcements2Frame::BindSettings(tovimo::ui::SettingBinder& binder) {
  binder.Bind(settings::MainSetting::Announcements2Slider, Announcements2Slider);
  binder.Bind(settings::MainSetting::Announcements2Interval, Announcements2Interval);
}

void Announcements2Frame::FillCategories(const std::vector<std::wstring>& names) {
  Announcements2CategoryChooser.Clear();
  for (const std::wstring& name : names) Announcements2CategoryChooser.AddItem(name);
}

}  // namespace bot
