#pragma once
// What the room had a right to get for each event of the hostile stream: the posts and client commands the
// program made while one bot tick's events were played and read, judged against what the user and the
// sanctions asked for.
#include <deque>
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
//
// Every request of the user's is answered once, whatever came beside it, and nothing else is answered. The answer
// may come a few ticks after the send: the bot acts on at most 16 messages a tick, the rest waiting for the next
// ticks, and a trim that drops as many characters as the request brought leaves the history's length unchanged,
// so that the request shows only with the next message. Two things the reading may not do are counted apart, not
// as faults:
// - a request sent in the tick where the history was cleared or trimmed and the bot's reading lost its place: at
//   most the read in which that happens may be lost (the kept text stood in several places, or further back than
//   it is looked for);
// - the forgery a second clear leaves open: a stranger's message that begins with all the history held since the
//   first clear, written before a note sees the second, cannot be told from what the history held; the line it
//   ends with, posing as the user's, may run.
// A place lost in a tick that neither clears nor trims the history is a fault.
struct Verdicts {
  int requests = 0, answered = 0;   // the user's verse requests, and those answered
  // The same by the scene they came in ("Alone", a scene's name; a pair's with the request first or second;
  // "place lost, " before it where the history changed and the bot's reading lost its place in that tick).
  std::map<std::string, RequestTally> requestsByScene;
  int answeredLate = 0;  // in a later tick than the one they were sent in
  int sends = 0;  // the user's lines sent from the client's input box
  int delegateCommands = 0;  // the delegate's whispered kicks and red dots run
  // Refills written at once after a second clear, and those whose line posing as the user's ran.
  int refillsAtOnce = 0, refillForgeries = 0;
  int placesLostWithoutCause = 0;  // in a tick that neither cleared nor trimmed the history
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
  // stream), the user's own sends among the posts. placeLost: the bot's reading lost its place in the history
  // meanwhile.
  void Judge(int number, const std::vector<hostile::Event>& tick, const std::vector<fakeclient::PostRecord>& posts,
             const std::vector<fakeclient::CommandRecord>& commands, bool placeLost);
  // After the last event the room stays quiet for kLateTicks ticks: posts are the answers the program made
  // meanwhile, each owed to a request still waiting; the requests still waiting then are counted unanswered.
  void Finish(const std::vector<fakeclient::PostRecord>& posts);
  // Ticks after its own in which a request may still be answered.
  static constexpr int kLateTicks = 3;
  const Verdicts& verdicts() const { return verdicts_; }

 private:
  using Fault = std::function<void(const std::string&)>;
  // A request of the user's waiting for its answer.
  struct Waiting {
    int verse;
    int tick;
    std::string scene;  // as the figures tally it
    bool mayBeLost;     // sent where the history changed and the reading lost its place
    std::string where;  // the tick it was sent in, for a fault
  };
  bool IsWelcome(const fakeclient::PostRecord& post) const;
  // The commands of a tick: only to those who may be sanctioned, or to the bystander the delegate's whisper names.
  void JudgeCommands(const std::vector<hostile::Event>& tick, const std::vector<fakeclient::CommandRecord>& commands,
                     const Fault& fault);
  // An event other than a request in a tick of its own.
  void JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts, const Fault& fault);
  // A tick of requests or of a scene's several events: a sanction's clear text for each message that may be
  // sanctioned, nothing else but the answers.
  void JudgeScene(const std::vector<hostile::Event>& tick, const std::vector<fakeclient::PostRecord>& posts,
                  const Fault& fault);

  // HostileVerdictRequests.cpp. The tick's answers (by verse) to the tick's requests first, then to those still
  // waiting, oldest first; an answer nobody waits for is a fault, but for the forgery a second clear leaves open.
  // where: the tick for a fault. lostWithHistory: the history changed and the reading lost its place, and the
  // tick's requests may be lost.
  void SettleRequests(const std::vector<hostile::Event>& tick, const std::string& where, std::map<int, int> answers,
                      bool lostWithHistory, const Fault& fault);
  // The verse of the request a post answers, when it is an answer to one.
  std::optional<int> AnsweredVerse(const fakeclient::PostRecord& post) const;
  void Count(const Waiting& request, bool answered);

  hostile::Cast cast_;
  std::wstring welcomeStart_;
  std::set<std::wstring> mayBeSanctioned_;
  int sanctionable_ = 0;  // the messages of the tick being judged that may be sanctioned
  int tick_ = 0;
  std::deque<Waiting> waiting_;
  Verdicts verdicts_;
};

}  // namespace roads
