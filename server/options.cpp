/*
 * Turns the server's command line, and any options files it names, into a ServerConfig through one
 * table, kOptions. ParseOptions finds each row by name, takes the value after "=" or from the next
 * word, and calls the row's apply function, which checks the value and stores it in OptionState or
 * returns a fault. The first fault ends parsing. The --config row reads a file and sends each line
 * through the same table, so files and the command line share every check and a later setting
 * overrides an earlier one. Welcome lines that were never given are filled from
 * DefaultWelcomeLines only after all options are read, so the defaults see the final
 * configuration.
 */
#include "server/options.h"

#include <array>
#include <fstream>
#include <sstream>
#include <optional>

#include "client/world/map_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/udp.h"
#include "server/master_announcer.h"

namespace server {

namespace {

// The longest texts a player reads from the server: a welcome line is drawn across
// a 640-pixel screen in 8-pixel characters.
constexpr size_t kMaxWelcomeLine = 80;
constexpr size_t kMaxServerName = 40;
constexpr size_t kMaxMapName = 60;
// Stripped from a --map value, so both "arena" and "arena.vxm" name the same map.
constexpr const char* kMapExtension = ".vxm";

// welcomeGiven is separate because an empty welcome line is a valid choice, so an empty string
// cannot mean "not given".
struct OptionState {
  ServerConfig config;
  std::array<bool, kWelcomeLineCount> welcomeGiven{};
};

// Empty when the value was stored, otherwise why it was not.
using Apply = std::string (*)(const std::string& value, OptionState& state);

// A null apply marks the help row; both parsers use it to spot that row.
struct OptionSpec {
  const char* name;
  const char* argument;  // nullptr: the option takes no value
  const char* help;
  Apply apply;
};

using platform::WholeNumber;

// Bytes of 128 and above pass, because each byte is read as unsigned char.
bool HasControlCharacter(const std::string& text) {
  for (unsigned char c : text)
    if (c < 32 || c == 127) return true;
  return false;
}

// The fault reads as a phrase after the option's name, as in "name is longer than 40 characters";
// length counts bytes.
std::string PlainText(const std::string& value, size_t longest, bool mayBeEmpty) {
  if (!mayBeEmpty && value.empty()) return "must not be empty";
  if (value.size() > longest) return "is longer than " + std::to_string(longest) + " characters";
  if (HasControlCharacter(value)) return "holds a control character";
  return "";
}

std::string ApplyAddress(const std::string& value, OptionState& state) {
  // Handled before ResolveAddress because that function's 0 is read as failure, yet 0 here means
  // every address.
  if (value == "0.0.0.0" || value == "*") {
    state.config.address = 0;
    return "";
  }
  const uint32_t address = platform::ResolveAddress(value);
  if (address == 0) return "\"" + value + "\" cannot be resolved to an IPv4 address";
  state.config.address = address;
  return "";
}

std::string ApplyPort(const std::string& value, OptionState& state) {
  // Unlike --master, 0 is accepted here.
  const std::optional<int> port = WholeNumber(value, 0, 65535);
  if (!port) return "must be a number from 0 to 65535 (0 lets the system choose)";
  state.config.port = *port;
  return "";
}

std::string ApplyMap(const std::string& value, OptionState& state) {
  std::string name = value;
  const size_t extension = std::string(kMapExtension).size();
  // The extension is stripped only when something precedes it; ".vxm" alone stays whole and is
  // checked as a name. The length limit applies after stripping.
  if (name.size() > extension && name.compare(name.size() - extension, extension, kMapExtension) == 0)
    name.resize(name.size() - extension);
  if (std::string fault = PlainText(name, kMaxMapName, false); !fault.empty()) return fault;
  if (std::optional<std::string> fault = world::MapFileNameFault(name)) return "\"" + name + "\" " + *fault;
  state.config.mapName = name;
  return "";
}

std::string ApplyMode(const std::string& value, OptionState& state) {
  const std::optional<int> mode = WholeNumber(value, kFreePlayMode, kEnemyMode);
  if (!mode) return "must be 1 (free play) or 2 (co-op, with enemies)";
  state.config.gameMode = *mode;
  return "";
}

std::string ApplyName(const std::string& value, OptionState& state) {
  if (std::string fault = PlainText(value, kMaxServerName, false); !fault.empty()) return fault;
  state.config.serverName = value;
  return "";
}

// The line index is a template argument, so each row still fits the plain Apply function pointer.
template <int line>
std::string ApplyWelcome(const std::string& value, OptionState& state) {
  if (std::string fault = PlainText(value, kMaxWelcomeLine, true); !fault.empty()) return fault;
  state.config.welcomeLines[line] = value;
  state.welcomeGiven[line] = true;
  return "";
}

std::string ApplyMaxPlayers(const std::string& value, OptionState& state) {
  const std::optional<int> count = WholeNumber(value, 1, kMaxPlayers);
  if (!count) return "must be a number from 1 to " + std::to_string(kMaxPlayers);
  state.config.maxPlayers = *count;
  return "";
}

// The URL is parsed here only to reject a bad one early, which resolves the host now; the text is
// stored, not the resolved address.
std::string ApplyMaster(const std::string& value, OptionState& state) {
  std::string error;
  if (!ParseMasterUrl(value, error)) return error;
  state.config.masterUrl = value;
  return "";
}

// Declared ahead because kOptions refers to it before its definition, which needs FindOption.
std::string ApplyConfigFile(const std::string& path, OptionState& state);

constexpr const char* kHelp = "--help";
constexpr const char* kConfig = "--config";

// The array's size must equal the number of rows, and the row order is the order of the help text.
const std::array<OptionSpec, 12> kOptions = {{
    {"--address", "ADDRESS", "listen on this local IPv4 address only (default: every address)", ApplyAddress},
    {"--port", "PORT", "listen on this UDP port (default: 44444)", ApplyPort},
    {"--map", "NAME", "play maps/NAME.vxm; players need the same file (default: arena)", ApplyMap},
    {"--mode", "MODE", "game mode: 1 free play, 2 co-op with enemies (default: 2)", ApplyMode},
    {"--name", "TEXT", "the server's name (default: Vuroduv server)", ApplyName},
    {"--welcome1", "TEXT", "first welcome line shown to a player who joins", ApplyWelcome<0>},
    {"--welcome2", "TEXT", "second welcome line", ApplyWelcome<1>},
    {"--welcome3", "TEXT", "third welcome line", ApplyWelcome<2>},
    {"--max-players", "COUNT", "how many players may join, 1 to 14 (default: 14)", ApplyMaxPlayers},
    {"--master", "URL", "be listed by the master server at URL (http://HOST[:PORT])", ApplyMaster},
    {kConfig, "FILE", "take options from FILE, one a line: the name without dashes, a space, the value", ApplyConfigFile},
    {kHelp, nullptr, "show this text and exit", nullptr},
}};

const OptionSpec* FindOption(const std::string& name) {
  for (const OptionSpec& spec : kOptions)
    if (name == spec.name) return &spec;
  return nullptr;
}

// A server's options file is a few lines; anything far longer is not one.
constexpr std::streamsize kMaxConfigBytes = 64 * 1024;

// Stripping '\r' lets files with CRLF line ends work: "  port 5000\r" becomes "port 5000".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One option a line ("port 44444", "name Kai's den"); blank lines and lines starting
// with # are skipped. A later option overrides an earlier one, as on the command line.
std::string ApplyConfigFile(const std::string& path, OptionState& state) {
  // Up to one byte more than the limit is read, so a file larger than the limit shows up as an
  // oversized read without reading all of it. The FileType test refuses directories and other
  // things that are not plain files.
  std::ifstream in(path, std::ios::binary);
  std::string text(size_t(kMaxConfigBytes) + 1, '\0');
  if (!in || platform::FileType(path) != platform::FileKind::File) return "\"" + path + "\" cannot be read";
  text.resize(size_t(in.read(text.data(), kMaxConfigBytes + 1).gcount()));
  if (std::streamsize(text.size()) > kMaxConfigBytes)
    return "\"" + path + "\" is longer than " + std::to_string(kMaxConfigBytes) + " bytes";
  std::istringstream lines(text);
  std::string line;
  // Every line counts, blank and comment lines included, so the numbers in errors match an
  // editor's.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t gap = line.find_first_of(" \t");
    std::string name = line.substr(0, gap);
    // The value is everything after the first space or tab, trimmed, so "name Kai's den" keeps its
    // inner space. A name with no value gets "", which each apply function judges.
    const std::string value = gap == std::string::npos ? "" : Trimmed(line.substr(gap));
    if (!name.starts_with("--")) name = "--" + name;
    const std::string where = path + " line " + std::to_string(number) + ": ";
    const OptionSpec* spec = FindOption(name);
    // Help has no apply, and --config is refused so that a file cannot pull in files, itself
    // included.
    if (!spec || !spec->apply || name == kConfig) return where + "\"" + name.substr(2) + "\" is not an option of the file";
    if (std::string fault = spec->apply(value, state); !fault.empty()) return where + name.substr(2) + " " + fault;
  }
  return "";
}

ParsedOptions Fail(const std::string& message) {
  ParsedOptions parsed;
  parsed.outcome = ParsedOptions::Outcome::Error;
  parsed.message = message + "\nTry \"vuroduv-server --help\".";
  return parsed;
}

}  // namespace

// Each option and argument is padded to 26 columns; a longer one is followed by two spaces
// instead.
std::string HelpText() {
  std::string text =
      "Usage: vuroduv-server [OPTION]...\n"
      "Runs a Vuroduv game server. Start it in the game's data folder, beside maps/.\n"
      "Players join it from the game: Escape, \"Join\", type this machine's address, Enter.\n"
      "Ctrl-C (or SIGTERM) stops it and tells every player the host has gone.\n\n"
      "Options:\n";
  for (const OptionSpec& spec : kOptions) {
    std::string left = std::string("  ") + spec.name + (spec.argument ? std::string(" ") + spec.argument : "");
    if (left.size() < 26) left.resize(26, ' ');
    else left += "  ";
    text += left + spec.help + "\n";
  }
  return text;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  OptionState state;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // The "=" form is split only on words that start with "--", so a value taken from the next
    // word may hold '='.
    if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "-h") name = kHelp;
    const OptionSpec* spec = FindOption(name);
    if (!spec) return Fail("Unknown option \"" + name + "\".");
    if (!spec->apply) {
      if (value) return Fail(name + " takes no value.");
      ParsedOptions help;
      help.outcome = ParsedOptions::Outcome::Help;
      help.message = HelpText();
      return help;
    }
    if (!value) {
      if (i + 1 >= args.size()) return Fail(name + " needs a value (" + spec->argument + ").");
      // The next word is taken even if it looks like an option, so "--name --port" sets the name
      // to "--port".
      value = args[++i];
    }
    if (std::string fault = spec->apply(*value, state); !fault.empty()) return Fail(name + ": " + fault + ".");
  }
  // This runs after the loop so that defaults built from the config see every option given, in any
  // order.
  const std::array<std::string, kWelcomeLineCount> defaults = DefaultWelcomeLines(state.config);
  for (int line = 0; line < kWelcomeLineCount; ++line)
    if (!state.welcomeGiven[size_t(line)]) state.config.welcomeLines[size_t(line)] = defaults[size_t(line)];
  ParsedOptions parsed;
  parsed.config = state.config;
  return parsed;
}

}  // namespace server
