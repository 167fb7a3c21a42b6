/*
 * Turns each player call into one MCI command text for the alias CurrMp3 and keeps the sender's
 * last result code in result_. Filename must be set before OpenMCI, and the other commands need
 * the alias that OpenMCI creates.
 */
#include "media/MciAliasPlayer.h"

#include <cwchar>

#include "media/MciCommands.h"

namespace media {
namespace {

// Plain decimal without a leading blank; whole numbers without a fraction.
std::wstring Decimal(float value) {
  // For example, 1500.0 becomes "1500" and 0.5 becomes "0.5".
  wchar_t text[48];
  std::swprintf(text, 48, L"%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

// The name is empty only until Filename is first called, since that adds quotes. The time format
// comes second because it addresses the alias just opened.
void MciAliasPlayer::OpenMCI() {
  if (filename_.empty()) return;
  Send(kMciOpenPrefix + filename_ + kMciAliasSuffix);
  Send(kMciTimeFormatMilliseconds);
}

void MciAliasPlayer::SetVolume(short Volume) { Send(kMciVolumePrefix + std::to_wstring(Volume)); }

std::wstring MciAliasPlayer::ShowError(unsigned Error) { return sender_.ErrorText(Error); }

// Our players are MCI devices too: only this alias is closed.
void MciAliasPlayer::CloseMCI() { Send(kMciClose); }

void MciAliasPlayer::Play(float From) { Send(kMciPlayPrefix + Decimal(From)); }

void MciAliasPlayer::StopMCI() { Send(kMciStop); }

void MciAliasPlayer::SeekTo(float MilliSec) { Send(kMciSeekPrefix + Decimal(MilliSec)); }

void MciAliasPlayer::Pause() { Send(kMciPause); }

void MciAliasPlayer::ResumeMCI() { Send(kMciResume); }

// The text is returned whatever the code is.
std::wstring MciAliasPlayer::Status(const wchar_t* command) {
  MciReply reply = sender_.Query(command, 255);
  result_ = reply.code;
  return reply.text;
}

std::wstring MciAliasPlayer::Mode() { return Status(kMciMode); }

std::wstring MciAliasPlayer::Length() { return Status(kMciLength); }

std::wstring MciAliasPlayer::Position() { return Status(kMciPosition); }

}  // namespace media
