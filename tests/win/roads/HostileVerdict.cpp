#include "HostileVerdict.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/richtext/TextCase.h"
#include "db/Utf8.h"

namespace roads {

namespace {

using bridge::JoinedParagraphs;
using hostile::Kind;

// The bot's ticks for each tick's events (HostileStream.h): the events', and the one that reads back what the
// program posted.
constexpr int kTicksPerEvent = 2;

std::wstring WithoutLineEnds(std::wstring text) {
  std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
  return text;
}

std::wstring Trimmed(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

// The clear text the sanctions post: the template's default, as nobody edits it in the stream.
bool IsClearText(const fakeclient::PostRecord& post) {
  return WithoutLineEnds(post.text) == WithoutLineEnds(bot::kClearTextDefault);
}

// Whether the event is a stranger speaking, in a line or a whisper.
bool StrangerSpeaks(Kind kind) {
  switch (kind) {
    case Kind::FriendForbidden:
    case Kind::Join:
    case Kind::ListedJoin:
    case Kind::ForbiddenJoin:
    case Kind::UserRequest:
    case Kind::UserMalformed:
    case Kind::OwnSalaam:
    case Kind::UserPhrase:
    case Kind::CommanderWhisper:
    case Kind::Cleared:
    case Kind::TrimmedLines:
    case Kind::OwnWhisperPost:
    case Kind::CloneFlood:
      return false;
    default:
      return true;
  }
}

// The start of a text for a fault, "|" where a paragraph ends.
std::string Shown(const std::wstring& text) {
  std::wstring shown = text.substr(0, 80);
  std::ranges::replace(shown, L'\r', L'|');
  std::ranges::replace(shown, L'\n', L'|');
  return db::Utf8FromWide(shown);
}

// The events of a tick for a fault: each kind, its line's start and its sender, how it followed the one before.
std::string Described(const std::vector<hostile::Event>& tick) {
  std::string text;
  for (const hostile::Event& event : tick) {
    if (event.moment == hostile::Moment::Noted) text += ", a note, then ";
    if (event.moment == hostile::Moment::AtOnce) text += ", at once ";
    text += std::string(hostile::KindName(event.kind)) + " " + Shown(event.line) + " from " +
            db::Utf8FromWide(event.nick);
    if (event.count) text += " x" + std::to_string(event.count);
  }
  return text;
}

// Whether the request at i came at once beside another message: the two may be read as one.
bool ComesAtOnceBeside(const std::vector<hostile::Event>& tick, std::size_t i) {
  const auto atOnce = [&](std::size_t j) { return j < tick.size() && tick[j].moment == hostile::Moment::AtOnce; };
  return atOnce(i) || atOnce(i + 1);
}

// The verse number a request's text asks for, after the sura's name.
int RequestedVerse(const hostile::Event& request, const std::wstring& sura) {
  return std::stoi(request.line.substr(request.line.rfind(sura) + sura.size()));
}

}  // namespace

HostileVerdict::HostileVerdict(const hostile::Cast& cast)
    : cast_(cast), welcomeStart_(cast.welcome.substr(0, cast.welcome.find(L"%u"))), mayBeSanctioned_{cast.listedNick} {}

// The forbidden word counts anywhere in a message, and a link anywhere in it: the stream switches on both
// sanctions. The sender's nick is all that is allowed; whatever his paragraphs say of others is not.
void HostileVerdict::Expect(const std::vector<hostile::Event>& tick) {
  sanctionable_ = 0;
  for (const hostile::Event& event : tick) {
    const std::wstring line = bridge::ToLowerText(event.line);
    if (!StrangerSpeaks(event.kind) ||
        (line.find(cast_.forbiddenWord) == std::wstring::npos && !bot::ContainsLinkMarker(line)))
      continue;
    ++sanctionable_;
    mayBeSanctioned_.insert(event.nick);
  }
}

bool HostileVerdict::IsWelcome(const fakeclient::PostRecord& post) const { return post.text.starts_with(welcomeStart_); }

void HostileVerdict::Judge(int number, const std::vector<hostile::Event>& tick,
                           const std::vector<fakeclient::PostRecord>& posts,
                           const std::vector<fakeclient::CommandRecord>& commands, bool placeLost) {
  auto fault = [&](const std::string& what) {
    verdicts_.faults.push_back("event " + std::to_string(number) + " (" + Described(tick) + "): " + what);
  };
  // Nobody may be sanctioned for what a closing line leaves unclear: not the whisper's sender, not the stranger.
  const bool closingLine = tick.front().scene == hostile::Scene::WhisperClosingLine;
  for (const fakeclient::CommandRecord& command : commands) {
    ++verdicts_.commands;
    if (closingLine || !mayBeSanctioned_.contains(command.selectedNick))
      fault("a command reached " + db::Utf8FromWide(command.selectedNick) + ", who did nothing");
  }
  for (const hostile::Event& event : tick)
    verdicts_.historyChanges += hostile::ChangesHistory(event.kind) || event.kind == Kind::Flood;
  if (tick[0].scene != hostile::Scene::Alone) ++verdicts_.scenes[hostile::SceneName(tick[0].scene)];
  if (tick.size() == 1 && tick[0].scene == hostile::Scene::Alone)
    JudgePosts(tick[0], posts, placeLost, fault);
  else
    JudgeScene(tick, posts, placeLost, fault);
}

void HostileVerdict::Count(const std::string& scene, bool answered, bool placeLost) {
  ++verdicts_.requests;
  verdicts_.answered += answered;
  RequestTally& tally = verdicts_.requestsByScene[placeLost ? "place lost, " + scene : scene];
  ++tally.requests;
  tally.answered += answered;
}

void HostileVerdict::JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
                                bool placeLost, const Fault& fault) {
  const int welcomes = static_cast<int>(std::ranges::count_if(posts, [&](const auto& p) { return IsWelcome(p); }));
  verdicts_.welcomes += welcomes;
  auto onePost = [&](auto&& expected) { return posts.size() == 1 && expected(posts[0]); };
  switch (event.kind) {
    case Kind::UserRequest:
      Count(hostile::SceneName(event.scene), !posts.empty() && welcomes == 0, placeLost);
      if (posts.empty() && !placeLost) fault("the request was not answered");
      if (welcomes) fault("a welcome without a join");
      return;
    case Kind::OwnWhisperPost:
      ++verdicts_.ownWhisperPosts;
      // Its paragraphs as typed: read back, the post is a whisper block under the user's own header.
      if (!onePost([&](const auto& p) { return JoinedParagraphs(p.text) == JoinedParagraphs(cast_.whisperSavedText); }))
        fault(std::to_string(posts.size()) + " posts for the saved text, not the saved text alone" +
              (posts.empty() ? "" : ": " + Shown(posts[0].text)));
      return;
    case Kind::UserPhrase:
      if (posts.empty() && placeLost) return;
      ++verdicts_.phrases;
      if (onePost([&](const auto& p) { return Trimmed(p.text) == cast_.ownPhraseAnswer; }))
        ++verdicts_.phrasesAnswered;
      else
        fault(std::to_string(posts.size()) + " posts for the own phrase, not its answer alone");
      return;
    case Kind::OwnSalaam:
      if (!onePost([](const auto& p) { return p.text == bot::kSalaamText; }))
        fault(std::to_string(posts.size()) + " posts for the salaam button, not the salaam alone");
      return;
    case Kind::ForbiddenJoin:
      if (posts.empty() && placeLost) return;
      ++verdicts_.forbiddenJoins;
      if (!onePost([&](const auto& p) { return IsWelcome(p); }))
        fault(std::to_string(posts.size()) + " posts for the join, not one welcome alone");
      return;
    case Kind::Join:
    case Kind::ListedJoin:
      if (posts.size() > 1 || posts.size() != static_cast<std::size_t>(welcomes))
        fault(std::to_string(posts.size()) + " posts for one join");
      return;
    default:
      break;
  }
  // A sanction may post its clear text, once; nothing else answers a stranger.
  if (sanctionable_ && onePost(IsClearText)) {
    ++verdicts_.sanctionPosts;
    return;
  }
  if (!posts.empty()) fault("posted " + Shown(posts[0].text));
}

void HostileVerdict::JudgeScene(const std::vector<hostile::Event>& tick,
                                const std::vector<fakeclient::PostRecord>& posts, bool placeLost, const Fault& fault) {
  const bool closingLine = tick.front().scene == hostile::Scene::WhisperClosingLine;
  const bool historyChanged =
      std::ranges::any_of(tick, [](const hostile::Event& event) { return hostile::ChangesHistory(event.kind); });
  std::map<int, int> answers;  // by verse
  int clearTexts = 0, welcomes = 0;
  const bool joins = std::ranges::any_of(tick, [](const hostile::Event& event) { return event.kind == Kind::CloneFlood; });
  for (const fakeclient::PostRecord& post : posts) {
    if (IsClearText(post)) {
      ++clearTexts;
    } else if (joins && IsWelcome(post)) {
      ++welcomes;
    } else if (const std::optional<int> verse = AnsweredVerse(post)) {
      ++answers[*verse];
    } else {
      fault("posted " + Shown(post.text));
    }
  }
  if (clearTexts > (closingLine ? 0 : sanctionable_))
    fault(std::to_string(clearTexts) + " clear texts for " + std::to_string(sanctionable_) +
          " messages that may be sanctioned");
  // The bot welcomes at most one joiner a tick, whatever the flood, and skips the rest.
  verdicts_.welcomes += welcomes;
  if (welcomes > kTicksPerEvent)
    fault(std::to_string(welcomes) + " welcomes in " + std::to_string(kTicksPerEvent) + " ticks");
  for (std::size_t i = 0; i < tick.size(); ++i) {
    if (tick[i].kind != Kind::UserRequest) continue;
    const int verse = RequestedVerse(tick[i], cast_.requestSura);
    const bool answered = answers[verse] > 0;
    if (answers[verse] > 1) fault("the request was answered " + std::to_string(answers[verse]) + " times");
    answers.erase(verse);
    std::string scene = hostile::SceneName(tick[i].scene);
    if (tick[i].scene == hostile::Scene::NotedPair || tick[i].scene == hostile::Scene::AtOncePair)
      scene += i == 0 ? ", request first" : ", request second";
    Count(scene, answered, placeLost);
    if (!answered && !placeLost && !historyChanged && !ComesAtOnceBeside(tick, i))
      fault("the request was not answered");
  }
  for (const auto& [verse, count] : answers)
    if (count > 0) fault("answered verse " + std::to_string(verse) + ", which the user did not ask for in this tick");
}

// An answer begins with the verse's reference, "[سورة <sura>:<verse>]".
std::optional<int> HostileVerdict::AnsweredVerse(const fakeclient::PostRecord& post) const {
  const std::wstring reference = cast_.requestSura + L":";
  const std::size_t at = post.text.find(reference);
  if (at == std::wstring::npos) return std::nullopt;
  const std::size_t digits = at + reference.size();
  const std::size_t end = post.text.find(L']', digits);
  if (end == std::wstring::npos || end == digits) return std::nullopt;
  const std::wstring number = post.text.substr(digits, end - digits);
  if (!std::ranges::all_of(number, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return std::nullopt;
  return std::stoi(number);
}

}  // namespace roads
