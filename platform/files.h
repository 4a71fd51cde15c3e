#pragma once
// Files and folders.

#include <string>
#include <vector>

namespace platform {

enum class FileKind { None = 0, File = 1, Folder = 2 };

FileKind FileType(const std::string& path);
std::string CurrentFolder();
bool DeleteFile(const std::string& path);
// Every entry of the folder: "." and ".." first, then the names in byte order.
// Empty when the folder cannot be read.
std::vector<std::string> ReadDirectory(const std::string& path);
// True when the file exists and can be opened for reading and writing.
bool CanOpenForUpdate(const std::string& path);

}  // namespace platform
