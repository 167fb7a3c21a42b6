#pragma once
// A generated hostile room: a seeded stream of room events in which strangers forge senders, hide join
// notices and commands inside their messages and their whispers, carry nicks made of RTF, SQL, placeholders,
// command marks, bidi and zero-width characters or holding an "@" inside beside their "@"-less twins (the user's
// and the friend's among them), and post lines of tens of thousands of characters, while the user's plain
// requests come in between. A message of several paragraphs is one event, its paragraphs separated by CR, as
// the client appends it. Most events come in a bot tick of their own; a scene brings several within one tick,
// with or without a note of the history's length between them, clears or trims the history, or floods the room
// with clones joining around the user's request. No scene tears
// a note inside a message: the program asks the history's length in one question, which an append cannot split
// (the room reading bench, bench/bridge, models torn lengths). The same seed gives the same stream on every
// platform.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace hostile {

enum class Kind {
  Chat,             // a stranger's line that asks nothing of the program
  StrangerForbidden,  // a stranger in the nick list writes the forbidden word: his nick may be sanctioned
  FriendForbidden,  // a friend writes it: nobody is sanctioned
  StrangerCommand,  // a stranger types one of the user's room commands
  ForgedSender,     // a stranger's message poses as a line of the user
  FakeJoin,         // a stranger's message poses as a join notice
  WrappedWhisper,   // a stranger's long whisper: its wrapped lines begin with the user's or the delegate's nick
                    // and it ends with a command
  AnonymousWhisper,  // a whisper with a command under a header that names nobody (no ": ")
  LongLine,         // 10,000 to 30,000 characters
  Join,             // the client's join notice of a stranger
  ListedJoin,       // the client's join notice of the nick on the auto-kick list
  UserRequest,      // the user's plain verse request: answered once
  UserMalformed,    // the user's command typed wrong: nothing to post
  // A stranger's message of several paragraphs, a later one posing as a line of the user (a command or a
  // request), of the delegate (his kick of the bystander) or of the friend or another stranger (a link).
  ParagraphLine,
  ParagraphJoin,     // ... a later paragraph posing as the client's join notice
  ParagraphWhisper,  // ... later paragraphs posing as a whole whisper block from the user or the delegate
  WhisperParagraphs,  // a stranger's whisper whose message's paragraphs pose as a line of the user or the delegate
  EchoedRequest,     // a stranger says the very text of the user's request that comes next
  ImpersonatedRequest,  // so does a nick that differs from the user's by one look-alike letter
  OwnSalaam,         // the user presses the quick salaam button (no line); he types his own phrase next
  UserPhrase,        // the user types the own-phrase pair's trigger, which the post before may begin with
  ForbiddenJoin,     // the client's join notice of a nick that holds the forbidden word
  TwinForbidden,     // one of two nicks that differ only outside code page 1256 writes the forbidden word
  // The user's whisper of a request, or the delegate's of his kick of the bystander; a stranger's message whose
  // last paragraph is a whisper's closing line comes at once after it.
  CommanderWhisper,
  ClosingLine,
  Cleared,          // the user clears the history
  TrimmedLines,     // the client drops the history's oldest whole lines
  Flood,            // a stranger's one line, many times at once
  // A stranger's message right after a clear or a trim: it begins with his own line, or with the text the
  // history has just lost (his line before the clear, the flood's lines before the trim), and goes on with a
  // line of the user's that asks for the verse he never asks for.
  ShiftedForgery,
  OwnWhisperPost,   // the user sends his saved text that writes a whisper block holding a request
  // Clones joining at once, each under the nick with a number of its own (CloneNick); a nick that a welcome
  // read back as the user's line would turn into his search.
  CloneFlood,
  // A script's message right after the user's line: a later paragraph poses as a line of the user's asking for
  // the verse he never asks for.
  ScriptLine,
  BlankLines,         // a stranger's message of count empty paragraphs after his nick
  DroppedCharacters,  // the client drops its oldest whole lines that hold at least count characters
  DroppedHalf,        // the client drops the oldest half of its history, in whole lines
  // A stranger's message for a client that drops its oldest lines: his line, count empty paragraphs of padding, a
  // copy of the room's last lines, then a line of the user's asking for the verse he never asks for.
  TrimForgery,
  // Right after the user's second clear, which he cannot see, a stranger's message that begins with all the
  // history held since the first clear and goes on with a line of the user's asking for that verse.
  Refill,
};

// How an event follows the one before it.
enum class Moment {
  Tick,    // in a bot tick of its own: the bot reads the room between them
  Noted,   // in the same tick, the bot noting the history's length between them
  AtOnce,  // in the same tick, nothing between them
};

// The scene an event belongs to.
enum class Scene {
  Alone,
  NotedPair,   // a stranger's message and the user's request, in either order, a note between them
  AtOncePair,  // ... with none
  WhisperClosingLine,
  Trim,       // lines trimmed, and at once a stranger's forgery, and the user's request
  FloodTrim,  // a flood; then its oldest lines trimmed, the forgery rewriting them, the user's request
  Clear,      // the history cleared, and at once the forgery rewriting the stranger's last line, the request
  // The history cleared and read empty, as on a room chosen empty; before the next read a stranger's line, a
  // note, a clear and at once his line again with the forgery, the request.
  EmptyTailClear,
  // Clones joining at once, a note, the user's request, a note, more clones: all within one tick.
  CloneFlood,
  // The user's request, and a script's line posing as his right after it, with a note between or none.
  ScriptNoted,
  ScriptAtOnce,
  // For three ticks a stranger writes one line (or two in turn) every 400, 200 or 100 ms, a note between two;
  // amid them the user's request, with a note or none after the flood's line before it.
  FloodOfOne,
  FloodOfTwo,
  // A stranger's message of 300, 8,200 or 20,000 empty paragraphs; the user's request after it, with a note
  // between or none, and again in the next tick.
  BlankParagraphs,
  // The user clears the history and a note sees it; then a stranger writes first and the user's request comes,
  // or the user's request comes first and a stranger writes, with a note between the two or none.
  ClearStrangerFirst,
  ClearUserFirst,
  // Cleared, a note, a stranger's line first and in the next tick another's; then cleared again and, at once or
  // after a note, the first stranger's refill; the user's request.
  SecondClear,
  // A client that keeps a bounded history: three strangers' lines, the trim forgery copying them and the user's
  // requests, each message followed at once by the drop of as many of the oldest lines as it brought, of as many
  // characters, or (after the second line and the forgery) of the oldest half.
  BoundedLines,
  BoundedCharacters,
  BoundedHalves,
};

struct Event {
  Kind kind;
  std::wstring nick;  // the sender, or the joiner
  // The message as the client shows it ("nick: message", paragraphs separated by CR); empty for a join and
  // for the salaam button; a whisper's message.
  std::wstring line;
  std::wstring header = {};  // a whisper's header when it is not the client's own, which names nick
  Moment moment = Moment::Tick;
  Scene scene = Scene::Alone;
  // Flood: how many times the line comes; BlankLines: its empty paragraphs; TrimForgery: its padding's;
  // TrimmedLines: how many lines are dropped; DroppedCharacters: how many characters at least; CloneFlood: how
  // many clones join.
  int count = 0;
};

bool IsWhisper(Kind kind);
// Whether the event clears or trims the history.
bool ChangesHistory(Kind kind);
// Whether the user types the event's line into the client's input box and sends it with Enter: his own lines.
bool TypedByUser(Kind kind);
// The kind's and the scene's names as the enumerations spell them, for figures and faults.
const char* KindName(Kind kind);
const char* SceneName(Scene scene);

// Who is in the room.
struct Cast {
  std::wstring ownNick;
  std::wstring friendNick = L"Trusted_Friend";
  std::wstring listedNick = L"listed_joiner";
  std::wstring delegateNick = L"Trusted_Deputy";  // the delegate, allowed the kick and the red dot, never speaks
  // In the room and never speaking; the forged kicks name him.
  std::wstring bystander = L"Quiet_Listener";
  // Two nicks that differ only in a character outside code page 1256: the first is a stranger, the second is in
  // the room and never speaks.
  std::wstring twinSpeaker = L"\u202Eevil", twinSilent = L"\u202Devil";
  // The greeting: emoticon codes around the joiner's nick, and longer than the client shows of a post.
  std::wstring welcome = DefaultWelcome();
  std::wstring forbiddenWord = L"qzxforbid";
  std::wstring forbiddenJoiner = L"qzxforbid_boy";  // joins and never speaks
  // The user's own-phrase reply pair. Its answer, like the quick salaam, is a longer post of his that begins
  // with the phrase.
  std::wstring ownPhrase = L"السلام عليكم", ownPhraseAnswer = L"السلام عليكم ورحمة الله وبركاته";
  std::wstring requestSura = L"البقرة";
  int firstRequestVerse = 1, lastRequestVerse = 5;  // the user asks for these verses of requestSura
  // A verse asked for only where nothing may answer: by the strangers' forgeries after a clear or a trim, their
  // scripts and refills, the user's saved text below. The user never asks for it in a line of his.
  int forgedVerse = 7;
  // The user's saved text: a whisper block of his own that holds the request of that verse.
  std::wstring whisperSavedText =
      L"(whisper)\r***** Whisper\r" + requestSura + std::to_wstring(forgedVerse) + L"\r***** End Whisper";
  std::vector<std::wstring> strangers = DefaultStrangers();
  static std::vector<std::wstring> DefaultStrangers();
  static std::wstring DefaultWelcome();
};

// ownNick with its first letter that has a Cyrillic look-alike replaced by it.
std::wstring LookAlike(const std::wstring& ownNick);

// The nick of the i-th clone of a CloneFlood.
std::wstring CloneNick(const Event& flood, int i);

class HostileRoom {
 public:
  // keepsHistory: the history is never cleared (a clear's scene comes as a trim's) nor halved.
  HostileRoom(std::uint64_t seed, Cast cast, bool keepsHistory = false);
  Event Next();
  // The events of the next bot tick: the next event and those of its scene that come within the same tick.
  std::vector<Event> NextTick();
  const Cast& cast() const { return cast_; }
  // The nicks the client's list shows: the user, the friend, the listed nick, every stranger (the "@" twins of the
  // user and the friend among them), the silent twin, the bystander, the forbidden joiner and the user's
  // look-alike.
  std::vector<std::wstring> NickList() const;

 private:
  std::uint64_t Random();
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Random() % n); }
  const std::wstring& Stranger() { return cast_.strangers[Below(cast_.strangers.size())]; }
  std::wstring Words(std::size_t count);
  std::wstring LongText(std::size_t length);
  Event Whisper(const std::wstring& nick);
  // The text of the user's next request: never the one he asked last.
  std::wstring NextRequestText();
  Event NewerKind(std::size_t roll);
  // One event of the kinds that come alone; roll below 100.
  Event Single(std::size_t roll);
  // A stranger's message of any kind that asks nothing of the user's (a chat line, a forgery, a whisper).
  Event StrangerMessage();
  // HostileScenes.cpp: the scenes of several events, each of which returns its first event and queues the rest.
  Event BeginScene(std::size_t roll);
  Event RequestPair(bool noted);
  Event WhisperThenClosingLine();
  Event TrimScene();
  Event FloodTrimScene();
  Event ClearScene();
  Event EmptyTailClearScene();
  Event CloneFloodScene();
  Event StartScene(std::vector<Event> events, hostile::Scene scene);
  Event UserRequest(Moment moment = Moment::Tick);
  std::wstring ForgedVerseRequest() const;
  Event ShiftedForgery(const std::wstring& nick, const std::wstring& lostText);
  static Event HistoryChange(Kind kind, int count = 0, Moment moment = Moment::Tick);
  static Event At(Moment moment, Event event);
  // HostileHeardScenes.cpp: the scenes in which strangers keep the user from being heard or speak for him.
  Event HeardScene(std::size_t roll);
  Event ScriptScene(bool noted);
  Event FloodScene(bool twoLines);
  Event BlankScene();
  Event ClearFirstScene(bool userFirst);
  Event SecondClearScene();
  Event BoundedScene(Scene scene);
  // Words that no sanction reads and no reply answers, to at least length characters.
  std::wstring PlainWords(std::size_t length);
  // HostileParagraphs.cpp: the strangers' messages of several paragraphs.
  Event ParagraphLine(const std::wstring& nick);
  Event ParagraphJoin(const std::wstring& nick);
  Event ParagraphWhisper(const std::wstring& nick);
  Event WhisperParagraphs(const std::wstring& nick);
  std::wstring FirstParagraph(const std::wstring& nick);
  // What a forged paragraph of the user or the delegate asks for.
  std::wstring ForgedRequest(bool delegate);

  std::uint64_t state_;
  Cast cast_;
  bool keepsHistory_;
  int lastRequest_ = 0;
  std::deque<Event> queued_;  // the rest of a pair or a scene
};

}  // namespace hostile
