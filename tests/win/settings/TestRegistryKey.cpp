/*
 * Deletes the test key's whole tree on construction and destruction, ignoring the result of the
 * deletion.
 */
#include "TestRegistryKey.h"

namespace shell {

TestRegistryKey::TestRegistryKey(const std::wstring& name) : name_(name) { Remove(); }

TestRegistryKey::~TestRegistryKey() { Remove(); }

void TestRegistryKey::Remove() const { RegDeleteTreeW(HKEY_CURRENT_USER, SubkeyBelowUser().c_str()); }

}  // namespace shell
