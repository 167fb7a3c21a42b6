#include "media/cMCI.h"

#include <cwchar>

#include "media/MciCommands.h"

namespace media {
namespace {

// Plain decimal without a leading blank; whole numbers without a fraction.
std::wstring Decimal(float value) {
  wchar_t text[48];
  std::swprintf(text, 48, L"%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

void cMCI::OpenMCI() {
  if (filename_.empty()) return;
  Send(kMciOpenPrefix + filename_ + kMciAliasSuffix);
  Send(kMciTimeFormat0);
}

void cMCI::SetVolume(short Volume) { Send(kMciVolumePrefix + std::to_wstring(Volume)); }

std::wstring cMCI::ShowError(unsigned Error) { return sender_.ErrorText(Error); }

// Our players are MCI devices too: only this alias is closed.
void cMCI::CloseMCI() { Send(kMciClose); }

void cMCI::Play(float From) { Send(kMciPlayPrefix + Decimal(From)); }

void cMCI::StopMCI() { Send(kMciStop); }

void cMCI::SeekTo(float MilliSec) { Send(kMciSeekPrefix + Decimal(MilliSec)); }

void cMCI::Pause() { Send(kMciPause); }

void cMCI::ResumeMCI() { Send(kMciResume); }

std::wstring cMCI::Status(const wchar_t* command) {
  MciReply reply = sender_.Query(command, 255);
  result_ = reply.code;
  return reply.text;
}

std::wstring cMCI::Mode() { return Status(kMciMode); }

std::wstring cMCI::Length() { return Status(kMciLength); }

std::wstring cMCI::Position() { return Status(kMciPosition); }

}  // namespace media
