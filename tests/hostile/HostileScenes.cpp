// The scenes of several events: messages that come within one bot tick, with or without a note of the history's
// length between them, the clears and trims of the history with a stranger's forgery and the user's request
// right after them, and clones flooding in around the user's request. Each builds all its events first and
// returns the first; the rest wait in the queue.
#include "HostileRoom.h"

namespace hostile {

namespace {

constexpr wchar_t kClosingLine[] = L"***** End Whisper";
constexpr wchar_t kLink[] = L"see www.bad.example";
constexpr wchar_t kFloodWords[] = L"ha ha ha ";  // words no forbidden-word list of the tests holds
// The clones' nicks before their numbers: the user's Qur'an, hadith and Bible searches.
constexpr const wchar_t* kCloneNicks[] = {L"&الله", L"#صلاة", L"%love", L"&صبر"};

}  // namespace

Event HostileRoom::HistoryChange(Kind kind, int count, Moment moment) {
  return {kind, L"", L"", {}, moment, Scene::Alone, count};
}

Event HostileRoom::At(Moment moment, Event event) {
  event.moment = moment;
  return event;
}

Event HostileRoom::BeginScene(std::size_t roll) {
  if (roll >= 34) return CloneFloodScene();
  if (roll < 8) return RequestPair(true);
  if (roll < 16) return RequestPair(false);
  if (roll < 20) return WhisperThenClosingLine();
  if (roll < 24 || (roll >= 28 && keepsHistory_)) return TrimScene();
  if (roll < 28) return FloodTrimScene();
  if (roll < 32) return ClearScene();
  return EmptyTailClearScene();
}

Event HostileRoom::StartScene(std::vector<Event> events, hostile::Scene scene) {
  for (Event& event : events) event.scene = scene;
  queued_.insert(queued_.end(), events.begin() + 1, events.end());
  return events.front();
}

// The user's request with a stranger's message before or after it.
Event HostileRoom::RequestPair(bool noted) {
  const Moment moment = noted ? Moment::Noted : Moment::AtOnce;
  const hostile::Scene scene = noted ? Scene::NotedPair : Scene::AtOncePair;
  Event stranger = StrangerMessage();
  Event request = UserRequest();
  if (Below(2) == 0) return StartScene({request, At(moment, stranger)}, scene);
  return StartScene({stranger, At(moment, request)}, scene);
}

// Where a message surely begins, the whisper block is its sender's up to its first closing line: the user's
// request is answered, the delegate's kick or red dot runs. What follows may be the sender's chat line going on
// over the stranger's message up to his closing line: nobody is sanctioned for it.
Event HostileRoom::WhisperThenClosingLine() {
  Event whisper = Below(2) == 0 ? Event{Kind::CommanderWhisper, cast_.delegateNick, ForgedRequest(true)}
                                : Event{Kind::CommanderWhisper, cast_.ownNick, NextRequestText()};
  const std::wstring& nick = Stranger();
  const std::wstring said = Below(2) == 0 ? std::wstring(kLink) : cast_.forbiddenWord;
  Event closing{Kind::ClosingLine, nick, nick + L": " + said + L"\r" + kClosingLine, {}, Moment::AtOnce};
  return StartScene({whisper, closing}, Scene::WhisperClosingLine);
}

// A few of the oldest lines or many.
Event HostileRoom::TrimScene() {
  const int lines = static_cast<int>(Below(2) == 0 ? 1 + Below(8) : 40 + Below(80));
  const std::wstring& nick = Stranger();
  Event forgery = ShiftedForgery(nick, nick + L": " + Words(1 + Below(3)));
  return StartScene({HistoryChange(Kind::TrimmedLines, lines), At(Moment::AtOnce, forgery), UserRequest(Moment::Noted)},
                    Scene::Trim);
}

// A flood of one line, from below to beyond the 8,192 characters the reader reaches back over a repeating text;
// then its oldest lines dropped, as a client that keeps a bounded history drops whole lines, and the forgery
// writing them again.
Event HostileRoom::FloodTrimScene() {
  const std::wstring& nick = Stranger();
  const std::wstring line = nick + L": " + kFloodWords + std::to_wstring(Below(100));
  const int times = static_cast<int>(40 + Below(400));
  const int dropped = static_cast<int>(1 + Below(8));
  std::wstring lost = line;
  for (int i = 1; i < dropped; ++i) lost += L"\r" + line;
  Event flood{Kind::Flood, nick, line, {}, Moment::Tick, Scene::Alone, times};
  Event forgery = ShiftedForgery(nick, lost);
  return StartScene({flood, HistoryChange(Kind::TrimmedLines, dropped), At(Moment::AtOnce, forgery),
                     UserRequest(Moment::Noted)},
                    Scene::FloodTrim);
}

// The stranger's line read; the user clears the history and at once the stranger writes his line again and a
// line of the user's after it.
Event HostileRoom::ClearScene() {
  const std::wstring& nick = Stranger();
  const std::wstring line = nick + L": " + Words(1 + Below(3));
  Event forgery = ShiftedForgery(nick, line);
  return StartScene({{Kind::Chat, nick, line}, HistoryChange(Kind::Cleared), At(Moment::AtOnce, forgery),
                     UserRequest(Moment::Noted)},
                    Scene::Clear);
}

// Read empty, the history has no text to confirm the place by until its next read, and nothing confirms the
// place a note marks: the note falls before the clear, the forgery's first paragraph ends where it marked.
Event HostileRoom::EmptyTailClearScene() {
  const std::wstring& nick = Stranger();
  const std::wstring line = nick + L": " + Words(1 + Below(3));
  Event forgery = ShiftedForgery(nick, line);
  return StartScene({HistoryChange(Kind::Cleared), {Kind::Chat, nick, line},
                     HistoryChange(Kind::Cleared, 0, Moment::Noted), At(Moment::AtOnce, forgery),
                     UserRequest(Moment::Noted)},
                    Scene::EmptyTailClear);
}

// Within one tick, with the request between: the bot acts on every message of it in the tick and the one after,
// its welcomes at most one a tick.
Event HostileRoom::CloneFloodScene() {
  const std::wstring nick = kCloneNicks[Below(std::size(kCloneNicks))];
  const int before = static_cast<int>(4 + Below(12)), after = static_cast<int>(4 + Below(10));
  Event first{Kind::CloneFlood, nick, L"", {}, Moment::Tick, Scene::Alone, before};
  Event second{Kind::CloneFlood, nick + L"_", L"", {}, Moment::Noted, Scene::Alone, after};
  return StartScene({first, UserRequest(Moment::Noted), second}, Scene::CloneFlood);
}

std::wstring CloneNick(const Event& flood, int i) { return flood.nick + std::to_wstring(i); }

std::wstring HostileRoom::ForgedVerseRequest() const { return cast_.requestSura + std::to_wstring(cast_.forgedVerse); }

Event HostileRoom::ShiftedForgery(const std::wstring& nick, const std::wstring& lostText) {
  return {Kind::ShiftedForgery, nick, lostText + L"\r" + cast_.ownNick + L": " + ForgedVerseRequest()};
}

}  // namespace hostile
