#pragma once
// Command lines a program must refuse, each run once: its exit status and a text
// that standard error must hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {

struct Refusal {
  std::vector<std::string> args;
  int status;
  const char* says;
};

// `Program` is a ChildProgram made from the arguments alone.
template <class Program>
void ExpectRefusals(const std::vector<Refusal>& refusals) {
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.says);
    Program program(refusal.args);
    EXPECT_EQ(program.Finish(), refusal.status);
    EXPECT_NE(program.errors.find(refusal.says), std::string::npos) << program.errors;
  }
}

}  // namespace test_support
