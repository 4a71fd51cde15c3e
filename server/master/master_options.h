#pragma once
// The master's command line: where it listens and how long a silent server stays listed.

#include <string>
#include <vector>

#include "server/master/master_server.h"

namespace master {

struct ParsedOptions {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  MasterConfig config;
  std::string message;  // the help text, or what is wrong with the command line
};

// `args` are the words after the program name; "--port 8080" and "--port=8080" both work.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

}  // namespace master
