#pragma once
// A registry path is a root name (long or short form, any case), optionally followed by "\" and subkeys.

#include <string>

namespace shell {

enum class RegistryRoot { None, ClassesRoot, CurrentUser, LocalMachine, Users, PerformanceData, CurrentConfig, DynData };

struct RegistryPath {
    RegistryRoot root = RegistryRoot::None;
    std::wstring subkey;  // below the root, empty for the root itself
};

// An unknown root name gives RegistryRoot::None, and every registry call on it fails.
RegistryPath SplitRegistryPath(const std::wstring& keyPath);

// The path with its root written in the long form, as REGEDIT4 files name keys.
std::wstring LongFormPath(const std::wstring& keyPath);

}  // namespace shell
