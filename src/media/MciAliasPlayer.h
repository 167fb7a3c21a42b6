#pragma once
// One sound file played under the fixed alias CurrMp3; every instance addresses the same device.
#include <string>

#include "media/MciSender.h"

namespace media {

class MciAliasPlayer {
 public:
  explicit MciAliasPlayer(MciSender& sender) : sender_(sender) {}

  // The stored name carries a double quote at each end, so a path with blanks opens.
  std::wstring Filename() const { return filename_; }
  void Filename(const std::wstring& vFileName) { filename_ = L"\"" + vFileName + L"\""; }

  void OpenMCI();
  void SetVolume(short Volume);
  std::wstring ShowError(unsigned Error);
  void CloseMCI();
  void Play(float From);
  void StopMCI();
  void SeekTo(float MilliSec);
  void Pause();
  void ResumeMCI();
  std::wstring Mode();
  std::wstring Length();
  std::wstring Position();

 private:
  void Send(const std::wstring& command) { result_ = sender_.Send(command); }
  std::wstring Status(const wchar_t* command);

  MciSender& sender_;
  std::wstring filename_;
  unsigned result_ = 0;
};

}  // namespace media
