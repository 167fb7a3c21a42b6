/*
 * Builds a line from a fixed-width time and texts that are each cut and flattened on their own, so
 * a long place never crowds out the failure.
 */
#include "log/LogLine.h"

#include <cstdio>

#include "log/LogTexts.h"

namespace tovimo::log {
namespace {

std::string TimeText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

// UTF-8 continuation bytes are 10xxxxxx: a cut before one would split a character.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void AppendText(std::string& line, std::string_view text) {
  if (text.size() > kLongestText) {
    // text[end] is the first byte left out, and it exists because the text is longer than the
    // limit. If a two-byte character starts at 999, byte 1000 continues it and the cut moves back
    // to 999.
    std::size_t end = kLongestText;
    while (end > 0 && ContinuesCharacter(text[end])) --end;
    text = text.substr(0, end);
  }
  // Replaced byte for byte, so CR LF becomes two blanks.
  for (char c : text) line += c == '\r' || c == '\n' ? ' ' : c;
}

}  // namespace

std::string FailureLine(const LocalTime& time, std::string_view where, std::string_view what) {
  std::string line = TimeText(time) + kFailureWord;
  AppendText(line, where);
  line += ": ";
  AppendText(line, what);
  return line + "\r\n";
}

std::string NoteLine(const LocalTime& time, std::string_view text) {
  std::string line = TimeText(time);
  AppendText(line, text);
  return line + "\r\n";
}

}  // namespace tovimo::log
