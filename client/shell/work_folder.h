#pragma once
// The folder a program of the game works in. A program run from its build folder
// works where it is started, exactly as it always has (the client in build/data,
// the suit tool in build/data/gfx/suits). An installed program (one anywhere but
// the build folder it was built in) keeps a current folder that holds what it
// needs, and otherwise finds the shared, read-only data beside itself
// (<prefix>/share/vuroduv): the game and the suit tool then work in the player's
// own folder, $XDG_DATA_HOME/vuroduv (or ~/.local/share/vuroduv), which links the
// shared art, sounds and maps and holds what the player writes: user.cfg, snaps/,
// net.log and the suit colours.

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
// Whether the program at `programPath` lies inside `buildFolder`.
bool RunsFromBuild(const std::string& programPath, const std::string& buildFolder);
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

// Where `program` works: the current folder when it is not installed or the
// current folder holds what it needs; else the player's folder (prepared first; the
// suit tool works in its gfx/suits), or the shared folder itself for the server.
// An installed game or suit tool without its shared data is refused.
WorkFolder ChooseWorkFolder(Program program, bool installed, const std::string& current, const std::string& shared,
                            const char* xdgDataHome, const char* home);

// ChooseWorkFolder for this process, then changes to the folder. False after
// writing why to standard error, prefixed with `name`.
bool EnterWorkFolder(Program program, const char* name);

}  // namespace shell
