/*
 * Holds the chooser's entries in a constant table and finds them by caption. The table lasts as
 * long as the program, so the span and the pointers given out stay valid and can be kept.
 */
#include "library/LibraryCatalogue.h"

#include <string>

#include "library/LibraryTexts.h"

namespace library {
namespace {

// Each entry's number is one more than its index into kLibraryEntries. The offset shifts a page
// number to a row position: page 5 is position 6 for book1 and position 4 for ftawa1.
constexpr LibraryEntry kEntries[] = {
    {1, kLibraryEntries[0], EntryKind::Articles, nullptr, nullptr, nullptr, 0, true},
    {2, kLibraryEntries[1], EntryKind::Book, L"book1", L"nu", L"book11", 1, true},
    {3, kLibraryEntries[2], EntryKind::Book, L"book2", L"id", L"book22", 1, false},
    {4, kLibraryEntries[3], EntryKind::Book, L"book3", L"id", L"book33", 0, false},
    {5, kLibraryEntries[4], EntryKind::Book, L"book4", L"nu", L"book44", 1, true},
    {6, kLibraryEntries[5], EntryKind::Book, L"mnhag", L"id", L"mnhag1", 0, false},
    {7, kLibraryEntries[6], EntryKind::Book, L"ftawa1", L"id", L"ftawa2", -1, false},
    {8, kLibraryEntries[7], EntryKind::Book, L"book7", L"nu", L"book77", 0, false},
    {9, kLibraryEntries[8], EntryKind::Book, L"book8", L"id", L"book88", 0, false},
    {10, kLibraryEntries[9], EntryKind::Book, L"book9", L"id", L"book99", 0, false},
    {11, kLibraryEntries[10], EntryKind::Dictionary, L"book10", L"id", L"book100", 0, true},
};

}  // namespace

std::span<const LibraryEntry> Catalogue() { return kEntries; }

const LibraryEntry* EntryByCaption(std::wstring_view caption) {
  for (const auto& entry : kEntries)
    if (caption == entry.caption) return &entry;
  return nullptr;
}

std::wstring RootText(const LibraryEntry& entry) {
  // The articles' root carries the bare caption, without parentheses.
  if (entry.kind == EntryKind::Articles) return entry.caption;
  return L"(" + std::wstring(entry.caption) + L")";
}

}  // namespace library
