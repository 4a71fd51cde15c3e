/*
 * Wraps the POSIX file calls the program needs, turning every failure into an empty or false
 * answer instead of an error code.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

FileKind FileType(const std::string& path) {
  struct stat info {};
  // An empty path is refused before stat, and anything neither a folder nor a regular file, such
  // as a device or socket, counts as None.
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return FileKind::None;
  if (S_ISDIR(info.st_mode)) return FileKind::Folder;
  if (S_ISREG(info.st_mode)) return FileKind::File;
  return FileKind::None;
}

std::string CurrentFolder() {
  std::string buffer(256, '\0');
  // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles from 256 to 512
  // and on until the path fits; any other error gives "".
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  // Cuts at the terminating NUL, since the string was sized to the buffer and not to the path.
  buffer.resize(buffer.find('\0'));
  return buffer;
}

bool DeleteFile(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

std::vector<std::string> ReadDirectory(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = path.empty() ? nullptr : ::opendir(path.c_str());
  if (!folder) return names;
  while (const dirent* entry = ::readdir(folder)) names.emplace_back(entry->d_name);
  ::closedir(folder);
  // The order readdir gives depends on the file system; a sorted list makes every
  // menu built from it the same on every machine. "." and ".." always lead.
  std::erase_if(names, [](const std::string& name) { return name == "." || name == ".."; });
  std::sort(names.begin(), names.end());
  names.insert(names.begin(), {".", ".."});
  return names;
}

bool CanOpenForUpdate(const std::string& path) {
  if (FileType(path) != FileKind::File) return false;
  // The file is opened and closed at once only to test read-write permission.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace platform
