/*
 * Holds the choices of the converter's lists as constant tables and hands each out as a view.
 * Nothing is copied: a span points straight at its table, which lasts as long as the program, so a
 * caller may keep it. An entry inserted in the middle shifts the index of those after it. The
 * tables do not limit the engine, whose options take free text, and some presets use values that
 * are not listed here.
 */
#include "media/converter/ConverterLists.h"

namespace media {
namespace {

// No name here holds a blank, a quote or a trailing backslash, so QuoteArgument leaves a codec
// from this table unquoted after -vcodec.
constexpr const wchar_t* kVideoCodecs[] = {
    L"4xm",        L"8bps",       L"asv1",       L"asv2",       L"camtasia",  L"cinepak",    L"cljr",
    L"cyuv",       L"dvvideo",    L"ffv1",       L"ffvhuff",    L"flic",      L"flv",        L"h261",
    L"h263",       L"h263i",      L"h263p",      L"h264",       L"huffyuv",   L"idcinvideo", L"indeo3",
    L"interplayvideo", L"ljpeg",  L"loco",       L"mdec",       L"mjpeg",     L"mjpegb",     L"pgm",
    L"pgmyuv",     L"png",        L"ppm",        L"qdraw",      L"qpeg",      L"qtrle",      L"rawvideo",
    L"roqvideo",   L"rpza",       L"rv10",       L"rv20",       L"smc",       L"snow",       L"sp5x",
    L"svq1",       L"svq3",       L"theora",     L"truemotion1", L"ultimotion", L"vc9",      L"vcr1",
    L"vmdvideo",   L"vp3",        L"vqavideo",   L"wmv1",       L"wmv2",      L"wmv3",       L"wnv1",
    L"xan_wc3",    L"xl",         L"xvid",       L"zlib",       L"mpeg1video", L"mpeg2video", L"mpeg4",
    L"mpegvideo",  L"msmpeg4",    L"msmpeg4v1",  L"msmpeg4v2",  L"msrle",     L"msvideo1",   L"mszh",
    L"pam",        L"pbm"};

constexpr const wchar_t* kAudioCodecs[] = {
    L"ac3",           L"aac",           L"alac",          L"amr_nb",          L"mp2",
    L"mp3",           L"mp3adu",        L"mp3on4",        L"mace3",           L"mace6",
    L"interplay_dpcm", L"pcm_alaw",     L"pcm_mulaw",     L"pcm_s16be",       L"pcm_s16le",
    L"pcm_s8",        L"pcm_u16be",     L"pcm_u16le",     L"pcm_u8",          L"adpcm_4xm",
    L"adpcm_adx",     L"adpcm_ct",      L"adpcm_ea",      L"adpcm_ima_dk3",   L"adpcm_ima_dk4",
    L"adpcm_ima_qt",  L"adpcm_ima_smjpeg", L"adpcm_ima_wav", L"adpcm_ima_ws",  L"adpcm_ms",
    L"adpcm_swf",     L"adpcm_xa",      L"real_144",      L"real_288",        L"roq_dpcm",
    L"shorten",       L"sol_dpcm",      L"sonic",         L"wmav1",           L"wmav2",
    L"ws_snd1",       L"xan_dpcm",      L"sonicls",       L"vmdaudio",        L"g726",
    L"flac"};

// The presets also use 120 and 400, which are not entries here.
constexpr const wchar_t* kVideoBitrates[] = {L"216", L"360", L"512", L"768", L"1000", L"1200", L"1500"};
// Runs from the highest rate down, unlike the bitrate and sample rate tables, which rise.
constexpr const wchar_t* kFrameRates[] = {L"30", L"29.97", L"25", L"24", L"11"};
// The 160x112 of one Sony PSP preset is not among these.
constexpr const wchar_t* kFrameSizes[] = {L"128x96",  L"176x144", L"320x240", L"352x288",  L"368x208",
                                          L"640x480", L"704x576", L"800x600", L"1024x768", L"1408x1152"};
constexpr const wchar_t* kAudioBitrates[] = {L"48", L"64", L"80", L"128", L"192", L"256", L"384", L"512"};
// Three of the Sony PSP presets use 24000, which is not an entry.
constexpr const wchar_t* kSampleRates[] = {L"8000", L"22050", L"44100", L"48000"};
// Each entry carries its leading dot, as the presets' extensions do; ApplyCustomFormat returns its
// text without adding one.
constexpr const wchar_t* kExtensions[] = {
    L".3g2", L".3gp", L".aif", L".aifc", L".aiff", L".au",  L".avi", L".snd", L".asf", L".cda",
    L".dvr-ms", L".dv", L".flv", L".ivf", L".mpg",  L".mpeg", L".m1v", L".mp2", L".mp3", L".mp4",
    L".mpe", L".mpv2", L".m3u", L".mpa", L".mid",  L".midi", L".mov", L".ogg", L".qt",  L".ra",
    L".rm",  L".ram", L".rmi", L".swf", L".wma",  L".wmv", L".wm",  L".wav", L".wmz", L".wms"};

}  // namespace

// The span takes its length from the array's type, so an added entry needs no count changed.
std::span<const wchar_t* const> VideoCodecEntries() { return kVideoCodecs; }
std::span<const wchar_t* const> AudioCodecEntries() { return kAudioCodecs; }
std::span<const wchar_t* const> VideoBitrateEntries() { return kVideoBitrates; }
std::span<const wchar_t* const> FrameRateEntries() { return kFrameRates; }
std::span<const wchar_t* const> FrameSizeEntries() { return kFrameSizes; }
std::span<const wchar_t* const> AudioBitrateEntries() { return kAudioBitrates; }
std::span<const wchar_t* const> SampleRateEntries() { return kSampleRates; }
std::span<const wchar_t* const> ExtensionEntries() { return kExtensions; }

}  // namespace media
