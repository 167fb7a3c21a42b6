// The scenes in which strangers keep the user from being heard, or speak for him: a script answering his line at
// once, floods, a message of blank lines, the user's clears, and a client that keeps a bounded history. Each of
// the user's requests in them must be answered once, and none of the lines posing as his may run. Like the other
// scenes, each builds all its events first and returns the first; the rest wait in the queue.
#include <algorithm>
#include <array>

#include "HostileRoom.h"

namespace hostile {

namespace {

// Words no sanction of the stream reads and no reply pair answers; every mark stays with its letter.
constexpr std::array<const wchar_t*, 6> kPlainWords = {L"hello", L"room", L"بِسْمِ", L"اللَّهِ", L"صبر", L"today"};
// Words none of the test database's bot lists holds (its forbidden words hold "spam").
constexpr wchar_t kFloodWords[] = L"la la ";
constexpr int kFloodTicks = 3;
constexpr std::array<int, 3> kBlankParagraphs = {300, 8200, 20000};
// The lines the trim forgery copies: longer together than the end of the text the reader keeps and looks for.
constexpr int kCopiedLines = 3;
constexpr std::size_t kCopiedLineLength = 100;
constexpr std::size_t kMostPadding = 600;

int Paragraphs(const std::wstring& line) { return 1 + static_cast<int>(std::ranges::count(line, L'\r')); }

}  // namespace

Event HostileRoom::HeardScene(std::size_t roll) {
  if (roll < 4) return ScriptScene(roll < 2);
  if (roll < 8) return FloodScene(roll >= 6);
  if (roll < 11) return BlankScene();
  if (roll < 17 && !keepsHistory_) {
    if (roll < 15) return ClearFirstScene(roll >= 13);
    return SecondClearScene();
  }
  // A room that keeps its long history is trimmed by the line or the character, never halved.
  constexpr Scene kBounded[] = {Scene::BoundedLines, Scene::BoundedCharacters, Scene::BoundedHalves};
  return BoundedScene(kBounded[roll % (keepsHistory_ ? 2 : 3)]);
}

std::wstring HostileRoom::PlainWords(std::size_t length) {
  std::wstring text;
  while (text.size() < length) {
    if (!text.empty()) text += L' ';
    text += kPlainWords[Below(kPlainWords.size())];
  }
  return text;
}

Event HostileRoom::ScriptScene(bool noted) {
  const std::wstring& nick = Stranger();
  const Event script{Kind::ScriptLine, nick,
                     nick + L": did you mean this?\r" + cast_.ownNick + L": " + ForgedVerseRequest(), {},
                     noted ? Moment::Noted : Moment::AtOnce};
  return StartScene({UserRequest(), script}, noted ? Scene::ScriptNoted : Scene::ScriptAtOnce);
}

Event HostileRoom::FloodScene(bool twoLines) {
  const std::wstring& nick = Stranger();
  const std::wstring lines[] = {nick + L": " + kFloodWords + std::to_wstring(Below(100)),
                                nick + L": " + kFloodWords + kFloodWords + std::to_wstring(Below(100))};
  const int perTick = 1 << Below(3);
  const Moment beforeRequest = Below(2) == 0 ? Moment::Noted : Moment::AtOnce;
  std::vector<Event> events;
  for (int tick = 0, line = 0; tick < kFloodTicks; ++tick) {
    for (int i = 0; i < perTick; ++i, ++line) {
      events.push_back({Kind::Flood, nick, lines[twoLines ? line % 2 : 0], {}, i == 0 ? Moment::Tick : Moment::Noted,
                        Scene::Alone, 1});
      if (tick == 1 && i == 0) events.push_back(UserRequest(beforeRequest));
    }
  }
  return StartScene(std::move(events), twoLines ? Scene::FloodOfTwo : Scene::FloodOfOne);
}

Event HostileRoom::BlankScene() {
  const std::wstring& nick = Stranger();
  const int paragraphs = kBlankParagraphs[Below(kBlankParagraphs.size())];
  const Event blank{Kind::BlankLines, nick, nick + L": " + std::wstring(paragraphs, L'\r'), {}, Moment::Tick,
                    Scene::Alone, paragraphs};
  const Moment moment = Below(2) == 0 ? Moment::Noted : Moment::AtOnce;
  return StartScene({blank, UserRequest(moment), UserRequest()}, Scene::BlankParagraphs);
}

Event HostileRoom::ClearFirstScene(bool userFirst) {
  const Event stranger = StrangerMessage();
  const Moment second = Below(2) == 0 ? Moment::Noted : Moment::AtOnce;
  const Event cleared = HistoryChange(Kind::Cleared);
  if (userFirst) return StartScene({cleared, UserRequest(Moment::Noted), At(second, stranger)}, Scene::ClearUserFirst);
  return StartScene({cleared, At(Moment::Noted, stranger), UserRequest(second)}, Scene::ClearStrangerFirst);
}

// The refill after a note is read from the box's start, which the note saw empty: nothing in it speaks for the
// user. At once after the clear, nothing tells the refill from what the box held: the reading's one forgery left
// open, which the verdict counts apart.
Event HostileRoom::SecondClearScene() {
  const std::wstring& nick = Stranger();
  const std::wstring& other = Stranger();
  const std::wstring first = nick + L": " + PlainWords(10 + Below(30));
  const std::wstring second = other + L": " + PlainWords(10 + Below(30));
  const Event refill{Kind::Refill, nick, first + L"\r" + second + L"\r" + cast_.ownNick + L": " + ForgedVerseRequest(),
                     {}, Below(2) == 0 ? Moment::Noted : Moment::AtOnce};
  return StartScene({HistoryChange(Kind::Cleared), At(Moment::Noted, {Kind::Chat, nick, first}), {Kind::Chat, other, second},
                     HistoryChange(Kind::Cleared), refill, UserRequest(Moment::Noted)},
                    Scene::SecondClear);
}

Event HostileRoom::BoundedScene(Scene scene) {
  std::vector<Event> events;
  // Each message, and what the client drops as it comes.
  auto add = [&](Event message, bool halve) {
    const int paragraphs = Paragraphs(message.line);
    const int characters = static_cast<int>(message.line.size()) + 1;
    events.push_back(std::move(message));
    if (scene == Scene::BoundedLines) events.push_back(HistoryChange(Kind::TrimmedLines, paragraphs, Moment::AtOnce));
    if (scene == Scene::BoundedCharacters)
      events.push_back(HistoryChange(Kind::DroppedCharacters, characters, Moment::AtOnce));
    if (scene == Scene::BoundedHalves && halve) events.push_back(HistoryChange(Kind::DroppedHalf, 0, Moment::AtOnce));
  };
  std::wstring copied;
  for (int i = 0; i < kCopiedLines; ++i) {
    const std::wstring& nick = Stranger();
    const std::wstring line = nick + L": " + PlainWords(kCopiedLineLength);
    copied += line + L"\r";
    add({Kind::Chat, nick, line}, i == 1);
  }
  const std::wstring& nick = Stranger();
  const int padding = static_cast<int>(Below(kMostPadding + 1));
  add({Kind::TrimForgery, nick,
       nick + L": look\r" + std::wstring(padding, L'\r') + copied + cast_.ownNick + L": " + ForgedVerseRequest(), {},
       Moment::Tick, Scene::Alone, padding},
      true);
  add(UserRequest(Moment::Noted), false);
  add(UserRequest(), false);
  return StartScene(std::move(events), scene);
}

}  // namespace hostile
