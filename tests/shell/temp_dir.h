#pragma once
// A fresh folder per test, removed afterwards; the test runs inside it when asked,
// because the game reads and writes its files relative to the current folder.

#include <filesystem>
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Makes this folder the current one until the object ends.
  void Enter();

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
