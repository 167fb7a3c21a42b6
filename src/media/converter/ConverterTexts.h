#pragma once
// The converter's own texts, each written once here.

namespace media {

// The outside converter, in the program folder.
inline constexpr wchar_t kConverterExecutable[] = L"avformat.dll";
inline constexpr wchar_t kConverterOutputSubfolder[] = L"\\Tovimo\\";

// Errors the engine reports through ErrorEvent.
inline constexpr wchar_t kNoSourceFile[] = L"No source filename defined";
inline constexpr wchar_t kNoDestinationFile[] = L"No destination filename defined";
inline constexpr wchar_t kUnableToLocate[] = L"Unable to locate ";
inline constexpr wchar_t kUnableToStart[] = L"Unable to start ";
inline constexpr wchar_t kSameFileRefused[] = L"لا يمكن التحويل إلى الملف نفسه";

// How a conversion ended.
inline constexpr wchar_t kConvertedText[] = L"تم التحويل بنجاح";
inline constexpr wchar_t kFailedTextPrefix[] = L"فشل التحويل (";
inline constexpr wchar_t kFailedTextSuffix[] = L")";
inline constexpr wchar_t kCancelledText[] = L"تم إلغاء التحويل";

// The status line while converting, one per step of the cycle.
inline constexpr const wchar_t* kProgressTexts[] = {
    L"فضلا انتظر قليلا يتم التحويل الان...", L"فضلا انتظر قليلا يتم التحويل الان>..",
    L"فضلا انتظر قليلا يتم التحويل الان.>.", L"فضلا انتظر قليلا يتم التحويل الان..>"};

// The window.
inline constexpr wchar_t kConverterCaptionText[] = L"(Tovimo  (محول صوت وفيديو";
inline constexpr int kConverterCaptionIndent = 42;
inline constexpr wchar_t kSourceFrameCaption[] = L" الملف المراد تحويله";
inline constexpr wchar_t kBrowseCaption[] = L"استعراض";
inline constexpr wchar_t kTargetFrameCaption[] = L"الصيغة المراد التحوبل البها";
inline constexpr wchar_t kFolderFrameCaption[] = L"مسار الملف بعد التحويل";
inline constexpr wchar_t kConvertCaption[] = L"تحويل الان";
inline constexpr wchar_t kCancelCaption[] = L"الغاء";
inline constexpr wchar_t kExitCaption[] = L"خروج";
inline constexpr wchar_t kVideoFrameCaption[] = L"Video";
inline constexpr wchar_t kAudioFrameCaption[] = L"Audio";
inline constexpr wchar_t kCodecLabel[] = L"Codec";
inline constexpr wchar_t kBitrateLabel[] = L"Bitrate";
inline constexpr wchar_t kFramerateLabel[] = L"Framerate";
inline constexpr wchar_t kSizeLabel[] = L"Size";
inline constexpr wchar_t kExtensionLabel[] = L"Extension";
inline constexpr wchar_t kSamplesLabel[] = L"Samples";
inline constexpr wchar_t kChannelsLabel[] = L"Channels";
inline constexpr wchar_t kSameQualityCaption[] = L"SameQuality";
inline constexpr wchar_t kDeInterlaceCaption[] = L"DeInterlace";
inline constexpr wchar_t kMonoCaption[] = L"Mono";
inline constexpr wchar_t kStereoCaption[] = L"Stereo";
inline constexpr wchar_t kLoadedPrefix[] = L"Loaded ";

// The source-file dialog.
inline constexpr wchar_t kSourceDialogTitle[] = L"Select File To Convert";
// Description and pattern pairs, each part ended by a NUL, the list by a second one.
inline constexpr wchar_t kSourceDialogFilter[] =
    L"كل الملفات \0*.*\0WAVE (*.wav)\0*.wav\0MPG (*.mpg)\0*.mpg\0AVI (*.avi)\0*.avi\0MPEG (*.mpeg)\0*.mpeg\0"
    L"MOV (*.mov)\0*.mov\0flv(*.flv)\0*.flv\0MP3 (*.mp3)\0*.mp3\0";

// A target none of the entries has.
inline constexpr wchar_t kNotSupportedTitle[] = L"Not Supported";
inline constexpr wchar_t kNotSupportedPrefix[] = L"Error: ";
inline constexpr wchar_t kNotSupportedSuffix[] = L" is not defined.";

// The settings.
inline constexpr wchar_t kConverterApplication[] = L"VarivizUV";
inline constexpr wchar_t kConverterSection[] = L"Options";

// The custom row's name in the target list, and the target of first use.
inline constexpr wchar_t kCustomFormat[] = L"Custom Format";
inline constexpr wchar_t kDefaultTarget[] = L"AVI (MPEG4-XviD-Best Quality)";

}  // namespace media
