/*
 * Holds the fixed data the demo plays: the room's title, the rows of its nick list and the steps
 * in order.
 */
#pragma once
// The demo room's scripted conversation, one step per tick.

namespace fakeclient {

// DemoTick's switch has no default, so a new kind shows nothing until it gets a case there.
enum class DemoStep { Join, Line, Whisper };

struct DemoEntry {
  DemoStep step;
  const wchar_t* nick;
  const wchar_t* text;  // the message; unused for a join
};

inline constexpr wchar_t kDemoRoomTitle[] = L"Tovimo Demo Voice Room";
// The list holds these nicks from the start; a join step only writes a notice and adds no row.
inline constexpr const wchar_t* kDemoNicks[] = {L"@Abu_Omar", L"John_Seeker", L"Fatima_88", L"Visitor_12"};

// Played in array order: 12 steps at 2500 milliseconds each take 30 seconds.
inline constexpr DemoEntry kDemoScript[] = {
    {DemoStep::Join, L"Abu_Omar", L""},
    {DemoStep::Line, L"Abu_Omar", L"السلام عليكم ورحمة الله وبركاته"},
    {DemoStep::Join, L"John_Seeker", L""},
    {DemoStep::Line, L"John_Seeker", L"Hello everyone, I have a question about the first sura."},
    {DemoStep::Line, L"Abu_Omar", L"Welcome John, please go ahead."},
    {DemoStep::Line, L"John_Seeker", L"How does it begin?"},
    {DemoStep::Line, L"Abu_Omar", L"الفاتحة1"},
    {DemoStep::Line, L"John_Seeker", L"And the verse of John 3:16 from the Bible?"},
    {DemoStep::Line, L"Abu_Omar", L"jn 3 16"},
    {DemoStep::Whisper, L"Fatima_88", L"جزاكم الله خيرا"},
    {DemoStep::Join, L"Visitor_12", L""},
    {DemoStep::Line, L"John_Seeker", L"Thank you, that is beautiful."},
};

}  // namespace fakeclient
