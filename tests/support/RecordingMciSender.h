#pragma once
// An MCI sender that keeps every command it is given and answers from a table a test fills: commands it does
// not know succeed with an empty reply, or are all refused while no device is open.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media/MciSender.h"

namespace media {

class RecordingMciSender : public MciSender {
 public:
  unsigned Send(const std::wstring& command) override;
  MciReply Query(const std::wstring& command, std::size_t capacity) override;
  std::wstring ErrorText(unsigned code) override;

  // Every command sent or queried, in order.
  std::vector<std::wstring> commands;
  // Answers by exact command text.
  std::map<std::wstring, MciReply> answers;
  // Refuses everything not in answers with this code (0: accept).
  unsigned refuseOthers = 0;
  // Runs for each command before it is answered (a test creates the saved file here).
  std::function<void(const std::wstring&)> onCommand;
};

}  // namespace media
