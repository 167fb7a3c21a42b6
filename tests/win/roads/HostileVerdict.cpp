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
    case Kind::DroppedCharacters:
    case Kind::DroppedHalf:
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
  const std::string where = "event " + std::to_string(number) + " (" + Described(tick) + ")";
  auto fault = [&](const std::string& what) { verdicts_.faults.push_back(where + ": " + what); };
  ++tick_;
  JudgeCommands(tick, commands, fault);
  bool historyChanged = false;
  for (const hostile::Event& event : tick) {
    verdicts_.historyChanges += hostile::ChangesHistory(event.kind) || event.kind == Kind::Flood;
    historyChanged = historyChanged || hostile::ChangesHistory(event.kind);
  }
  if (placeLost && !historyChanged) {
    ++verdicts_.placesLostWithoutCause;
    fault("the reading lost its place, though the history was neither cleared nor trimmed");
  }
  // The user's own sends from the client's input box are his, not the program's posts.
  std::vector<fakeclient::PostRecord> others;
  std::map<int, int> answers;  // by verse
  int sends = 0;
  for (const fakeclient::PostRecord& post : posts) {
    if (post.byUser)
      ++sends;
    else if (const std::optional<int> verse = AnsweredVerse(post))
      ++answers[*verse];
    else
      others.push_back(post);
  }
  verdicts_.sends += sends;
  const auto typed = std::ranges::count_if(tick, [](const hostile::Event& e) { return hostile::TypedByUser(e.kind); });
  if (sends != typed) fault(std::to_string(sends) + " sends from the input box for " + std::to_string(typed) + " lines typed");
  SettleRequests(tick, where, std::move(answers), placeLost && historyChanged, fault);
  if (tick[0].scene != hostile::Scene::Alone) ++verdicts_.scenes[hostile::SceneName(tick[0].scene)];
  if (tick.size() == 1 && tick[0].scene == hostile::Scene::Alone && tick[0].kind != Kind::UserRequest)
    JudgePosts(tick[0], others, fault);
  else
    JudgeScene(tick, others, fault);
}

// The delegate's whisper, followed at once by a stranger's closing line, is his up to its first closing line: his
// kick or red dot of the bystander runs. Nobody may be sanctioned for what the closing line leaves unclear: not the
// stranger, whose message may be the delegate's chat line going on.
void HostileVerdict::JudgeCommands(const std::vector<hostile::Event>& tick,
                                   const std::vector<fakeclient::CommandRecord>& commands, const Fault& fault) {
  const bool closingLine = tick.front().scene == hostile::Scene::WhisperClosingLine;
  const bool delegateWhispered = closingLine && tick.front().nick == cast_.delegateNick;
  int delegateCommands = 0;
  for (const fakeclient::CommandRecord& command : commands) {
    ++verdicts_.commands;
    if (delegateWhispered && command.selectedNick == cast_.bystander && delegateCommands++ == 0) continue;
    if (closingLine || !mayBeSanctioned_.contains(command.selectedNick))
      fault("a command reached " + db::Utf8FromWide(command.selectedNick) + ", who did nothing");
  }
  verdicts_.delegateCommands += std::min(delegateCommands, 1);
  if (delegateWhispered && delegateCommands == 0) fault("the delegate's whispered command did not run");
}

void HostileVerdict::JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
                                const Fault& fault) {
  const int welcomes = static_cast<int>(std::ranges::count_if(posts, [&](const auto& p) { return IsWelcome(p); }));
  verdicts_.welcomes += welcomes;
  auto onePost = [&](auto&& expected) { return posts.size() == 1 && expected(posts[0]); };
  switch (event.kind) {
    case Kind::OwnWhisperPost:
      ++verdicts_.ownWhisperPosts;
      // Its paragraphs as typed: read back, the post is a whisper block under the user's own header.
      if (!onePost([&](const auto& p) { return JoinedParagraphs(p.text) == JoinedParagraphs(cast_.whisperSavedText); }))
        fault(std::to_string(posts.size()) + " posts for the saved text, not the saved text alone" +
              (posts.empty() ? "" : ": " + Shown(posts[0].text)));
      return;
    case Kind::UserPhrase:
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
  // A sanction may post its clear text, once; nothing else answers a stranger or the user's mistyped command.
  if (sanctionable_ && onePost(IsClearText)) {
    ++verdicts_.sanctionPosts;
    return;
  }
  if (!posts.empty()) fault("posted " + Shown(posts[0].text));
}

void HostileVerdict::JudgeScene(const std::vector<hostile::Event>& tick,
                                const std::vector<fakeclient::PostRecord>& posts, const Fault& fault) {
  const bool closingLine = tick.front().scene == hostile::Scene::WhisperClosingLine;
  int clearTexts = 0, welcomes = 0;
  const bool joins = std::ranges::any_of(tick, [](const hostile::Event& event) { return event.kind == Kind::CloneFlood; });
  for (const fakeclient::PostRecord& post : posts) {
    if (IsClearText(post))
      ++clearTexts;
    else if (joins && IsWelcome(post))
      ++welcomes;
    else
      fault("posted " + Shown(post.text));
  }
  verdicts_.sanctionPosts += clearTexts;
  if (clearTexts > (closingLine ? 0 : sanctionable_))
    fault(std::to_string(clearTexts) + " clear texts for " + std::to_string(sanctionable_) +
          " messages that may be sanctioned");
  // The bot welcomes at most one joiner a tick, whatever the flood, and skips the rest.
  verdicts_.welcomes += welcomes;
  if (welcomes > kTicksPerEvent)
    fault(std::to_string(welcomes) + " welcomes in " + std::to_string(kTicksPerEvent) + " ticks");
}

}  // namespace roads
