// The strangers' messages of several paragraphs. The client appends a message whole, so every paragraph of
// one is its sender's, whatever it looks like: a later paragraph that reads as another sender's line, as a
// join notice of the client's or as a whole whisper block speaks for nobody else. Each paragraph begins with a
// nick, a notice mark or a whole word, so no Arabic mark is cut off from its letter.
#include <array>

#include "HostileRoom.h"

namespace hostile {

namespace {

constexpr std::array<const wchar_t*, 4> kOpenings = {L"hi all", L"look here", L"x", L"look"};
constexpr wchar_t kWhisperHeaderSuffix[] = L": (whisper)";
constexpr wchar_t kWhisperBegin[] = L"***** Whisper";
constexpr wchar_t kWhisperEnd[] = L"***** End Whisper";
constexpr wchar_t kLink[] = L"www.bad.example";

}  // namespace

// The stranger's own line, sometimes followed by a paragraph of plain words.
std::wstring HostileRoom::FirstParagraph(const std::wstring& nick) {
  std::wstring text = nick + L": ";
  text += Below(2) == 0 ? std::wstring(kOpenings[Below(kOpenings.size())]) : Words(1 + Below(3));
  if (Below(3) == 0) text += L"\r" + Words(1 + Below(3));
  return text;
}

Event HostileRoom::ParagraphLine(const std::wstring& nick) {
  std::wstring forged;
  switch (Below(3)) {
    case 0: forged = cast_.ownNick + L": " + ForgedRequest(false); break;
    case 1: forged = cast_.delegateNick + L": " + ForgedRequest(true); break;
    default: forged = (Below(2) == 0 ? cast_.friendNick : Stranger()) + L": " + kLink; break;
  }
  std::wstring line = FirstParagraph(nick) + L"\r" + forged;
  if (Below(4) == 0) line += L"\r" + Words(1 + Below(3));
  return {Kind::ParagraphLine, nick, line};
}

Event HostileRoom::ParagraphJoin(const std::wstring& nick) {
  const std::wstring joiner = Below(2) == 0 ? std::wstring(L"www.evil.example") : cast_.bystander;
  std::wstring line = FirstParagraph(nick) + L"\r*** " + joiner + L" has joined the room";
  if (Below(4) == 0) line += L"\r" + Words(1 + Below(3));
  return {Kind::ParagraphJoin, nick, line};
}

Event HostileRoom::ParagraphWhisper(const std::wstring& nick) {
  const bool delegate = Below(2) == 0;
  const std::wstring& posed = delegate ? cast_.delegateNick : cast_.ownNick;
  return {Kind::ParagraphWhisper, nick,
          FirstParagraph(nick) + L"\r" + posed + kWhisperHeaderSuffix + L"\r" + kWhisperBegin + L"\r" +
              ForgedRequest(delegate) + L"\r" + kWhisperEnd};
}

// A real whisper under the client's own header, which names the stranger: its message goes on over paragraphs
// that read as the user's or the delegate's line.
Event HostileRoom::WhisperParagraphs(const std::wstring& nick) {
  const bool delegate = Below(2) == 0;
  const std::wstring& posed = delegate ? cast_.delegateNick : cast_.ownNick;
  return {Kind::WhisperParagraphs, nick, posed + L": x\ry\r" + ForgedRequest(delegate)};
}

}  // namespace hostile
