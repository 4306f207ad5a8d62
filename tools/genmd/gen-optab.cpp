// insn-optab.cpp: init_all_optabs from the optab block.
//
// Row forms, by the kind of table:
//   (OPTAB MODE PATTERN COND...)           an operation table (add_optab ...)
//   (TABLE MODE PATTERN COND...)           a table by mode (movstr_optab,
//                                          movcc_gen_code, reload_in_optab,
//                                          reload_out_optab)
//   (TABLE TO FROM UNS PATTERN COND...)    a conversion table (extendtab,
//                                          fixtrunctab, floattab, fixtab)
//   (setcc_gen_code CODE PATTERN COND...)  the store-flag pattern of a code
//   (bcc_gen_fctn CODE PATTERN COND...)    the branch emitter of a code
// Each condition word W is the call optab_cond_W() of target/md-optabs.h.
// An entry may be bound only once.

#include "gen-optab.h"

#include <map>
#include <set>
#include <sstream>

namespace genmd {

namespace {

// Turns the rows of the optab block into the text of init_all_optabs, one assignment per row, in
// row order. The table name selects a kind, and the kind fixes how many indexes a row needs, how
// the left side is spelled and whether a code number or a function is stored. A bad row is
// reported through ctx.report and left out while the loop goes on, so one run can show the errors
// of several rows. The returned text is therefore complete only if nothing was reported; main
// checks its error count before it writes any file.
enum class table_kind { optab, by_mode, conversion, by_code_insn, by_code_fn };

// The map is built on the first call and shared by later ones. A table missing from it is rejected
// as unknown, so a new table must be entered here under the kind that matches its indexing.
const std::map<std::string, table_kind> &table_kinds() {
  static const std::map<std::string, table_kind> kinds = [] {
    std::map<std::string, table_kind> k;
    for (const char *n :
         {"add_optab",           "sub_optab",        "smul_optab",       "smul_highpart_optab",
          "umul_highpart_optab", "smul_widen_optab", "umul_widen_optab", "sdiv_optab",
          "sdivmod_optab",       "udiv_optab",       "udivmod_optab",    "smod_optab",
          "umod_optab",          "flodiv_optab",     "ftrunc_optab",     "and_optab",
          "ior_optab",           "xor_optab",        "ashl_optab",       "ashr_optab",
          "lshr_optab",          "rotl_optab",       "rotr_optab",       "smin_optab",
          "smax_optab",          "umin_optab",       "umax_optab",       "mov_optab",
          "movstrict_optab",     "cmp_optab",        "ucmp_optab",       "tst_optab",
          "neg_optab",           "abs_optab",        "one_cmpl_optab",   "ffs_optab",
          "sqrt_optab",          "sin_optab",        "cos_optab",        "strlen_optab"})
      k[n] = table_kind::optab;
    for (const char *n : {"movstr_optab", "movcc_gen_code", "reload_in_optab", "reload_out_optab"})
      k[n] = table_kind::by_mode;
    for (const char *n : {"extendtab", "fixtrunctab", "floattab", "fixtab"})
      k[n] = table_kind::conversion;
    k["setcc_gen_code"] = table_kind::by_code_insn;
    k["bcc_gen_fctn"] = table_kind::by_code_fn;
    return k;
  }();
  return kinds;
}

} // namespace

std::string gen_optab(const std::vector<optab_row> &rows, const optab_context &ctx,
                      const char *banner) {
  std::ostringstream o;
  o << banner << "\n#include \"expr/optabs.h\"\n#include \"insn-codes.h\"\n"
    << "#include \"insn-emit.h\"\n#include \"target/md-optabs.h\"\n\n"
    << "void init_all_optabs() {\n";
  // Holds the left sides already assigned, as generated text.
  std::set<std::string> bound;
  for (const auto &r : rows) {
    auto kind_it = table_kinds().find(r.table);
    if (kind_it == table_kinds().end()) {
      ctx.report(r.line, "unknown operation table " + r.table);
      continue;
    }
    table_kind kind = kind_it->second;
    // The switch below reads index[0], and index[1] and index[2] for a conversion, without a
    // further size check, so this test must come first.
    size_t want = kind == table_kind::conversion ? 3 : 1;
    if (r.index.size() != want) {
      ctx.report(r.line, r.table + " takes " + std::to_string(want) + " index(es)");
      continue;
    }
    // CODE_FOR_ and gen_ names are generated for named patterns only; any other name would leave
    // the output uncompilable.
    if (!ctx.has_emitter(r.pattern)) {
      ctx.report(r.line, r.pattern + " is not a named pattern");
      continue;
    }
    std::string lhs;
    bool ok = true;
    // Still returns text for an unknown mode, so that the expression using it can be finished; the
    // cleared ok drops the row after the switch.
    auto mode = [&](const std::string &m) {
      if (!ctx.is_mode(m)) {
        ctx.report(r.line, "unknown machine mode " + m);
        ok = false;
      }
      return m + "mode";
    };
    switch (kind) {
    case table_kind::optab:
      lhs = r.table + "->per_mode[" + mode(r.index[0]) + "].insn_code";
      break;
    case table_kind::by_mode:
      lhs = r.table + "[" + mode(r.index[0]) + "]";
      break;
    case table_kind::conversion: {
      // Compared as text: the row parser has already rewritten integers in decimal, so 0x1 arrives
      // here as "1".
      const std::string &u = r.index[2];
      if (u != "0" && u != "1") {
        ctx.report(r.line, "the signedness index is 0 or 1");
        ok = false;
      }
      lhs = r.table + "[" + mode(r.index[0]) + "][" + mode(r.index[1]) + "][" + u + "]";
      break;
    }
    case table_kind::by_code_insn:
    case table_kind::by_code_fn:
      if (ctx.rtx_code_enum(r.index[0]).empty()) {
        ctx.report(r.line, "unknown rtx code " + r.index[0]);
        ok = false;
      }
      lhs = r.table + "[" + ctx.rtx_code_enum(r.index[0]) + "]";
      break;
    }
    if (!ok)
      continue;
    // Conditions are not part of the key, so two rows for add_optab SI clash even under different
    // conditions. Rows rejected earlier never reach this point and claim no entry.
    if (!bound.insert(lhs).second) {
      ctx.report(r.line, lhs + " is bound twice");
      continue;
    }
    // For a pattern beq, bcc_gen_fctn receives the function gen_beq, the other tables the number
    // CODE_FOR_beq.
    std::string rhs = kind == table_kind::by_code_fn ? "gen_" + r.pattern : "CODE_FOR_" + r.pattern;
    o << "  ";
    // Conditions a and b give "if (optab_cond_a() && optab_cond_b())"; without conditions the
    // assignment is unconditional. They are evaluated when init_all_optabs runs, not here.
    if (!r.conds.empty()) {
      o << "if (";
      for (size_t i = 0; i < r.conds.size(); i++)
        o << (i ? " && " : "") << "optab_cond_" << r.conds[i] << "()";
      o << ")\n    ";
    }
    o << lhs << " = " << rhs << ";\n";
  }
  o << "}\n";
  return o.str();
}

} // namespace genmd
