/*
 * Makes a fresh uniquely named folder under the system temporary directory, with mkdtemp filling
 * in the XXXXXX, and on destruction removes it recursively, ignoring errors.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vuroduv-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform_test
