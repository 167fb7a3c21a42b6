#pragma once
// One row of the hadith search's result list: the hadith text and five cells, as the list shows them.
#include <string>
#include <vector>

namespace hadith {

struct HadithResultRow {
  std::wstring text;
  std::wstring book;    // the collection's title, or for a sourced hadith its source
  std::wstring grade;
  std::wstring number;  // a number, a volume and page, or nothing
  std::wstring grader;  // sourced hadiths only
  std::wstring narrator;
  bool operator==(const HadithResultRow&) const = default;
};

using HadithResultRows = std::vector<HadithResultRow>;

}  // namespace hadith
