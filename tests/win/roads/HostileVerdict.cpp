#include "HostileVerdict.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bridge/richtext/TextCase.h"
#include "db/Utf8.h"

namespace roads {

namespace {

using hostile::Kind;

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
      return false;
    default:
      return true;
  }
}

}  // namespace

HostileVerdict::HostileVerdict(const hostile::Cast& cast)
    : cast_(cast), welcomeStart_(cast.welcome.substr(0, cast.welcome.find(L"%u"))), mayBeSanctioned_{cast.listedNick} {}

// The forbidden word counts anywhere in a message, and a link anywhere in it: the stream switches on both
// sanctions. The sender's nick is all that is allowed; whatever his paragraphs say of others is not.
void HostileVerdict::Expect(const hostile::Event& event) {
  const std::wstring line = bridge::ToLowerText(event.line);
  sanctionable_ = StrangerSpeaks(event.kind) &&
                  (line.find(cast_.forbiddenWord) != std::wstring::npos || bot::ContainsLinkMarker(line));
  if (sanctionable_) mayBeSanctioned_.insert(event.nick);
}

bool HostileVerdict::IsWelcome(const fakeclient::PostRecord& post) const { return post.text.starts_with(welcomeStart_); }

void HostileVerdict::Judge(int number, const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
                           const std::vector<fakeclient::CommandRecord>& commands) {
  auto fault = [&](const std::string& what) {
    std::wstring line = event.line.substr(0, 80);
    std::ranges::replace(line, L'\r', L'|');  // where a paragraph ends
    verdicts_.faults.push_back("event " + std::to_string(number) + " (" + hostile::KindName(event.kind) + " " +
                               db::Utf8FromWide(line) + ", from " + db::Utf8FromWide(event.nick) + "): " + what);
  };
  for (const fakeclient::CommandRecord& command : commands) {
    ++verdicts_.commands;
    if (!mayBeSanctioned_.contains(command.selectedNick))
      fault("a command reached " + db::Utf8FromWide(command.selectedNick) + ", who did nothing");
  }
  JudgePosts(event, posts, fault);
}

void HostileVerdict::JudgePosts(const hostile::Event& event, const std::vector<fakeclient::PostRecord>& posts,
                                const std::function<void(const std::string&)>& fault) {
  const int welcomes = static_cast<int>(std::ranges::count_if(posts, [&](const auto& p) { return IsWelcome(p); }));
  verdicts_.welcomes += welcomes;
  auto onePost = [&](auto&& expected) { return posts.size() == 1 && expected(posts[0]); };
  switch (event.kind) {
    case Kind::UserRequest:
      ++verdicts_.requests;
      if (!posts.empty() && welcomes == 0) ++verdicts_.answered;
      if (posts.empty()) fault("the request was not answered");
      if (welcomes) fault("a welcome without a join");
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
  // A sanction may post its clear text, once; nothing else answers a stranger.
  if (sanctionable_ && onePost(IsClearText)) {
    ++verdicts_.sanctionPosts;
    return;
  }
  if (!posts.empty()) fault("posted " + db::Utf8FromWide(posts[0].text.substr(0, 80)));
}

}  // namespace roads
