#include "client/shell/work_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUserFolderName = "vuroduv";
constexpr const char* kSuitsFolder = "gfx/suits";
// The way from the installed programs to the shared data (normally
// "../share/vuroduv") and the build folder, both fixed when the build is configured.
#ifndef VURODUV_SHARE_FROM_BIN
#define VURODUV_SHARE_FROM_BIN "../share/vuroduv"
#endif
#ifndef VURODUV_BUILD_FOLDER
#define VURODUV_BUILD_FOLDER ""
#endif

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::string Describe(const fs::path& path, const std::error_code& error) {
  return path.string() + ": " + error.message();
}

// The entries of a folder, or why they cannot be read.
std::vector<fs::path> ListFolder(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  return entries;
}

// A link to `target` at `link`, unless something is there already. A broken link
// (the install moved) is made again; anything else there is the player's.
std::string LinkIfMissing(const fs::path& target, const fs::path& link) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(link, error);
  if (fs::is_symlink(status)) {
    if (fs::exists(link, error)) return "";
    fs::remove(link, error);
    if (error) return Describe(link, error);
  } else if (fs::exists(status)) {
    return "";
  }
  fs::create_symlink(target, link, error);
  return error ? Describe(link, error) : "";
}

// How each entry of the shared data reaches the player's folder.
enum class Way { Link, Copy, Fill };
using WayOf = Way (*)(const fs::path& name);

std::string Fill(const fs::path& from, const fs::path& to, WayOf wayOf);

// Copies `from` when `to` lacks it, a folder entry by entry; the copies are the
// player's to write, whatever the shared files allow.
std::string CopyMissing(const fs::path& from, const fs::path& to) {
  if (IsFolder(from)) return Fill(from, to, [](const fs::path&) { return Way::Copy; });
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return "";
  fs::copy_file(from, to, error);
  if (!error) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  return error ? Describe(to, error) : "";
}

// gfx/ is a folder of links, but its suits are copies the suit colour tool writes.
Way GraphicsWay(const fs::path& name) { return name == "suits" ? Way::Copy : Way::Link; }

Way TopLevelWay(const fs::path& name) {
  if (name == "gfx") return Way::Fill;
  return name == "user.cfg" ? Way::Copy : Way::Link;
}

// Fills the folder `to` (made when missing) from `from`, each entry its own way.
std::string Fill(const fs::path& from, const fs::path& to, WayOf wayOf) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) return Describe(to, error);
  const std::vector<fs::path> entries = ListFolder(from, error);
  if (error) return Describe(from, error);
  for (const fs::path& entry : entries) {
    const fs::path name = entry.filename();
    std::string fault;
    switch (wayOf(name)) {
      case Way::Link: fault = LinkIfMissing(entry, to / name); break;
      case Way::Copy: fault = CopyMissing(entry, to / name); break;
      case Way::Fill: fault = Fill(entry, to / name, GraphicsWay); break;
    }
    if (!fault.empty()) return fault;
  }
  return "";
}

}  // namespace

std::string InstalledDataFolder(const std::string& programPath, const std::string& relative) {
  return (fs::path(programPath).parent_path() / relative).lexically_normal().string();
}

std::string UserFolderPath(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / kUserFolderName).string();
  if (home && home[0] == '/') return (fs::path(home) / ".local/share" / kUserFolderName).string();
  return "";
}

bool HoldsGameData(const std::string& folder) {
  const fs::path base(folder);
  return IsFolder(base / "gfx") && IsFolder(base / "sfx") && IsFolder(base / "maps");
}

bool HoldsSuits(const std::string& folder) {
  std::error_code error;
  for (const fs::path& entry : ListFolder(folder, error))
    if (fs::is_regular_file(entry / "suit_c1.png", error)) return true;
  return false;
}

std::string PrepareUserFolder(const std::string& shared, const std::string& user) {
  std::error_code error;
  const fs::path from = fs::absolute(shared, error);
  if (error) return Describe(shared, error);
  if (std::string fault = Fill(from, user, TopLevelWay); !fault.empty()) return fault;
  fs::create_directory(fs::path(user) / "snaps", error);
  return error ? Describe(fs::path(user) / "snaps", error) : "";
}

bool RunsFromBuild(const std::string& programPath, const std::string& buildFolder) {
  std::error_code error;
  const fs::path build = fs::weakly_canonical(buildFolder, error);
  if (error || build.empty()) return false;
  const fs::path relative = fs::path(programPath).lexically_relative(build);
  return !relative.empty() && *relative.begin() != "..";
}

WorkFolder ChooseWorkFolder(Program program, bool installed, const std::string& current, const std::string& shared,
                            const char* xdgDataHome, const char* home) {
  if (!installed) return {};
  switch (program) {
    case Program::Server:
      if (IsFolder(fs::path(current) / "maps") || !IsFolder(fs::path(shared) / "maps")) return {};
      return {shared, ""};
    case Program::SuitTool:
      if (HoldsSuits(current)) return {};
      break;
    case Program::Game:
      if (HoldsGameData(current)) return {};
      break;
  }
  if (!HoldsGameData(shared)) {
    if (IsFolder(shared)) return {"", "the installed data folder " + shared + " lacks gfx/, sfx/ or maps/; install the game again"};
    return {"", "the game's data is not installed at " + shared + " (nor in the current folder); install the game again"};
  }
  const std::string user = UserFolderPath(xdgDataHome, home);
  if (user.empty()) return {"", "neither XDG_DATA_HOME nor HOME names a folder to keep the player's files in"};
  if (std::string fault = PrepareUserFolder(shared, user); !fault.empty())
    return {"", "cannot prepare the player's folder " + user + ": " + fault};
  return {program == Program::SuitTool ? (fs::path(user) / kSuitsFolder).string() : user, ""};
}

bool EnterWorkFolder(Program program, const char* name) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return true;  // no way to tell where it is: it works where it was started
  const bool installed = !RunsFromBuild(self.string(), VURODUV_BUILD_FOLDER);
  const std::string shared = InstalledDataFolder(self.string(), VURODUV_SHARE_FROM_BIN);
  const WorkFolder work =
      ChooseWorkFolder(program, installed, ".", shared, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!work.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", name, work.error.c_str());
    return false;
  }
  if (!work.path.empty() && chdir(work.path.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot work in %s\n", name, work.path.c_str());
    return false;
  }
  return true;
}

}  // namespace shell
