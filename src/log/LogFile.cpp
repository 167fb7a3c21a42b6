/*
 * Each append measures the file first, then either adds to its end or rewrites it with its newest
 * half; measuring and writing are separate steps, so callers must keep other writers out, as
 * Log.cpp does with its lock.
 */
#include "log/LogFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace tovimo::log {

std::string_view NewestHalf(std::string_view text, std::uintmax_t bound) {
  const std::uintmax_t kept = bound / 2;
  if (text.size() <= kept) return text;
  std::size_t start = text.size() - static_cast<std::size_t>(kept);
  // A cut inside a line moves on to the next line's start: with bound 10, "aaa\nbbb\nccc\n" is cut
  // at 7 and leaves "ccc\n". Without a further line break nothing is kept.
  if (text[start - 1] != '\n') {
    const std::size_t lineEnd = text.find('\n', start);
    start = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
  }
  return text.substr(start);
}

bool LogFile::Append(std::string_view line) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A missing file reports an error here and falls through to the append, which creates it.
  if (!error && size + line.size() > bound_) return KeepNewestHalfAndAppend(line);
  std::ofstream file(path_, std::ios::binary | std::ios::app);
  file.write(line.data(), static_cast<std::streamsize>(line.size()));
  return static_cast<bool>(file.flush());
}

bool LogFile::KeepNewestHalfAndAppend(std::string_view line) const {
  std::ifstream old(path_, std::ios::binary);
  if (!old) return false;
  // The whole text must be in memory before the file is reopened, because trunc empties it.
  const std::string text{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
  old.close();
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  const std::string_view kept = NewestHalf(text, bound_);
  file.write(kept.data(), static_cast<std::streamsize>(kept.size()));
  file.write(line.data(), static_cast<std::streamsize>(line.size()));
  return static_cast<bool>(file.flush());
}

}  // namespace tovimo::log
