#pragma once
// The fixed lists that tie the hadith tables to the chooser, the tree and the view.
#include <span>
#include <string_view>

namespace hadith {

struct SourceCollection {
  const wchar_t* title;         // chooser entry, tree root and the text a click is matched with
  const wchar_t* hadithTable;   // id, nu, TNamed, taraf
  const wchar_t* kitabTable;    // nu, gtext
  const wchar_t* gradingTable;  // its graded edition (id, NASS, tak), or nullptr
  const wchar_t* commentaryTable;  // id, charh, or nullptr
  const wchar_t* gradeText;        // shown as the grade before any lookup
  const wchar_t* graderText;
  const wchar_t* commentaryTitle;
  const wchar_t* sourceCaption;  // shown as the source
};

struct GradedCollection {
  const wchar_t* table;
  const wchar_t* title;  // node text and key, matched by the view and the paging
  const wchar_t* graderText;
};

// c1 to c14, in tree order.
std::span<const GradedCollection> GradedCollections();

// The collection whose title is exactly text (no trimming, no case folding), or nullptr.
const SourceCollection* SourceCollectionTitled(std::wstring_view text);
const GradedCollection* GradedCollectionTitled(std::wstring_view text);

// The source collection of a 1-based chooser entry (2 to 10), or nullptr.
const SourceCollection* SourceCollectionOfEntry(int entry);

}  // namespace hadith
