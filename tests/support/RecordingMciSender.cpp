/*
 * Logs each MCI command and answers it from the test's table, with Send built on Query so both
 * share one log and one lookup.
 */
#include "support/RecordingMciSender.h"

namespace media {

// Capacity 0 cuts away the reply's text, so just the code is left.
unsigned RecordingMciSender::Send(const std::wstring& command) { return Query(command, 0).code; }

MciReply RecordingMciSender::Query(const std::wstring& command, std::size_t capacity) {
  commands.push_back(command);
  // The callback runs before the lookup, so an answer it adds for this very command is already
  // found.
  if (onCommand) onCommand(command);
  auto found = answers.find(command);
  MciReply reply = found != answers.end() ? found->second : MciReply{refuseOthers, L""};
  // With capacity 3, a reply of "playing" comes back as "pla".
  if (reply.text.size() > capacity) reply.text.resize(capacity);
  return reply;
}

std::wstring RecordingMciSender::ErrorText(unsigned code) { return L"MCI error " + std::to_wstring(code); }

}  // namespace media
