#pragma once
// The log's file, kept under a bound: a line that would take the file past it first drops the file's oldest half.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace tovimo::log {

// The newest whole lines of text that fill at most half of bound; all of text when it is that short already.
std::string_view NewestHalf(std::string_view text, std::uintmax_t bound);

class LogFile {
 public:
  LogFile(std::filesystem::path path, std::uintmax_t bound) : path_(std::move(path)), bound_(bound) {}

  // Adds line at the end of the file, made when missing; false when the file could not be written.
  bool Append(std::string_view line) const;

 private:
  bool KeepNewestHalfAndAppend(std::string_view line) const;

  std::filesystem::path path_;
  std::uintmax_t bound_;
};

}  // namespace tovimo::log
