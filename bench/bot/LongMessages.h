#pragma once
// The long messages the room benches feed the stand-in, and the switch that leaves the room log out.
#include <cstdlib>
#include <string>

namespace roads {

enum class LongForm { Letter, Words, Arabic };
inline constexpr LongForm kLongForms[] = {LongForm::Letter, LongForm::Words, LongForm::Arabic};

inline const char* LongFormName(LongForm form) {
  return form == LongForm::Letter ? "letter" : form == LongForm::Words ? "words" : "arabic";
}

// length characters: one letter repeated, words, or Arabic words among bidi marks (no harakat: Wine's rich edit
// faults on a mark cut from its letter).
inline std::wstring LongText(LongForm form, std::size_t length) {
  if (form == LongForm::Letter) return std::wstring(length, L'x');
  static const wchar_t* const kWords[] = {L"hello", L"room", L"text", L"evening", L"question", L"answer"};
  static const wchar_t* const kArabic[] = {L"السلام", L"\u200Fعليكم", L"\u202Bالغرفة\u202C", L"مساء\u200E",
                                           L"سؤال", L"\u200Fجواب"};
  std::wstring text;
  for (std::size_t i = 0; text.size() < length; ++i) {
    text += (form == LongForm::Words ? kWords : kArabic)[i * 7 % 6];
    text += L' ';
  }
  text.resize(length);
  return text;
}

// TOVIMO_ROOM_LOG=detached: the program's mirror into the room log is left out.
inline bool LogDetached() {
  const wchar_t* variant = _wgetenv(L"TOVIMO_ROOM_LOG");
  return variant && std::wstring(variant) == L"detached";
}

}  // namespace roads
