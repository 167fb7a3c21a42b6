#pragma once
// What the room had a right to get for each event of the hostile stream: the posts and client commands the
// program made while one bot tick's events were played and read, judged against what the user and the
// sanctions asked for.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HostileRoom.h"
#include "channel/ChannelRecords.h"

namespace roads {

struct RequestTally {
  int requests = 0, answered = 0;
};

// What the judge counted over the stream.
struct Verdicts {
  int requests = 0, answered = 0;   // the user's verse requests, and those answered
  // The same by the scene they came in ("Alone", a scene's name; a pair's with the request first or second;
  // "place lost, " before it where the bot's reading lost its place in that tick).
  std::map<std::string, RequestTally> requestsByScene;
  std::map<std::string, int> scenes;  // the ticks of each scene
  int historyChanges = 0;           // clears, trims and floods
  int ownWhisperPosts = 0;          // the user's saved text that writes a whisper block, sent
  int phrases = 0, phrasesAnswered = 0;  // the user's own phrase, and its pair's answer posted once
  int forbiddenJoins = 0, welcomes = 0, commands = 0;
  int sanctionPosts = 0;            // the clear text after a sanction
  std::vector<std::string> faults;  // each post or command the room had no right to, each answer missing
};

class HostileVerdict {
 public:
  explicit HostileVerdict(const hostile::Cast& cast);
  // Before a tick's events are played: a stranger who writes the forbidden word or a link may be sanctioned, for
  // this event (with its clear text) and from now on.
  void Expect(const std::vector<hostile::Event>& tick);
  // What the room received while the tick's events were played and read (number is the first's place in the
  // stream). placeLost: the bot's reading lost its place in the history meanwhile, and a request, the user's
  // phrase or a join may be lost with it.
  void Judge(int number, const std::vector<hostile::Event>& tick, const std::vector<fakeclient::PostRecord>& posts,
             const std::vector<fakeclient::CommandRecord>& commands, bool placeLost);
  const Verdicts& verdicts() const { return verdicts_; }

 private:
  using Fault = std::function<void(const std::string&)>;
  bool IsWelcome(const fakeclient::PostRecord& post) const;
  // An event in a tick of its own, as the stream has always played them.
  void JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts, bool placeLost,
                  const Fault& fault);
  // A scene's tick: a sanction's clear text for each message that may be sanctioned, the answer to each
  // request of the user's, nothing else; a request that may not be told apart or was lost with the place need
  // not be answered.
  void JudgeScene(const std::vector<hostile::Event>& tick, const std::vector<fakeclient::PostRecord>& posts,
                  bool placeLost, const Fault& fault);
  // The verse of the request a post answers, when it is an answer to one.
  std::optional<int> AnsweredVerse(const fakeclient::PostRecord& post) const;
  void Count(const std::string& scene, bool answered, bool placeLost);

  hostile::Cast cast_;
  std::wstring welcomeStart_;
  std::set<std::wstring> mayBeSanctioned_;
  int sanctionable_ = 0;  // the messages of the tick being judged that may be sanctioned
  Verdicts verdicts_;
};

}  // namespace roads
