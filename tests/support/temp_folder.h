#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
// A test may also run inside it, because some code reads and writes its files
// relative to the current folder.

#include <string>

namespace test_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of an entry inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::string File(const std::string& name) const { return *this / name; }
  // Makes the parent folders of `name` as needed.
  void Write(const std::string& name, const std::string& bytes) const;
  // Empty when the file cannot be read.
  std::string Read(const std::string& name) const;
  // Makes this folder the current one until the object ends.
  void Enter();

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace test_support
