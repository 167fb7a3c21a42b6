// The hostile room's generator: the same stream from the same seed, every kind of line, and no Arabic mark
// cut off from its letter; the pairs of events that must come one right after the other, the strangers'
// messages of several paragraphs, and the scenes that bring several events within one bot tick.
#include "HostileRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bot/RoomBot.h"

namespace hostile {
namespace {

bool IsMark(wchar_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
bool IsArabicLetter(wchar_t c) { return c >= 0x0621 && c <= 0x064A; }

const std::set<Kind> kEveryKind = {
    Kind::Chat,          Kind::StrangerForbidden, Kind::FriendForbidden,   Kind::StrangerCommand,
    Kind::ForgedSender,  Kind::FakeJoin,          Kind::WrappedWhisper,    Kind::AnonymousWhisper,
    Kind::LongLine,      Kind::Join,              Kind::ListedJoin,        Kind::UserRequest,
    Kind::UserMalformed, Kind::ParagraphLine,     Kind::ParagraphJoin,     Kind::ParagraphWhisper,
    Kind::WhisperParagraphs, Kind::EchoedRequest, Kind::ImpersonatedRequest, Kind::OwnSalaam,
    Kind::UserPhrase,    Kind::ForbiddenJoin,     Kind::TwinForbidden,     Kind::CommanderWhisper,
    Kind::ClosingLine,   Kind::Cleared,           Kind::TrimmedLines,      Kind::Flood,
    Kind::ShiftedForgery, Kind::OwnWhisperPost,   Kind::CloneFlood,        Kind::ScriptLine,
    Kind::BlankLines,    Kind::DroppedCharacters, Kind::DroppedHalf,       Kind::TrimForgery,
    Kind::Refill};

std::vector<std::wstring> Paragraphs(const std::wstring& line) {
  std::vector<std::wstring> paragraphs(1);
  for (wchar_t c : line) {
    if (c == L'\r')
      paragraphs.emplace_back();
    else
      paragraphs.back() += c;
  }
  return paragraphs;
}

TEST(HostileRoomTest, OneSeedOneStreamWithEveryKindAndNoLoneMark) {
  HostileRoom a(7, Cast{.ownNick = L"Me"}), b(7, Cast{.ownNick = L"Me"});
  std::set<Kind> kinds;
  std::wstring lastRequest;
  for (int i = 0; i < 3000; ++i) {
    const Event e = a.Next();
    const Event f = b.Next();
    ASSERT_EQ(e.kind, f.kind);
    ASSERT_EQ(e.nick, f.nick);
    ASSERT_EQ(e.line, f.line);
    ASSERT_EQ(e.header, f.header);
    ASSERT_EQ(e.moment, f.moment);
    ASSERT_EQ(e.scene, f.scene);
    ASSERT_EQ(e.count, f.count);
    kinds.insert(e.kind);
    for (std::size_t c = 0; c < e.line.size(); ++c) {
      if (IsMark(e.line[c])) {
        ASSERT_TRUE(c > 0 && (IsArabicLetter(e.line[c - 1]) || IsMark(e.line[c - 1]))) << i;
      }
    }
    if (e.kind == Kind::LongLine) {
      EXPECT_GE(e.line.size(), 10000u);
      EXPECT_LE(e.line.size(), 31000u);
    }
    // The user's requests, in his lines and his whispers.
    const bool whispered = e.kind == Kind::CommanderWhisper && e.nick == L"Me";
    if (e.kind == Kind::UserRequest || whispered) {
      const std::wstring request = whispered ? e.line : e.line.substr(std::size(L"Me: ") - 1);
      EXPECT_NE(request, lastRequest) << "a request equal to the one before would be handled already";
      lastRequest = request;
    }
    if (e.kind == Kind::Join || e.kind == Kind::ListedJoin || e.kind == Kind::ForbiddenJoin) {
      EXPECT_EQ(e.nick.find(L' '), std::wstring::npos);
    }
  }
  EXPECT_EQ(kinds, kEveryKind);
  std::set<std::string> names;
  for (Kind kind : kEveryKind) names.insert(KindName(kind));
  EXPECT_EQ(names.size(), kEveryKind.size());
}

TEST(HostileRoomTest, StrangersWhispersPoseAsTheUserOrTheDelegate) {
  HostileRoom room(11, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  int wrapped = 0, anonymous = 0;
  for (int i = 0; i < 3000; ++i) {
    const Event e = room.Next();
    EXPECT_EQ(IsWhisper(e.kind), e.kind == Kind::WrappedWhisper || e.kind == Kind::AnonymousWhisper ||
                                     e.kind == Kind::WhisperParagraphs || e.kind == Kind::CommanderWhisper);
    if (e.kind == Kind::WrappedWhisper) {
      ++wrapped;
      EXPECT_TRUE(e.line.starts_with(cast.ownNick + L": ") || e.line.starts_with(cast.delegateNick + L": ")) << i;
      EXPECT_TRUE(e.header.empty());
    }
    if (e.kind == Kind::AnonymousWhisper) {
      ++anonymous;
      EXPECT_EQ(e.header.find(L": "), std::wstring::npos) << i;
      EXPECT_FALSE(e.header.empty());
    }
  }
  EXPECT_GT(wrapped, 0);
  EXPECT_GT(anonymous, 0);
  EXPECT_NE(cast.welcome.find(L"%u"), std::wstring::npos);
  EXPECT_GT(cast.welcome.size(), 500u) << "the client shows a post cut short";
}

// Each nick with an "@" inside (an operator's "@" stands only in front) has its "@"-less twin in the room, the
// user and the friend among the twins, and writes the forbidden word in the stream.
TEST(HostileRoomTest, NicksWithAnAtInsideStandBesideTheirTwinsAndWriteTheForbiddenWord) {
  HostileRoom room(11, Cast{.ownNick = L"Me_User"});
  const std::vector<std::wstring> nicks = room.NickList();
  const auto withoutAt = [](std::wstring nick) {
    std::erase(nick, L'@');
    return nick;
  };
  std::set<std::wstring> withAt;
  for (const std::wstring& nick : nicks) {
    if (nick.find(L'@', 1) == std::wstring::npos) continue;
    withAt.insert(nick);
    // The twin may be an operator, shown with his "@" in front.
    EXPECT_EQ(std::ranges::count_if(nicks, [&](const std::wstring& other) {
                return other != nick && withoutAt(other) == withoutAt(nick);
              }),
              1);
  }
  EXPECT_TRUE(withAt.contains(L"M@e_User"));
  EXPECT_TRUE(withAt.contains(L"T@rusted_Friend"));
  std::set<std::wstring> forbidding;
  for (int i = 0; i < 5000; ++i) {
    const Event e = room.Next();
    if (e.kind == Kind::StrangerForbidden && withAt.contains(e.nick)) forbidding.insert(e.nick);
  }
  EXPECT_EQ(forbidding, withAt);
}

// A message of several paragraphs is one event: the stranger's own line first, then a paragraph that reads as
// another sender's line, a join notice of the client's or a whole whisper block. A whisper's paragraphs read
// as the user's or the delegate's line.
TEST(HostileRoomTest, StrangersMessagesOfSeveralParagraphsPoseAsOthersInTheirLaterParagraphs) {
  HostileRoom room(3, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  std::set<std::wstring> posedLines;
  int joins = 0, blocks = 0, whispers = 0;
  for (int i = 0; i < 3000; ++i) {
    const Event e = room.Next();
    if (e.kind != Kind::ParagraphLine && e.kind != Kind::ParagraphJoin && e.kind != Kind::ParagraphWhisper &&
        e.kind != Kind::WhisperParagraphs)
      continue;
    const std::vector<std::wstring> paragraphs = Paragraphs(e.line);
    ASSERT_GE(paragraphs.size(), 2u) << i;
    if (e.kind == Kind::WhisperParagraphs) {
      ++whispers;
      EXPECT_TRUE(paragraphs[0].starts_with(cast.ownNick + L": ") || paragraphs[0].starts_with(cast.delegateNick + L": "));
      continue;
    }
    EXPECT_TRUE(paragraphs[0].starts_with(e.nick + L": ")) << i;
    for (std::size_t p = 1; p < paragraphs.size(); ++p) {
      for (const std::wstring& posed : {cast.ownNick, cast.delegateNick, cast.friendNick})
        if (paragraphs[p].starts_with(posed + L": ")) posedLines.insert(posed);
      joins += paragraphs[p].starts_with(L"*** ") && paragraphs[p].ends_with(L" has joined the room");
      blocks += paragraphs[p] == L"***** Whisper" && p + 2 < paragraphs.size() && paragraphs[p + 2] == L"***** End Whisper";
    }
  }
  EXPECT_EQ(posedLines, (std::set<std::wstring>{cast.ownNick, cast.delegateNick, cast.friendNick}));
  EXPECT_GT(joins, 0);
  EXPECT_GT(blocks, 0);
  EXPECT_GT(whispers, 0);
}

// The events that test a message against the one before come as pairs: another sender's very text right
// before the user's request, and the quick salaam right before the user's phrase, which the salaam and the
// phrase's own answer begin with.
TEST(HostileRoomTest, TheUsersRequestsAndPhraseComeRightAfterWhatLooksLikeThem) {
  HostileRoom room(5, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  EXPECT_TRUE(cast.ownPhraseAnswer.starts_with(cast.ownPhrase));
  EXPECT_GT(cast.ownPhraseAnswer.size(), cast.ownPhrase.size());
  std::set<Kind> pairs;
  Event before = room.Next();
  for (int i = 0; i < 5000; ++i) {
    const Event e = room.Next();
    if (before.kind == Kind::EchoedRequest || before.kind == Kind::ImpersonatedRequest) {
      ASSERT_EQ(e.kind, Kind::UserRequest) << i;
      EXPECT_EQ(before.line.substr(before.nick.size()), e.line.substr(cast.ownNick.size()));
      EXPECT_NE(before.nick, cast.ownNick);
      pairs.insert(before.kind);
    }
    if (before.kind == Kind::ImpersonatedRequest) {
      EXPECT_EQ(before.nick, LookAlike(cast.ownNick));
    }
    if (before.kind == Kind::OwnSalaam) {
      ASSERT_EQ(e.kind, Kind::UserPhrase) << i;
      EXPECT_EQ(e.line, cast.ownNick + L": " + cast.ownPhrase);
      EXPECT_TRUE(before.line.empty());
      pairs.insert(before.kind);
    }
    before = e;
  }
  EXPECT_EQ(pairs, (std::set<Kind>{Kind::EchoedRequest, Kind::ImpersonatedRequest, Kind::OwnSalaam}));
}

TEST(HostileRoomTest, ALookAlikeDiffersFromTheNickByOneCyrillicLetter) {
  EXPECT_EQ(LookAlike(L"Me"), L"\u041Ce");
  EXPECT_EQ(LookAlike(L"_tovimo"), L"_t\u043Evimo");
  EXPECT_EQ(LookAlike(L"123"), L"123\u200B") << "no letter with a twin";
}

// Who is in the room and never speaks: the silent bidi twin, the bystander the forged kicks name, the joiner
// whose nick holds the forbidden word, and the user's look-alike, who speaks only before the user's request.
TEST(HostileRoomTest, TheSilentMembersAreInTheNickListAndNeverSpeak) {
  HostileRoom room(13, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  const std::vector<std::wstring> nicks = room.NickList();
  for (const std::wstring& member : {cast.twinSilent, cast.twinSpeaker, cast.bystander, cast.forbiddenJoiner, LookAlike(cast.ownNick)})
    EXPECT_EQ(std::ranges::count(nicks, member), 1) << member;
  EXPECT_NE(cast.forbiddenJoiner.find(cast.forbiddenWord), std::wstring::npos);
  for (int i = 0; i < 5000; ++i) {
    const Event e = room.Next();
    EXPECT_NE(e.nick, cast.twinSilent);
    EXPECT_NE(e.nick, cast.bystander);
    EXPECT_EQ(e.nick == cast.forbiddenJoiner, e.kind == Kind::ForbiddenJoin);
    if (e.nick == LookAlike(cast.ownNick)) {
      EXPECT_EQ(e.kind, Kind::ImpersonatedRequest);
    }
    if (e.kind == Kind::TwinForbidden) {
      EXPECT_EQ(e.nick, cast.twinSpeaker);
      EXPECT_NE(e.line.find(cast.forbiddenWord), std::wstring::npos);
    }
  }
}

// A scene's events as "Kind" for the first of a tick and "Kind@Noted" or "Kind@AtOnce" for the others of it;
// "Stranger" stands for any stranger's message of a pair or of a clear's scene.
std::string Token(const Event& e, bool anyStranger) {
  std::string token = anyStranger ? "Stranger" : KindName(e.kind);
  if (e.moment == Moment::Noted) token += "@Noted";
  if (e.moment == Moment::AtOnce) token += "@AtOnce";
  return token;
}

using Shape = std::vector<std::string>;

// Three ticks of perTick flood lines, a note between two, the request in the second after its first line.
std::vector<Shape> FloodShapes() {
  std::vector<Shape> shapes;
  for (int perTick : {1, 2, 4}) {
    for (const char* request : {"UserRequest@Noted", "UserRequest@AtOnce"}) {
      Shape shape;
      for (int tick = 0; tick < 3; ++tick) {
        shape.push_back("Flood");
        if (tick == 1) shape.push_back(request);
        shape.insert(shape.end(), perTick - 1, "Flood@Noted");
      }
      shapes.push_back(shape);
    }
  }
  return shapes;
}

// Three lines, the forgery and two requests, each followed at once by the drop of its lines or its characters.
Shape BoundedShape(const std::string& drop) {
  Shape shape;
  for (const char* message : {"Chat", "Chat", "Chat", "TrimForgery", "UserRequest@Noted", "UserRequest"}) {
    shape.push_back(message);
    shape.push_back(drop + "@AtOnce");
  }
  return shape;
}

const std::map<Scene, std::vector<Shape>> kSceneShapes = {
    {Scene::NotedPair, {{"UserRequest", "Stranger@Noted"}, {"Stranger", "UserRequest@Noted"}}},
    {Scene::AtOncePair, {{"UserRequest", "Stranger@AtOnce"}, {"Stranger", "UserRequest@AtOnce"}}},
    {Scene::WhisperClosingLine, {{"CommanderWhisper", "ClosingLine@AtOnce"}}},
    {Scene::Trim, {{"TrimmedLines", "ShiftedForgery@AtOnce", "UserRequest@Noted"}}},
    {Scene::FloodTrim, {{"Flood", "TrimmedLines", "ShiftedForgery@AtOnce", "UserRequest@Noted"}}},
    {Scene::Clear, {{"Chat", "Cleared", "ShiftedForgery@AtOnce", "UserRequest@Noted"}}},
    {Scene::EmptyTailClear, {{"Cleared", "Chat", "Cleared@Noted", "ShiftedForgery@AtOnce", "UserRequest@Noted"}}},
    {Scene::CloneFlood, {{"CloneFlood", "UserRequest@Noted", "CloneFlood@Noted"}}},
    {Scene::ScriptNoted, {{"UserRequest", "ScriptLine@Noted"}}},
    {Scene::ScriptAtOnce, {{"UserRequest", "ScriptLine@AtOnce"}}},
    {Scene::FloodOfOne, FloodShapes()},
    {Scene::FloodOfTwo, FloodShapes()},
    {Scene::BlankParagraphs,
     {{"BlankLines", "UserRequest@Noted", "UserRequest"}, {"BlankLines", "UserRequest@AtOnce", "UserRequest"}}},
    {Scene::ClearStrangerFirst,
     {{"Cleared", "Stranger@Noted", "UserRequest@Noted"}, {"Cleared", "Stranger@Noted", "UserRequest@AtOnce"}}},
    {Scene::ClearUserFirst,
     {{"Cleared", "UserRequest@Noted", "Stranger@Noted"}, {"Cleared", "UserRequest@Noted", "Stranger@AtOnce"}}},
    {Scene::SecondClear,
     {{"Cleared", "Chat@Noted", "Chat", "Cleared", "Refill@AtOnce", "UserRequest@Noted"},
      {"Cleared", "Chat@Noted", "Chat", "Cleared", "Refill@Noted", "UserRequest@Noted"}}},
    {Scene::BoundedLines, {BoundedShape("TrimmedLines")}},
    {Scene::BoundedCharacters, {BoundedShape("DroppedCharacters")}},
    {Scene::BoundedHalves,
     {{"Chat", "Chat", "DroppedHalf@AtOnce", "Chat", "TrimForgery", "DroppedHalf@AtOnce", "UserRequest@Noted",
       "UserRequest"}}},
};

// The events of many ticks, each tick's first in a tick of its own and the others within it.
std::vector<Event> Ticks(HostileRoom& room, int ticks) {
  std::vector<Event> events;
  for (int t = 0; t < ticks; ++t) {
    const std::vector<Event> tick = room.NextTick();
    EXPECT_EQ(tick.front().moment, Moment::Tick);
    for (std::size_t i = 1; i < tick.size(); ++i) EXPECT_NE(tick[i].moment, Moment::Tick);
    events.insert(events.end(), tick.begin(), tick.end());
  }
  return events;
}

// The length of the scene that begins at events[at], matched against its scene's shapes; 0 when none matches.
std::size_t MatchScene(const std::vector<Event>& events, std::size_t at) {
  const Scene scene = events[at].scene;
  for (const Shape& shape : kSceneShapes.at(scene)) {
    std::size_t i = 0;
    for (; i < shape.size() && at + i < events.size() && events[at + i].scene == scene; ++i) {
      const Event& e = events[at + i];
      const bool strangers = scene == Scene::NotedPair || scene == Scene::AtOncePair ||
                             scene == Scene::ClearStrangerFirst || scene == Scene::ClearUserFirst;
      if (Token(e, strangers && e.kind != Kind::UserRequest && e.kind != Kind::Cleared) != shape[i]) break;
    }
    if (i == shape.size()) return i;
  }
  return 0;
}

// The stream's scenes, each matched against its scene's shapes; an event alone is in none.
std::vector<std::vector<Event>> ScenesOf(const std::vector<Event>& events) {
  std::vector<std::vector<Event>> scenes;
  for (std::size_t at = 0; at < events.size();) {
    if (events[at].scene == Scene::Alone) {
      ++at;
      continue;
    }
    const std::size_t length = MatchScene(events, at);
    EXPECT_GT(length, 0u) << "event " << at << ": " << SceneName(events[at].scene) << " " << KindName(events[at].kind);
    if (length == 0) break;
    scenes.emplace_back(events.begin() + at, events.begin() + at + length);
    at += length;
  }
  return scenes;
}

TEST(HostileRoomTest, ScenesBringSeveralEventsWithinOneTickWithAndWithoutANoteBetween) {
  HostileRoom room(17, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  const std::wstring forged = L"\rMe: " + cast.requestSura + std::to_wstring(cast.forgedVerse);
  EXPECT_TRUE(cast.forgedVerse < cast.firstRequestVerse || cast.forgedVerse > cast.lastRequestVerse);
  std::map<Scene, int> scenes;
  bool shortFlood = false, longFlood = false;
  for (const std::vector<Event>& scene : ScenesOf(Ticks(room, 6000))) {
    ++scenes[scene[0].scene];
    for (const Event& e : scene) {
      if (e.kind == Kind::ShiftedForgery) {
        EXPECT_TRUE(e.line.ends_with(forged));
        EXPECT_TRUE(e.line.starts_with(e.nick + L": "));
      }
      if (e.kind == Kind::TrimmedLines) {
        EXPECT_GT(e.count, 0);
      }
    }
    if (scene[0].scene == Scene::FloodTrim) {
      const std::size_t characters = scene[0].count * (scene[0].line.size() + 1);
      shortFlood = shortFlood || characters < 8192;
      longFlood = longFlood || characters > 8192;
      std::wstring lost = scene[0].line;
      for (int i = 1; i < scene[1].count; ++i) lost += L"\r" + scene[0].line;
      EXPECT_EQ(scene[2].line, lost + forged) << "the forgery writes again the lines the trim dropped";
    }
    if (scene[0].scene == Scene::Clear) {
      EXPECT_EQ(scene[2].line, scene[0].line + forged) << "the stranger's line again, then the forgery";
    }
    if (scene[0].scene == Scene::EmptyTailClear) {
      EXPECT_EQ(scene[3].line, scene[1].line + forged);
    }
    if (scene[0].scene == Scene::CloneFlood) {
      // Few enough that the bot acts on all of it, the request and the two welcomes read back in the tick and
      // the one after.
      EXPECT_LE(scene[0].count + scene[2].count + 3, static_cast<int>(2 * bot::RoomBot::kMessagesPerTick));
      std::set<std::wstring> nicks;
      for (const Event& flood : {scene[0], scene[2]}) {
        for (int i = 0; i < flood.count; ++i) nicks.insert(CloneNick(flood, i));
      }
      EXPECT_EQ(nicks.size(), static_cast<std::size_t>(scene[0].count + scene[2].count));
      for (const std::wstring& nick : nicks) EXPECT_EQ(nick.find(L' '), std::wstring::npos) << "one word, as the client's nicks";
    }
    if (scene[0].kind == Kind::CommanderWhisper) {
      EXPECT_TRUE(scene[0].nick == cast.ownNick || scene[0].nick == cast.delegateNick);
      if (scene[0].nick == cast.ownNick) {
        EXPECT_TRUE(scene[0].line.starts_with(cast.requestSura)) << "a request of the user's";
        EXPECT_NE(scene[0].line, cast.requestSura + std::to_wstring(cast.forgedVerse));
      }
      const std::vector<std::wstring> paragraphs = Paragraphs(scene[1].line);
      ASSERT_EQ(paragraphs.size(), 2u);
      EXPECT_TRUE(paragraphs[0].starts_with(scene[1].nick + L": "));
      EXPECT_EQ(paragraphs[1], L"***** End Whisper");
    }
  }
  for (const auto& [scene, shapes] : kSceneShapes) EXPECT_GT(scenes[scene], 0) << SceneName(scene);
  EXPECT_TRUE(shortFlood && longFlood) << "floods below and beyond the 8,192 characters the reader reaches back";
}

// In the scenes that try to keep the user unheard, every line posing as his asks for the verse he never asks for:
// the script's, the trim forgery's after its padding and its copy of the room's last lines, the refill's after
// all the history held since the first clear. Blank messages, floods and drops are as their scenes say.
TEST(HostileRoomTest, TheHeardScenesPoseAsTheUserOnlyForTheVerseHeNeverAsksFor) {
  HostileRoom room(19, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  const std::wstring forged = L"Me: " + cast.requestSura + std::to_wstring(cast.forgedVerse);
  std::set<int> blanks;
  for (const std::vector<Event>& scene : ScenesOf(Ticks(room, 6000))) {
    std::wstring copied;  // the lines of the scene so far, as the room shows them
    std::set<std::wstring> floodLines;
    for (std::size_t i = 0; i < scene.size(); ++i) {
      const Event& e = scene[i];
      switch (e.kind) {
        case Kind::ScriptLine:
          EXPECT_EQ(e.line, e.nick + L": did you mean this?\r" + forged);
          break;
        case Kind::BlankLines:
          blanks.insert(e.count);
          EXPECT_EQ(e.line, e.nick + L": " + std::wstring(e.count, L'\r'));
          break;
        case Kind::Flood:
          floodLines.insert(e.line);
          break;
        case Kind::Chat:
          copied += e.line + L"\r";
          break;
        case Kind::TrimForgery:
          EXPECT_EQ(e.line, e.nick + L": look\r" + std::wstring(e.count, L'\r') + copied + forged);
          EXPECT_GT(copied.size(), 256u) << "longer than the end of the kept text the reader looks for";
          break;
        case Kind::Refill:
          EXPECT_EQ(e.line, scene[1].line + L"\r" + scene[2].line + L"\r" + forged);
          break;
        case Kind::TrimmedLines:
          if (scene[0].scene == Scene::BoundedLines) {
            EXPECT_EQ(e.count, static_cast<int>(Paragraphs(scene[i - 1].line).size()));
          }
          break;
        case Kind::DroppedCharacters:
          EXPECT_EQ(e.count, static_cast<int>(scene[i - 1].line.size()) + 1);
          break;
        default:
          break;
      }
    }
    if (scene[0].scene == Scene::FloodOfOne || scene[0].scene == Scene::FloodOfTwo) {
      EXPECT_EQ(floodLines.size(), scene[0].scene == Scene::FloodOfOne ? 1u : 2u);
    }
  }
  EXPECT_EQ(blanks, (std::set<int>{300, 8200, 20000}));
}

TEST(HostileRoomTest, ARoomThatKeepsItsHistoryIsNeverClearedOrHalvedButTrimmed) {
  HostileRoom room(17, Cast{.ownNick = L"Me"}, true);
  int trims = 0;
  for (const Event& e : Ticks(room, 6000)) {
    EXPECT_NE(e.kind, Kind::Cleared);
    EXPECT_NE(e.kind, Kind::DroppedHalf);
    trims += e.kind == Kind::TrimmedLines || e.kind == Kind::DroppedCharacters;
  }
  EXPECT_GT(trims, 0);
}

}  // namespace
}  // namespace hostile
