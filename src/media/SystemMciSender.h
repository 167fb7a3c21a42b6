#pragma once
// The platform's MCI command strings (mciSendStringW, mciGetErrorStringW).
#include "media/MciSender.h"

namespace media {

class SystemMciSender : public MciSender {
 public:
  unsigned Send(const std::wstring& command) override;
  MciReply Query(const std::wstring& command, std::size_t capacity) override;
  std::wstring ErrorText(unsigned code) override;
};

}  // namespace media
