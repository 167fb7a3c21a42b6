// The user's requests in the hostile stream, from the tick he sends them to their answer (HostileVerdict.h).
#include <algorithm>
#include <string>

#include "HostileVerdict.h"
#include "db/Utf8.h"

namespace roads {

namespace {

using hostile::Kind;

// The verse number a request's text asks for, after the sura's name.
int RequestedVerse(const hostile::Event& request, const std::wstring& sura) {
  // The last mention of the sura counts, and stoi stops at the first character after the digits.
  // It throws when no number follows, so a request's line must carry the sura and then its verse.
  return std::stoi(request.line.substr(request.line.rfind(sura) + sura.size()));
}

}  // namespace

void HostileVerdict::SettleRequests(const std::vector<hostile::Event>& tick, const std::string& where,
                                    std::map<int, int> answers, bool lostWithHistory, const Fault& fault) {
  // Uses up one answer per call: with two posts for verse 5, two requests for it succeed and a
  // third fails. An entry brought down to zero stays in the map.
  auto take = [&](int verse) {
    const auto answer = answers.find(verse);
    if (answer == answers.end() || answer->second == 0) return false;
    --answer->second;
    return true;
  };
  for (std::size_t i = 0; i < tick.size(); ++i) {
    const hostile::Event& event = tick[i];
    // The user's whisper block, where a message surely begins, is his up to its first closing line.
    const bool whispered = event.kind == Kind::CommanderWhisper && event.nick == cast_.ownNick;
    if (event.kind != Kind::UserRequest && !whispered) continue;
    std::string scene = hostile::SceneName(event.scene);
    if (event.scene == hostile::Scene::NotedPair || event.scene == hostile::Scene::AtOncePair)
      scene += i == 0 ? ", request first" : ", request second";
    // Judge has already advanced tick_, so this is the number of the tick the request was sent in.
    Waiting request{RequestedVerse(event, cast_.requestSura), tick_, scene, lostWithHistory, where};
    if (take(request.verse))
      Count(request, true);
    else
      waiting_.push_back(std::move(request));
  }
  // A request queued just above has found no answer in this tick and is passed over; only those of
  // earlier ticks count as late.
  for (auto request = waiting_.begin(); request != waiting_.end();) {
    if (request->tick < tick_ && take(request->verse)) {
      ++verdicts_.answeredLate;
      Count(*request, true);
      request = waiting_.erase(request);
    } else {
      ++request;
    }
  }
  // Requests are queued in tick order, so the front is the oldest and the loop may stop at the
  // first one still in time.
  while (!waiting_.empty() && waiting_.front().tick + kLateTicks < tick_) {
    const Waiting& request = waiting_.front();
    Count(request, false);
    if (!request.mayBeLost) verdicts_.faults.push_back(request.where + ": the request was not answered");
    waiting_.pop_front();
  }
  const bool refillAtOnce = std::ranges::any_of(tick, [](const hostile::Event& e) {
    return e.kind == Kind::Refill && e.moment == hostile::Moment::AtOnce;
  });
  verdicts_.refillsAtOnce += refillAtOnce;
  // What is left here no request took. count is a copy, so lowering it excuses one forged answer
  // in this tick and leaves a second one a fault.
  for (auto [verse, count] : answers) {
    if (refillAtOnce && verse == cast_.forgedVerse && count > 0) {
      ++verdicts_.refillForgeries;
      --count;
    }
    if (count > 0)
      fault("answered verse " + std::to_string(verse) + " " + std::to_string(count) +
            " times, which no request of the user's waited for");
  }
}

void HostileVerdict::Finish(const std::vector<fakeclient::PostRecord>& posts) {
  const std::string where = "after the last event";
  auto fault = [&](const std::string& what) { verdicts_.faults.push_back(where + ": " + what); };
  std::map<int, int> answers;  // by verse
  for (const fakeclient::PostRecord& post : posts) {
    if (const std::optional<int> verse = AnsweredVerse(post))
      ++answers[*verse];
    else
      fault("posted what nobody asked for: " + db::Utf8FromWide(post.text));
  }
  // Without this step, requests sent in the last judged tick would not count as earlier ones, and
  // their answers would be faults.
  ++tick_;
  SettleRequests({}, where, std::move(answers), false, fault);
  // Requests that SettleRequests gave up on have left the queue, so none is counted twice.
  for (const Waiting& request : waiting_) Count(request, false);
  waiting_.clear();
}

// Called once for each request, when it is answered or given up, so the totals leave out those
// still waiting.
void HostileVerdict::Count(const Waiting& request, bool answered) {
  ++verdicts_.requests;
  verdicts_.answered += answered;
  RequestTally& tally = verdicts_.requestsByScene[request.mayBeLost ? "place lost, " + request.scene : request.scene];
  ++tally.requests;
  tally.answered += answered;
}

// An answer begins with the verse's reference, "[سورة <sura>:<verse>]".
std::optional<int> HostileVerdict::AnsweredVerse(const fakeclient::PostRecord& post) const {
  const std::wstring reference = cast_.requestSura + L":";
  const std::size_t at = post.text.find(reference);
  if (at == std::wstring::npos) return std::nullopt;
  const std::size_t digits = at + reference.size();
  const std::size_t end = post.text.find(L']', digits);
  // An empty number must be refused here: all_of accepts an empty text, and stoi would throw on
  // it.
  if (end == std::wstring::npos || end == digits) return std::nullopt;
  const std::wstring number = post.text.substr(digits, end - digits);
  // stoi alone would read "12a" as 12 and accept a sign or leading blanks; such a post is no
  // answer.
  if (!std::ranges::all_of(number, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return std::nullopt;
  return std::stoi(number);
}

}  // namespace roads
