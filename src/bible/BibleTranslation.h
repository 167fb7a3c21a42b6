#pragma once
// Which column of table vz holds a translation's text.
#include <optional>
#include <string_view>

namespace bible {

// The vz column of a translation name as BibleTranslations shows it (compared exactly); none for the four
// translations without a text and for any other name, the empty one included.
std::optional<std::wstring_view> BibleTranslationColumn(std::wstring_view name);

}  // namespace bible
