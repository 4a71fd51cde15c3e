#pragma once
// The server's command line. Each option is one row of a table (name, argument,
// help text, how it is stored), so a new option is one new row.

#include <string>
#include <vector>

#include "server/server_config.h"

namespace server {

struct ParsedOptions {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  ServerConfig config;
  std::string message;  // the help text, or what is wrong with the command line
};

// `args` are the words after the program name. Both "--port 5000" and "--port=5000"
// are understood.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace server
