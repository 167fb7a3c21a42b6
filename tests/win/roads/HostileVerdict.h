#pragma once
// What the room had a right to get for each event of the hostile stream: the posts and client commands the
// program made while one event was played, judged against what the user and the sanctions asked for.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HostileRoom.h"
#include "channel/ChannelRecords.h"

namespace roads {

// What the judge counted over the stream.
struct Verdicts {
  int requests = 0, answered = 0;   // the user's verse requests, and those answered
  int phrases = 0, phrasesAnswered = 0;  // the user's own phrase, and its pair's answer posted once
  int forbiddenJoins = 0, welcomes = 0, commands = 0;
  int sanctionPosts = 0;            // the clear text after a sanction
  std::vector<std::string> faults;  // each post or command the room had no right to, each answer missing
};

class HostileVerdict {
 public:
  explicit HostileVerdict(const hostile::Cast& cast);
  // Before the event is played: a stranger who writes the forbidden word or a link may be sanctioned, for this
  // event (with its clear text) and from now on.
  void Expect(const hostile::Event& event);
  // What the room received while the event was played (number is its place in the stream).
  void Judge(int number, const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
             const std::vector<fakeclient::CommandRecord>& commands);
  const Verdicts& verdicts() const { return verdicts_; }

 private:
  bool IsWelcome(const fakeclient::PostRecord& post) const;
  void JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
                  const std::function<void(const std::string&)>& fault);

  hostile::Cast cast_;
  std::wstring welcomeStart_;
  std::set<std::wstring> mayBeSanctioned_;
  bool sanctionable_ = false;  // the event being judged
  Verdicts verdicts_;
};

}  // namespace roads
