// The insn attributes of the description as the attribute generator sees
// them: one row per recognisable entry.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct attr_entry {
  int code = 0;
  int line = 0;
  std::string name;
  int n_alternatives = 1;
  // (attr NAME VALUE...) clauses in order.
  std::vector<std::pair<std::string, std::vector<std::string>>> attrs;
};

// Checks the attributes of the recognisable entries and gives the text of
// insn-attrtab.cpp (attribute, delay-slot and operand-matching functions).
// On an error prints "FILE:LINE: message" and exits with status 1.
std::string gen_attr_table(const std::string &md_path, int n_codes,
                           const std::vector<attr_entry> &rows);
