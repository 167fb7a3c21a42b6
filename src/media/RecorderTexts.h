#pragma once
// The sound recorder's captions, each written once here.

namespace media {

inline constexpr wchar_t kRecordCaption[] = L"بدء التسجيل";
inline constexpr wchar_t kRecordingCaption[] = L"يتم التسجيل الان...";
inline constexpr wchar_t kNewRecordingCaption[] = L"تسجيل جديد";
inline constexpr wchar_t kStopRecordingCaption[] = L"إيقاف التسجيل";
inline constexpr wchar_t kPauseCaption[] = L"ايقاف مؤقت";
inline constexpr wchar_t kResumeCaption[] = L"استكمال التسجيل";
inline constexpr wchar_t kPlayRecordingCaption[] = L"تشغيل التسجيل";
inline constexpr wchar_t kStopPlayingCaption[] = L"ايقاف التشغيل";
inline constexpr wchar_t kSaveAsCaption[] = L"....حفظ إلى";
inline constexpr wchar_t kMixerCaption[] = L"إعدادات التسجيل";
inline constexpr wchar_t kXpCaption[] = L"xp";
inline constexpr wchar_t kVistaCaption[] = L"vista";

// The save dialog.
inline constexpr wchar_t kWavFilter[] = L"WAV file (*.wav*)\0*.wav\0";
inline constexpr unsigned kWavSaveFlags = 1026;
// Application and section of the save dialog's two keys: the program's name.
inline constexpr wchar_t kRecorderSettingsName[] = L"tovimo";
inline constexpr wchar_t kDefaultPathKey[] = L"Default Path";
inline constexpr wchar_t kDefaultFilenameKey[] = L"Default Filename";

// The recording mixers, by name in the system folder, with their argument.
inline constexpr wchar_t kXpMixer[] = L"sndvol32.exe";
inline constexpr wchar_t kVistaMixer[] = L"Sndvol.exe";
inline constexpr wchar_t kMixerArguments[] = L"/rec";

}  // namespace media
