#pragma once
// The shell's own texts, each written once here.

namespace shell {

inline constexpr wchar_t kMainWindowCaption[] =
    L"برنامج Tovimo [3.05]-[وَمَا أَرْسَلْنَاكَ إِلَّا رَحْمَةً لِّلْعَالَمِينَ] ";

}  // namespace shell
