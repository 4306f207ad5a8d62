// The optab block of the machine description and its generator: every row
// binds one entry of an operation table to a named pattern under a list of
// conditions (all must hold), and init_all_optabs is written from the rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace genmd {

struct optab_row {
  int line = 0;
  std::string table;              // add_optab, extendtab, bcc_gen_fctn, ...
  std::vector<std::string> index; // modes (without "mode"), 0/1, or an rtx code
  std::string pattern;            // the named pattern bound
  std::vector<std::string> conds; // condition words, all required
};

// What the generator needs of the rest of the description.
struct optab_context {
  std::function<bool(const std::string &)> is_mode; // "SI", "DF", ...
  // The enumerator of an rtx code name ("ne" -> "NE"), "" for none.
  std::function<std::string(const std::string &)> rtx_code_enum;
  std::function<bool(const std::string &)> has_emitter; // a named pattern with gen_
  std::function<void(int, const std::string &)> report; // line, message
};

// The text of insn-optab.cpp; problems go to ctx.report.
std::string gen_optab(const std::vector<optab_row> &rows, const optab_context &ctx,
                      const char *banner);

} // namespace genmd
