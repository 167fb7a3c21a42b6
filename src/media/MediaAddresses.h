#pragma once
// Every address the media and web features open: live streams, the TV window's radio and channel pages, the
// site pages and the partner rooms. Each has a key of the "Addresses" section that replaces its value; the
// values here are placeholders on the reserved example domain until the user fills the keys in.
#include <string>

#include "settings/SettingsStore.h"

namespace media {

struct MediaAddress {
  const wchar_t* key;
  const wchar_t* fallback;
};

// The stored value of the entry's key, or its fallback when the key is missing or empty.
std::wstring AddressOf(const settings::SettingsStore& store, const MediaAddress& entry);

inline constexpr wchar_t kAddressesSection[] = L"Addresses";

// The live chooser's rows that play in MediaPlayer; the other rows open the TV window.
struct LiveStreamRow {
  int row;
  MediaAddress address;
};
inline constexpr LiveStreamRow kLiveStreams[] = {
    {0, {L"LiveStream0", L"http://radio.tovimo.example/reciter1-24h"}},
    {1, {L"LiveStream1", L"http://radio.tovimo.example/reciter2"}},
    {2, {L"LiveStream2", L"mms://radio.tovimo.example/quran-cairo"}},
    {4, {L"LiveStream4", L"http://tv.tovimo.example/almajd-quran"}},
    {7, {L"LiveStream7", L"http://tv.tovimo.example/tovimo"}},
    {8, {L"LiveStream8", L"http://radio.tovimo.example/famous-reciters.asx"}},
    {9, {L"LiveStream9", L"http://tv.tovimo.example/iqraa.asx"}},
    {10, {L"LiveStream10", L"mms://tv.tovimo.example/huda"}},
    {11, {L"LiveStream11", L"mms://tv.tovimo.example/makkah"}},
};

// The TV window's Qur'an radio: the same station as the chooser's row 2.
inline constexpr MediaAddress kTvWindowRadio{L"TvWindowRadio", L"mms://radio.tovimo.example/quran-cairo"};

// The TV window's channel pages, in the order of kChannelButtons (LiveTvWindow.h).
inline constexpr MediaAddress kChannelPages[] = {
    {L"ChannelSafa", L"https://tv.tovimo.example/live/safa"},
    {L"ChannelIqraa", L"https://tv.tovimo.example/live/iqraa"},
    {L"ChannelDaleel", L"https://tv.tovimo.example/live/daleel"},
    {L"ChannelJazeera", L"https://tv.tovimo.example/live/aljazeera"},
    {L"ChannelJazeeraMisr", L"https://tv.tovimo.example/live/aljazeera-misr"},
    {L"ChannelJazeeraMubasher", L"https://tv.tovimo.example/live/aljazeera-mubasher"},
    {L"ChannelMajdQuran", L"https://tv.tovimo.example/live/almajd-quran"},
    {L"ChannelHadeeth", L"https://tv.tovimo.example/live/alhadeeth"},
    {L"ChannelNas", L"https://tv.tovimo.example/live/annas"},
    {L"ChannelRahma", L"https://tv.tovimo.example/live/arrahma"},
    {L"ChannelMajd", L"https://tv.tovimo.example/live/almajd"},
};

// The site buttons SiteButtons(0..2) and ProgramSiteButton, with their captions.
struct SitePage {
  const wchar_t* caption;
  MediaAddress address;
};
inline constexpr SitePage kSitePages[] = {
    {L"الأخبار", {L"SiteNews", L"https://news.tovimo.example/"}},
    {L"المنتدى", {L"SiteForum", L"https://forum.tovimo.example/index.php"}},
    {L"مقارنة الأديان", {L"SiteReligions", L"https://religions.tovimo.example/"}},
    {L"موقع البرنامج", {L"SiteMain", L"https://tovimo.example/"}},
};

// The partner rooms of PartnerRoomButtons(0..13); index 12 carries index 1's caption and opens nothing.
struct PartnerRoom {
  const wchar_t* caption;
  const wchar_t* title;  // the room's name as the chat client writes it
  MediaAddress page;
};
inline constexpr PartnerRoom kPartnerRooms[] = {
    {L"نور الهدى", L"Nour Al Huda", {L"PartnerRoom0", L"https://rooms.tovimo.example/room/1001"}},
    {L"دعوة الحق", L"Dawat Al Haq", {L"PartnerRoom1", L"https://rooms.tovimo.example/room/1002"}},
    {L"طريق الإيمان", L"Tareeq Al Iman", {L"PartnerRoom2", L"https://rooms.tovimo.example/room/1003"}},
    {L"منبر التوحيد", L"Minbar Al Tawheed", {L"PartnerRoom3", L"https://rooms.tovimo.example/room/1004"}},
    {L"أهل السنة", L"Ahl Al Sunna", {L"PartnerRoom4", L"https://rooms.tovimo.example/room/1005"}},
    {L"الحوار الهادئ", L"Calm Dialogue", {L"PartnerRoom5", L"https://rooms.tovimo.example/room/1006"}},
    {L"صوت القرآن", L"Sawt Al Quran", {L"PartnerRoom6", L"https://rooms.tovimo.example/room/1007"}},
    {L"الفرقان", L"Al Furqan", {L"PartnerRoom7", L"https://rooms.tovimo.example/room/1008"}},
    {L"دار الأرقم", L"Dar Al Arqam", {L"PartnerRoom8", L"https://rooms.tovimo.example/room/1009"}},
    {L"السراج المنير", L"Al Siraj Al Munir", {L"PartnerRoom9", L"https://rooms.tovimo.example/room/1010"}},
    {L"بيت الحكمة", L"Bayt Al Hikma", {L"PartnerRoom10", L"https://rooms.tovimo.example/room/1011"}},
    {L"الكلمة الطيبة", L"Al Kalima Al Tayyiba", {L"PartnerRoom11", L"https://rooms.tovimo.example/room/1012"}},
    {L"دعوة الحق", nullptr, {nullptr, nullptr}},
    {L"رياض الصالحين", L"Riyadh Al Saliheen", {L"PartnerRoom13", L"https://rooms.tovimo.example/room/1014"}},
};

}  // namespace media
