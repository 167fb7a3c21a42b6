#pragma once
// The fixture database that scripts/make-database --fixture writes beside the build folders, and program
// folders of a test's own that hold a fresh copy of it.
#include <filesystem>
#include <string>

namespace support {

// <build root>/fixture/Tovimo.dll, the build root being the parent of TOVIMO_BINARY_DIR. Under Wine that
// Unix path is given as Windows sees it (drive Z:).
std::filesystem::path FixtureDatabasePath();

// A folder under the temporary folder, named after the test and the process, holding a copy of the fixture
// database as Tovimo.dll; removed when it goes.
class FixtureFolder {
 public:
  explicit FixtureFolder(const std::string& name);
  ~FixtureFolder();
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;

  // False when the fixture database is missing (scripts/make-database --fixture makes it).
  bool Copied() const { return copied_; }
  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path Database() const { return folder_ / "Tovimo.dll"; }

 private:
  std::filesystem::path folder_;
  bool copied_ = false;
};

}  // namespace support
