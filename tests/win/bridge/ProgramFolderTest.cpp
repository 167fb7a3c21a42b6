#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "bridge/client/ProgramFolder.h"

namespace bridge {
namespace {

// Every caller joins a file to the folder with one backslash: the folder ends in none, and the join names the
// running program itself.
TEST(ProgramFolderTest, JoinedWithOneBackslashItNamesTheRunningProgram) {
  wchar_t module[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, module, MAX_PATH), 0u);
  const std::wstring name = std::filesystem::path(module).filename().wstring();
  const std::wstring folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), L'\\');
  EXPECT_NE(folder.back(), L'/');
  EXPECT_TRUE(std::filesystem::equivalent(folder + L"\\" + name, module));
}

}  // namespace
}  // namespace bridge
