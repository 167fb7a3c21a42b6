/*
 * Locates the fixture database and gives a test its own copy in a temporary folder, which is
 * removed with the object. The folder's name carries the given name and the process id, so test
 * processes running side by side keep apart.
 */
#include "support/FixtureDatabase.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace support {

namespace {

unsigned long ProcessId() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(getpid());
#endif
}

// A parameterised test's name holds '/': the folder stays one folder.
std::string FolderName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  return "tovimo-" + name + "-" + std::to_string(ProcessId());
}

}  // namespace

std::filesystem::path FixtureDatabasePath() {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  std::string root = binary ? binary : ".";
  // Drops the last path component: /build/tests gives /build. Without a slash, as with the
  // fallback ".", find_last_of returns npos and the whole string stays.
  root = root.substr(0, root.find_last_of('/'));
#ifdef _WIN32
  // Under Wine drive Z: is the Unix root, so /build becomes Z:/build.
  if (!root.empty() && root.front() == '/') root = "Z:" + root;
#endif
  return (std::filesystem::path(root) / "fixture" / "Tovimo.dll").make_preferred();
}

FixtureFolder::FixtureFolder(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() / FolderName(name)) {
  std::error_code error;
  // Clears a folder left under the same name. Only the copy's result is kept, since the copy also
  // fails when the folder could not be made.
  std::filesystem::remove_all(folder_, error);
  std::filesystem::create_directories(folder_, error);
  copied_ = std::filesystem::copy_file(FixtureDatabasePath(), Database(), error);
}

FixtureFolder::~FixtureFolder() {
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

}  // namespace support
