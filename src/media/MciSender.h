#pragma once
// The platform's MCI command strings as the media features send them: a command with no reply, a query with
// a reply of at most a given length, and the text the platform gives for an error code. 0 is success.
#include <cstddef>
#include <string>

namespace media {

struct MciReply {
  unsigned code = 0;
  // Up to the first NUL; what the device wrote even when the code is an error.
  std::wstring text;
};

class MciSender {
 public:
  virtual ~MciSender() = default;
  virtual unsigned Send(const std::wstring& command) = 0;
  virtual MciReply Query(const std::wstring& command, std::size_t capacity) = 0;
  virtual std::wstring ErrorText(unsigned code) = 0;
};

}  // namespace media
