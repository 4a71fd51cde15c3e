/*
 * Creates a uniquely named folder under the system temporary directory with mkdtemp, lets tests
 * write and read files in it, and on destruction returns to the previous folder before deleting
 * everything.
 */
#include "tests/shell/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vuroduv-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code error;
  // Errors are collected rather than thrown, since a destructor must not throw.
  if (!previous_.empty()) std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void TempDir::Enter() {
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}
