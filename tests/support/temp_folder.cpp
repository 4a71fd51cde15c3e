/*
 * Makes a unique folder under the system temporary directory with mkdtemp, which fills in the
 * XXXXXX suffix in place, and removes it recursively on destruction, ignoring errors. Write, Read
 * and Enter resolve names relative to it through File.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace test_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vuroduv-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Leave the folder first: removing the current folder would strand the process in a
  // folder that no longer exists.
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = File(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void TempFolder::Enter() {
  // Only the first call saves the current folder, so after repeated calls the destructor still
  // returns to the folder from before any of them.
  if (previous_.empty()) previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

}  // namespace test_support
