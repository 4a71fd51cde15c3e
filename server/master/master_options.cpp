/*
 * Turns the master's command-line words into a MasterConfig, starting from its defaults.
 * ParseOptions walks the words left to right. A value comes either after "=" in the same word or,
 * for the three known options, from the next word, and Apply checks and stores it. The first help
 * word or the first fault ends the walk, so later words are never looked at, and an option given
 * twice keeps its last value.
 */
#include "server/master/master_options.h"

#include <optional>

#include "platform/text.h"
#include "platform/udp.h"

namespace master {

namespace {

// One day in seconds, the upper bound for --expiry.
constexpr int kLongestExpiry = 86400;

const char* const kHelp =
    "Usage: vuroduv-master [options]\n"
    "Serves the list of game servers to the game's server browser over HTTP, at\n"
    "/master/servers.txt, and takes the game servers' announcements over UDP at the\n"
    "same port number (vuroduv-server --master http://HOST:PORT).\n"
    "\n"
    "  --address ADDRESS   listen on this local IPv4 address only (default: every address)\n"
    "  --port PORT         TCP and UDP port (default: 80; 0 lets the system choose)\n"
    "  --expiry SECONDS    drop a server not announced for this long (default: 180)\n"
    "  --help              show this text\n";

using platform::WholeNumber;

// Empty when stored, otherwise why not.
std::string Apply(const std::string& name, const std::string& value, MasterConfig& config) {
  if (name == "--address") {
    // The wildcard is handled before resolving, since a zero address from ResolveAddress is taken
    // as failure below.
    if (value == "0.0.0.0" || value == "*") {
      config.address = 0;
      return "";
    }
    const uint32_t address = platform::ResolveAddress(value);
    if (address == 0) return "--address: \"" + value + "\" cannot be resolved to an IPv4 address";
    config.address = address;
    return "";
  }
  if (name == "--port") {
    // Zero is allowed here, unlike in the announcement's game port.
    const std::optional<int> port = WholeNumber(value, 0, 65535);
    if (!port) return "--port must be a number from 0 to 65535 (0 lets the system choose)";
    config.port = *port;
    return "";
  }
  if (name == "--expiry") {
    const std::optional<int> seconds = WholeNumber(value, 1, kLongestExpiry);
    if (!seconds) return "--expiry must be a number of seconds from 1 to " + std::to_string(kLongestExpiry);
    config.expirySeconds = *seconds;
    return "";
  }
  return "Unknown option \"" + name + "\"; --help lists the options";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // Help wins only if it is reached before a fault: "--port x --help" reports the port.
    if (name == "--help" || name == "-h") {
      parsed.outcome = ParsedOptions::Outcome::Help;
      parsed.message = kHelp;
      return parsed;
    }
    std::string value;
    // The "=" form is taken only for words starting with "--"; "--port=" gives an empty value that
    // Apply refuses, and "--help=1" reaches Apply as the unknown option "--help".
    if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    } else if (name == "--address" || name == "--port" || name == "--expiry") {
      if (i + 1 >= args.size()) {
        parsed.outcome = ParsedOptions::Outcome::Error;
        parsed.message = name + " needs a value";
        return parsed;
      }
      // The next word is taken even if it is an option: in "--port --expiry", "--expiry" becomes
      // the port value and is refused.
      value = args[++i];
    }
    if (std::string fault = Apply(name, value, parsed.config); !fault.empty()) {
      parsed.outcome = ParsedOptions::Outcome::Error;
      parsed.message = fault;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace master
