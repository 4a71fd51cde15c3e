#pragma once
// The folder a program of the game works in. Run from a data folder (build/data,
// or the folder of the suit folders) it stays there. An installed program finds
// the shared, read-only data beside itself (<prefix>/share/vuroduv) and works in
// the player's own folder, $XDG_DATA_HOME/vuroduv (or ~/.local/share/vuroduv),
// which links the shared art, sounds and maps and holds what the player writes:
// user.cfg, snaps/, net.log and the suit colours.

#include <string>

namespace shell {

enum class Program { Game, SuitTool, Server };

struct WorkFolder {
  std::string path;   // the folder to work in; empty: stay in the current one
  std::string error;  // why the program cannot run; empty when it can
};

// The shared data of an installed game: `relative` (the way from the programs'
// folder to the data) taken from the folder of `programPath`.
std::string InstalledDataFolder(const std::string& programPath, const std::string& relative);
// $XDG_DATA_HOME/vuroduv, else $HOME/.local/share/vuroduv; empty when neither is
// set to an absolute path.
std::string UserFolderPath(const char* xdgDataHome, const char* home);

// gfx/, sfx/ and maps/ are there.
bool HoldsGameData(const std::string& folder);
// At least one suit folder is there (a folder holding suit_c1.png).
bool HoldsSuits(const std::string& folder);

// Makes the player's folder, or adds what it lacks: links to the shared folders
// (gfx/ as a folder of links, its suits copied so that the suit colour tool can
// write them), a copy of the default user.cfg and an empty snaps/. What the player
// already has is kept; a link left broken by a moved install is made again.
// Empty on success, otherwise what failed.
std::string PrepareUserFolder(const std::string& shared, const std::string& user);

// Where `program` works: the current folder when it holds what the program needs,
// else the player's folder (prepared first; the suit tool works in its gfx/suits),
// else the shared folder itself for the server. The game without data anywhere
// is refused; the suit tool then stays where it was started.
WorkFolder ChooseWorkFolder(Program program, const std::string& current, const std::string& shared,
                            const char* xdgDataHome, const char* home);

// ChooseWorkFolder for this process, then changes to the folder. False after
// writing why to standard error, prefixed with `name`.
bool EnterWorkFolder(Program program, const char* name);

}  // namespace shell
