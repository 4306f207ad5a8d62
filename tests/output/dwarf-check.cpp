// Checks the debugging information of one assembly file and its object:
// every ".L" label the text uses is defined, the sibling chains are whole,
// every reference lands on an entry and every pc range lies within its
// function.  The execution tests run it on each program built with -g.
//
//   dwarf-check FILE.s FILE.o
#include "dwarf-reader.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dwarf-check FILE.s FILE.o\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "dwarf-check: cannot read %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  int status = 0;
  for (const std::string &label : output_test::undefined_local_labels(text.str())) {
    std::printf("%s: %s is used but never defined\n", argv[1], label.c_str());
    status = 1;
  }
  output_test::dwarf_object obj = output_test::read_dwarf_object(argv[2]);
  std::string problem = obj.errors;
  if (problem.empty())
    problem = obj.check_chains();
  if (problem.empty())
    problem = obj.check_references_and_ranges();
  if (!problem.empty()) {
    std::printf("%s: %s\n", argv[2], problem.c_str());
    status = 1;
  }
  return status;
}
