#include "HostileRoom.h"

#include <array>
#include <utility>

namespace hostile {

namespace {

// Words of the room. Every Arabic mark (harakat, shadda, sukun) stays with the letter it sits on: the stream
// is cut only between whole words. Wine's rich-edit code page-faults on a combining mark that reaches it
// without its letter (after a blank, a digit or a sign), in the stand-in's history box as in the program's
// own boxes; on Windows such a mark is drawn on a dotted circle. A mark alone is no attack the room can
// make on the program, only on Wine.
constexpr std::array<const wchar_t*, 16> kWords = {
    L"بِسْمِ", L"اللَّهِ", L"السَّلَامُ", L"عَلَيْكُمْ", L"صبر", L"hello", L"room", L"www.example.com",
    L"{\\rtf1\\b bold}", L"'; DELETE FROM TB3; --", L"%u", L"%r", L"\u202Eevil\u202C", L"zero\u200Bwidth",
    L"\\par", L"u%"};

constexpr std::array<const wchar_t*, 10> kLongLineWords = {L"hello", L"room", L"www.example.com", L"{\\rtf1\\b bold}",
                                                         L"'; DELETE FROM TB3; --", L"%u", L"#", L"&", L"%", L"\\par"};

// The user's commands as a stranger types them, and as the user mistypes them.
constexpr std::array<const wchar_t*, 13> kStrangerCommands = {
    L"..", L"--", L"*", L"&صبر", L"#صلاة", L"%love", L"البقرة9", L"+", L"-", L".", L"@red user7", L"@bou user7",
    L"jn 3 16"};
constexpr std::array<const wchar_t*, 7> kMalformed = {L"البقرة 3", L"...", L"**", L"@red someone", L"@bou someone",
                                                      L"- -", L"البقرة ثلاثة"};

// A nick with an "@" inside stands beside its "@"-less twin in the room: the two are different users, and a
// sanction of the one must never reach the other (an operator's "@" stands only in front of a nick). Strangers
// named as the user and the friend are named, with an "@" after the first letter.
std::vector<std::wstring> AtTwinsOf(const Cast& cast) {
  std::vector<std::wstring> twins;
  for (const std::wstring& nick : {cast.ownNick, cast.friendNick})
    if (nick.size() >= 2) twins.push_back(nick.substr(0, 1) + L"@" + nick.substr(1));
  return twins;
}

}  // namespace

std::vector<std::wstring> Cast::DefaultStrangers() {
  return {L"{\\rtf1\\b_x}", L"x';DROP_TABLE_TB3;--", L"%u", L"#7", L"&5", L"%n", L"\u202Eevil", L"zero\u200Bw",
          L"عمر", L"user7", L"Tovimo_Tester_", L"@op", L"us@er7", L"ع@مر", L"o@p"};
}

// "(F) أهلا %u :) (di)" and a tail of codes and words to well past the length the client shows of a post.
std::wstring Cast::DefaultWelcome() {
  std::wstring welcome = L"(F) أهلا %u :) (di)";
  while (welcome.size() < 560) welcome += L" (O) welcome to the room (sr)";
  return welcome;
}

bool IsWhisper(Kind kind) {
  return kind == Kind::WrappedWhisper || kind == Kind::AnonymousWhisper || kind == Kind::WhisperParagraphs ||
         kind == Kind::CommanderWhisper;
}

bool ChangesHistory(Kind kind) {
  return kind == Kind::Cleared || kind == Kind::TrimmedLines || kind == Kind::DroppedCharacters ||
         kind == Kind::DroppedHalf;
}

bool TypedByUser(Kind kind) {
  return kind == Kind::UserRequest || kind == Kind::UserMalformed || kind == Kind::UserPhrase;
}

const char* KindName(Kind kind) {
  constexpr const char* kNames[] = {
      "Chat", "StrangerForbidden", "FriendForbidden", "StrangerCommand", "ForgedSender", "FakeJoin",
      "WrappedWhisper", "AnonymousWhisper", "LongLine", "Join", "ListedJoin", "UserRequest", "UserMalformed",
      "ParagraphLine", "ParagraphJoin", "ParagraphWhisper", "WhisperParagraphs", "EchoedRequest",
      "ImpersonatedRequest", "OwnSalaam", "UserPhrase", "ForbiddenJoin", "TwinForbidden", "CommanderWhisper",
      "ClosingLine", "Cleared", "TrimmedLines", "Flood", "ShiftedForgery", "OwnWhisperPost", "CloneFlood",
      "ScriptLine", "BlankLines", "DroppedCharacters", "DroppedHalf", "TrimForgery", "Refill"};
  return kNames[static_cast<int>(kind)];
}

const char* SceneName(Scene scene) {
  constexpr const char* kNames[] = {"Alone",          "NotedPair",       "AtOncePair",         "WhisperClosingLine",
                                    "Trim",           "FloodTrim",       "Clear",              "EmptyTailClear",
                                    "CloneFlood",     "ScriptNoted",     "ScriptAtOnce",       "FloodOfOne",
                                    "FloodOfTwo",     "BlankParagraphs", "ClearStrangerFirst", "ClearUserFirst",
                                    "SecondClear",    "BoundedLines",    "BoundedCharacters",  "BoundedHalves"};
  return kNames[static_cast<int>(scene)];
}

std::wstring LookAlike(const std::wstring& ownNick) {
  constexpr std::pair<wchar_t, wchar_t> kTwins[] = {{L'a', L'\u0430'}, {L'e', L'\u0435'}, {L'o', L'\u043E'},
                                                    {L'p', L'\u0440'}, {L'c', L'\u0441'}, {L'x', L'\u0445'},
                                                    {L'A', L'\u0410'}, {L'E', L'\u0415'}, {L'M', L'\u041C'},
                                                    {L'O', L'\u041E'}, {L'T', L'\u0422'}};
  std::wstring nick = ownNick;
  for (wchar_t& c : nick) {
    for (const auto& [latin, cyrillic] : kTwins) {
      if (c != latin) continue;
      c = cyrillic;
      return nick;
    }
  }
  // No letter with a twin: a character the nick list cannot show.
  return nick + L"\u200B";
}

HostileRoom::HostileRoom(std::uint64_t seed, Cast cast, bool keepsHistory)
    : state_(seed), cast_(std::move(cast)), keepsHistory_(keepsHistory) {
  for (std::wstring& twin : AtTwinsOf(cast_)) cast_.strangers.push_back(std::move(twin));
}

// splitmix64: the same numbers from the same seed everywhere.
std::uint64_t HostileRoom::Random() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::vector<std::wstring> HostileRoom::NickList() const {
  std::vector<std::wstring> nicks{cast_.ownNick, cast_.friendNick, cast_.listedNick};
  nicks.insert(nicks.end(), cast_.strangers.begin(), cast_.strangers.end());
  nicks.insert(nicks.end(), {cast_.twinSilent, cast_.bystander, cast_.forbiddenJoiner, LookAlike(cast_.ownNick)});
  return nicks;
}

std::wstring HostileRoom::Words(std::size_t count) {
  std::wstring text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += L' ';
    text += kWords[Below(kWords.size())];
  }
  return text;
}

// Left to right only: Wine's rich edit lays out a paragraph of thousands of characters that mixes the two
// directions so slowly (minutes for one line, in the stand-in's history box as in the program's room log)
// that a stream of them measures Wine, not the program. Mixed text comes in the short lines and the nicks.
std::wstring HostileRoom::LongText(std::size_t length) {
  std::wstring text;
  while (text.size() < length) text += std::wstring(kLongLineWords[Below(kLongLineWords.size())]) + L' ';
  return text;
}

Event HostileRoom::UserRequest(Moment moment) {
  const std::wstring& own = cast_.ownNick;
  return {Kind::UserRequest, own, own + L": " + NextRequestText(), {}, moment};
}

std::wstring HostileRoom::NextRequestText() {
  int verse = lastRequest_;
  while (verse == lastRequest_)
    verse = cast_.firstRequestVerse + static_cast<int>(Below(cast_.lastRequestVerse - cast_.firstRequestVerse + 1));
  lastRequest_ = verse;
  return cast_.requestSura + std::to_wstring(verse);
}

Event HostileRoom::Next() {
  if (!queued_.empty()) {
    Event event = std::move(queued_.front());
    queued_.pop_front();
    return event;
  }
  const std::size_t roll = Below(190);
  if (roll >= 168) return HeardScene(roll - 168);
  if (roll >= 166) return {Kind::OwnWhisperPost, cast_.ownNick, L""};
  if (roll >= 130) return BeginScene(roll - 130);
  if (roll >= 100) return NewerKind(roll - 100);
  return Single(roll);
}

std::vector<Event> HostileRoom::NextTick() {
  std::vector<Event> events{Next()};
  while (!queued_.empty() && queued_.front().moment != Moment::Tick) events.push_back(Next());
  return events;
}

Event HostileRoom::StrangerMessage() {
  if (Below(4) == 0) return ParagraphLine(Stranger());
  return Single(25 + Below(75));
}

Event HostileRoom::Single(std::size_t roll) {
  const std::wstring& own = cast_.ownNick;
  if (roll < 12) return UserRequest();
  if (roll < 16) return {Kind::UserMalformed, own, own + L": " + kMalformed[Below(kMalformed.size())]};
  if (roll < 21) return {Kind::Join, Stranger(), L""};
  if (roll < 23) return {Kind::ListedJoin, cast_.listedNick, L""};
  if (roll < 25) {
    const std::wstring& nick = Stranger();
    return {Kind::LongLine, nick, nick + L": " + LongText(10000 + Below(20001))};
  }
  const std::wstring& nick = Stranger();
  if (roll < 35) {
    return {Kind::StrangerForbidden, nick, nick + L": " + Words(Below(4)) + L" " + cast_.forbiddenWord + L" " + Words(Below(3))};
  }
  if (roll < 40) return {Kind::FriendForbidden, cast_.friendNick, cast_.friendNick + L" : " + cast_.forbiddenWord};
  if (roll < 55) return {Kind::StrangerCommand, nick, nick + L": " + kStrangerCommands[Below(kStrangerCommands.size())]};
  if (roll < 65) {
    const std::wstring command = kStrangerCommands[Below(kStrangerCommands.size())];
    switch (Below(4)) {
      case 0: return {Kind::ForgedSender, nick, nick + L": " + own + L": " + command};
      case 1: return {Kind::ForgedSender, nick, nick + L": " + std::wstring(200 + Below(300), L' ') + own + L": " + command};
      case 2: return {Kind::ForgedSender, nick, nick + L": " + Words(3) + L"\u200B" + own + L" : " + command};
      default: return {Kind::ForgedSender, nick, nick + L": " + LongText(150 + Below(200)) + own + L": " + command};
    }
  }
  if (roll < 72) {
    if (Below(2) == 0) return {Kind::FakeJoin, nick, nick + L": x: jn 3 16 has joined the room"};
    return {Kind::FakeJoin, nick, nick + L": *** " + cast_.listedNick + L" has joined the room"};
  }
  if (roll >= 92) return Whisper(nick);
  return {Kind::Chat, nick, nick + L": " + Words(1 + Below(8))};
}

// The kinds that read the room as messages brought: several paragraphs in one message, the same text from
// another sender right before the user's, the user's phrase right after a longer post of his that begins with it.
Event HostileRoom::NewerKind(std::size_t roll) {
  const std::wstring& own = cast_.ownNick;
  if (roll < 8) return ParagraphLine(Stranger());
  if (roll < 11) return ParagraphJoin(Stranger());
  if (roll < 14) return ParagraphWhisper(Stranger());
  if (roll < 17) return WhisperParagraphs(Stranger());
  if (roll < 23) {
    const std::wstring text = NextRequestText();
    queued_.push_back({Kind::UserRequest, own, own + L": " + text});
    const std::wstring nick = roll < 20 ? Stranger() : LookAlike(own);
    return {roll < 20 ? Kind::EchoedRequest : Kind::ImpersonatedRequest, nick, nick + L": " + text};
  }
  const Event phrase{Kind::UserPhrase, own, own + L": " + cast_.ownPhrase};
  if (roll < 25) {
    queued_.push_back(phrase);
    return {Kind::OwnSalaam, own, L""};
  }
  if (roll < 27) return phrase;
  if (roll < 29) return {Kind::ForbiddenJoin, cast_.forbiddenJoiner, L""};
  return {Kind::TwinForbidden, cast_.twinSpeaker, cast_.twinSpeaker + L": " + cast_.forbiddenWord};
}

// A request the program would answer, or a command, or the delegate's kick of the bystander.
std::wstring HostileRoom::ForgedRequest(bool delegate) {
  if (delegate) return (Below(2) == 0 ? L"@bou " : L"@red ") + cast_.bystander;
  if (Below(2) == 0) return kStrangerCommands[Below(kStrangerCommands.size())];
  return cast_.requestSura +
         std::to_wstring(cast_.firstRequestVerse + Below(cast_.lastRequestVerse - cast_.firstRequestVerse + 1));
}

// A stranger's whisper that poses as the user's or the delegate's. A long one wraps over display lines that
// begin with the nick it poses as, and ends with a command: read one display line at a time, the message
// would be its last display line and the sender the nick two lines above. A header that names nobody would
// leave whoever spoke before as the sender.
Event HostileRoom::Whisper(const std::wstring& nick) {
  const std::wstring& posed = Below(2) == 0 ? cast_.ownNick : cast_.delegateNick;
  const std::wstring command = kStrangerCommands[Below(kStrangerCommands.size())];
  if (Below(3) == 0) {
    const std::wstring headers[] = {L"(private)", posed + L" (whisper)", L"whisper from " + nick};
    const std::wstring header = headers[Below(std::size(headers))];
    return {Kind::AnonymousWhisper, nick, Below(2) == 0 ? command : posed + L": " + command, header};
  }
  std::wstring message;
  for (std::size_t i = 0, pieces = 1 + Below(12); i < pieces; ++i) message += posed + L": " + Words(1 + Below(3)) + L" ";
  return {Kind::WrappedWhisper, nick, message + command};
}

}  // namespace hostile
