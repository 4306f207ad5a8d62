// The attribute generator: from the (attr ...) clauses of the recognisable
// entries, the tables of type, mode and length by code and alternative, the
// attribute functions, the delay-slot rules and the sets of codes whose
// answers need the insn's constraint alternative.
//
// Attribute values:
//   type    one of the type names below, or one per alternative
//   mode    none, qi, hi, si, di, sf, df, fp_status
//   length  a count, one count per alternative, by_isa:L1:L2:L3:L4 (by the
//           instruction-set level) or by_abicalls:PLAIN:ABICALLS

#include "gen-attr.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

const char *const type_names[] = {"unspecified",
                                  "branch",
                                  "jump",
                                  "call",
                                  "load",
                                  "store",
                                  "move",
                                  "fp_transfer",
                                  "hilo_move",
                                  "int_arith",
                                  "dword_arith",
                                  "int_multiply",
                                  "int_divide",
                                  "",
                                  "fp_add",
                                  "fp_multiply",
                                  "fp_multiply_add",
                                  "fp_divide",
                                  "fp_abs",
                                  "fp_negate",
                                  "fp_compare",
                                  "fp_convert",
                                  "fp_sqrt",
                                  "multi_insn",
                                  "nop"};
constexpr int n_types = 25;
const char *const mode_names[] = {"unspecified", "none", "qi", "hi",       "si",
                                  "di",          "sf",   "df", "fp_status"};
constexpr int n_modes = 9;

// The types that never go into a delay slot.
bool dslot_type(int t) {
  return t == 1 || t == 2 || t == 3 || t == 4 || t == 7 || t == 8 || t == 20;
}

// The codes whose type depends on the alternative, and those that a
// delay-slot candidate is matched for: the generator derives both sets and
// checks them against these lists.
const std::set<std::string> expected_type_by_alternative = {
    "zero_extendhisi2", "zero_extendhidi2", "zero_extendqihi2", "zero_extendqisi2",
    "zero_extendqidi2", "movdi_internal",   "movdi_internal2",  "movsi_internal1",
    "movsi_internal2",  "movhi_internal1",  "movhi_internal2",  "movqi_internal1",
    "movqi_internal2",  "movsf_internal1",  "movsf_internal2",  "movdf_internal1",
    "movdf_internal1a", "movdf_internal2"};
const std::set<std::string> expected_delay_candidate_match = {
    "one_cmpldi2",      "nordi3",           "anddi3",           "iordi3",
    "xordi3",           "zero_extendhisi2", "zero_extendhidi2", "zero_extendqihi2",
    "zero_extendqisi2", "zero_extendqidi2", "fix_truncdfdi2",   "fix_truncsfdi2",
    "movdi_internal2",  "movsi_internal1",  "movsi_internal2",  "movhi_internal1",
    "movhi_internal2",  "movqi_internal1",  "movqi_internal2",  "movsf_internal1",
    "movsf_internal2",  "movdf_internal1",  "movdf_internal1a"};

std::string path;

[[noreturn]] void die(int line, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, msg.c_str());
  std::exit(1);
}

int lookup(const char *const *names, int n, const std::string &v, int line, const char *what) {
  for (int i = 0; i < n; i++)
    if (v == names[i] && *names[i])
      return i;
  die(line, std::string("unknown ") + what + " " + v);
}

int parse_count(const std::string &v, int line) {
  char *end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || *end || n < 0 || n > 100)
    die(line, "bad length " + v);
  return static_cast<int>(n);
}

enum length_kind { len_const, len_alt, len_isa, len_abicalls };

struct row {
  const genmd::entry *e = nullptr;
  std::vector<int> types; // one, or one per alternative
  int mode = 0;
  length_kind lkind = len_const;
  std::vector<int> lengths; // one, per alternative, 4 by isa, 2 by abicalls
};

std::vector<int> split_counts(const std::string &v, size_t skip, int line) {
  std::vector<int> out;
  std::string cur;
  for (size_t i = skip; i <= v.size(); i++) {
    if (i == v.size() || v[i] == ':') {
      out.push_back(parse_count(cur, line));
      cur.clear();
    } else
      cur += v[i];
  }
  return out;
}

row read_row(const genmd::entry &e) {
  row r;
  r.e = &e;
  bool have_type = false, have_mode = false, have_length = false;
  for (auto &[name, vals] : e.attrs) {
    if (name == "type") {
      for (auto &v : vals)
        r.types.push_back(lookup(type_names, n_types, v, e.line, "type"));
      have_type = true;
    } else if (name == "mode") {
      if (vals.size() != 1)
        die(e.line, e.name + ": one mode expected");
      r.mode = lookup(mode_names, n_modes, vals[0], e.line, "mode");
      have_mode = true;
    } else if (name == "length") {
      have_length = true;
      if (vals.size() == 1 && vals[0].rfind("by_isa:", 0) == 0) {
        r.lkind = len_isa;
        r.lengths = split_counts(vals[0], 7, e.line);
        if (r.lengths.size() != 4)
          die(e.line, e.name + ": by_isa takes 4 lengths");
      } else if (vals.size() == 1 && vals[0].rfind("by_abicalls:", 0) == 0) {
        r.lkind = len_abicalls;
        r.lengths = split_counts(vals[0], 12, e.line);
        if (r.lengths.size() != 2)
          die(e.line, e.name + ": by_abicalls takes 2 lengths");
      } else {
        for (auto &v : vals)
          r.lengths.push_back(parse_count(v, e.line));
        r.lkind = vals.size() > 1 ? len_alt : len_const;
      }
    } else {
      die(e.line, e.name + ": unknown attribute " + name);
    }
  }
  if (!have_type || !have_mode || !have_length)
    die(e.line, e.name + ": a recognisable entry needs type, mode and length attributes");
  return r;
}

bool type_by_alt(const row &r) {
  return r.types.size() > 1;
}

// Whether a delay-slot candidate of this code must be matched: its answer
// varies with the alternative, or its length depends on the level.
bool candidate_match(const row &r) {
  if (r.lkind == len_isa)
    return true;
  if (!type_by_alt(r) && r.lkind != len_alt)
    return false;
  int n = r.e->n_alternatives;
  std::set<int> answers;
  for (int a = 0; a < n; a++) {
    int t = r.types[type_by_alt(r) ? a : 0];
    int l = r.lengths[r.lkind == len_alt ? a : 0];
    answers.insert(!dslot_type(t) && l == 1);
  }
  return answers.size() > 1;
}

void check_set(const std::vector<row> &rows, bool (*pred)(const row &),
               const std::set<std::string> &expected, const char *what) {
  std::set<std::string> got;
  for (auto &r : rows)
    if (pred(r))
      got.insert(r.e->name);
  if (got != expected) {
    std::string msg = std::string("the codes ") + what + " differ from the expected list:";
    for (auto &n : got)
      if (!expected.count(n))
        msg += " +" + n;
    for (auto &n : expected)
      if (!got.count(n))
        msg += " -" + n;
    die(0, msg);
  }
}

void emit_array(std::ostringstream &o, const std::string &decl, const std::vector<int> &v) {
  o << decl << " = {";
  for (size_t i = 0; i < v.size(); i++)
    o << (i % 20 == 0 ? "\n    " : " ") << v[i] << ",";
  o << "\n};\n\n";
}

} // namespace

std::string genmd::gen_attr_table(const description &d) {
  path = d.path;
  int n_codes = static_cast<int>(d.entries.size());
  std::vector<row> rows;
  for (auto &e : d.entries) {
    if (e.kind != entry::insn && e.kind != entry::anon)
      continue;
    rows.push_back(read_row(e));
    row &r = rows.back();
    if (r.types.size() != 1 && static_cast<int>(r.types.size()) != e.n_alternatives)
      die(e.line, e.name + ": type needs one value or one per alternative");
    if (r.lkind == len_alt && static_cast<int>(r.lengths.size()) != e.n_alternatives)
      die(e.line, e.name + ": length needs one value or one per alternative");
  }
  check_set(rows, type_by_alt, expected_type_by_alternative,
            "whose type depends on the alternative");
  check_set(rows, candidate_match, expected_delay_candidate_match,
            "whose delay-slot candidates are matched");

  // Per code: type (-1 by alternative, -2 not recognisable), mode, length
  // kind, index of the first value in the value pool, alternative needs.
  std::vector<int> type(n_codes, -2), mode(n_codes, 0), lkind(n_codes, 0), cand(n_codes, 0),
      cls(n_codes, 0);
  std::vector<int> type_pool, length_pool;
  for (auto &r : rows) {
    int c = r.e->code;
    type[c] = type_by_alt(r) ? -1 : r.types[0];
    mode[c] = r.mode;
    lkind[c] = r.lkind;
    cand[c] = candidate_match(r) ? 1 : 0;
    int t0 = r.types[0];
    cls[c] = type_by_alt(r) ? 0 : t0 == 1 ? 1 : t0 == 2 ? 2 : t0 == 3 ? 3 : 0;
  }
  std::vector<int> type_first(n_codes, 0), length_first(n_codes, 0);
  for (auto &r : rows) {
    int c = r.e->code;
    if (type_by_alt(r)) {
      type_first[c] = static_cast<int>(type_pool.size());
      type_pool.insert(type_pool.end(), r.types.begin(), r.types.end());
    }
    length_first[c] = static_cast<int>(length_pool.size());
    length_pool.insert(length_pool.end(), r.lengths.begin(), r.lengths.end());
  }
  if (type_pool.empty())
    type_pool.push_back(0);

  std::ostringstream o;
  o << "// Generated by genmd from the machine description: do not edit.\n"
    << "//\n// The insn attributes and the delay-slot rules.\n\n"
    << "#include \"target/mips-attr.h\"\n\n"
    << "#include <cstdlib>\n\n"
    << "#include \"base/services.h\"\n"
    << "#include \"insn-codes.h\"\n"
    << "#include \"insn-recog.h\"\n"
    << "#include \"rtl/rtl.h\"\n"
    << "#include \"target/mips-options.h\"\n"
    << "#include \"target/recog.h\"\n"
    << "#include \"target/target.h\"\n"
    << "#include \"expr/expr.h\"\n#include \"regalloc/reload.h\"\n\n"
    << "namespace {\n\n";
  emit_array(o,
             "// -1: by alternative; -2: not a recognisable code.\nconst signed char code_type[" +
                 std::to_string(n_codes) + "]",
             type);
  emit_array(o, "const unsigned char code_mode[" + std::to_string(n_codes) + "]", mode);
  emit_array(o,
             "// 0 one value, 1 by alternative, 2 by level, 3 by -mabicalls.\n"
             "const unsigned char code_length_kind[" +
                 std::to_string(n_codes) + "]",
             lkind);
  emit_array(o, "const short code_type_first[" + std::to_string(n_codes) + "]", type_first);
  emit_array(o, "const short code_length_first[" + std::to_string(n_codes) + "]", length_first);
  emit_array(o, "const unsigned char type_pool[" + std::to_string(type_pool.size()) + "]",
             type_pool);
  emit_array(o, "const unsigned char length_pool[" + std::to_string(length_pool.size()) + "]",
             length_pool);
  emit_array(o,
             "// Delay-slot candidates matched for their alternative.\n"
             "const unsigned char code_candidate_match[" +
                 std::to_string(n_codes) + "]",
             cand);
  emit_array(o,
             "// Delay class: 1 branch, 2 jump, 3 call, 0 none.\n"
             "const unsigned char code_delay_class[" +
                 std::to_string(n_codes) + "]",
             cls);
  o << "// The condition of each recognisable code.\n"
    << "bool (*const code_condition[" << n_codes << "])(const rtx *) = {";
  {
    std::vector<std::string> conds(n_codes, "nullptr");
    for (auto &r : rows)
      if (!r.e->cond.empty())
        conds[r.e->code] = r.e->cond;
    for (int c = 0; c < n_codes; c++)
      o << (c % 4 == 0 ? "\n    " : " ") << conds[c] << ",";
  }
  o << "\n};\n\n";
  o << R"(bool asm_insn_p(rtx insn) {
  rtx body = insn_pattern(insn);
  return get_code(body) == ASM_INPUT || asm_noperands(body) >= 0;
}

// The insn's code; -1 for an asm insn; an unrecognisable insn stops the run.
int insn_code_of(rtx insn) {
  int code = recog_memoized(insn);
  if (code < 0 && !asm_insn_p(insn))
    fatal_insn_not_found(insn);
  return code;
}

// The constraint alternative of a recognised insn.
int insn_alternative(rtx insn, int code) {
  insn_extract(insn);
  if (!constrain_operands(code, reload_completed))
    fatal_insn_not_found(insn);
  return which_alternative;
}

bool length_needs_alternative(int code) {
  return code_type[code] == -1 || code_length_kind[code] == 1 || code_length_kind[code] == 2;
}

int length_of(int code, int alt) {
  const unsigned char *v = length_pool + code_length_first[code];
  switch (code_length_kind[code]) {
  case 1:
    return v[alt];
  case 2:
    return v[mips_isa >= 1 && mips_isa <= 4 ? mips_isa - 1 : 0];
  case 3:
    return v[mips_abicalls ? 1 : 0];
  default:
    return v[0];
  }
}

int type_of(int code, int alt) {
  return code_type[code] == -1 ? type_pool[code_type_first[code] + alt] : code_type[code];
}

// The slot rule: dslot 0 and length 1.
int fills_slot(rtx insn, int code) {
  int alt = code_candidate_match[code] ? insn_alternative(insn, code) : 0;
  int type = type_of(code, alt);
  return type_dslot(type) == 0 && length_of(code, alt) == 1;
}

int delay_class(rtx insn) {
  int code = insn_code_of(insn);
  if (code < 0)
    return 0;
  int cls = code_delay_class[code];
  return cls == 3 && mips_abicalls ? 0 : cls;
}

} // namespace

int type_dslot(int type) {
  return type == TYPE_BRANCH || type == TYPE_JUMP || type == TYPE_CALL || type == TYPE_LOAD ||
         type == TYPE_FP_TRANSFER || type == TYPE_HILO_MOVE || type == TYPE_FP_COMPARE;
}

int get_attr_type(rtx insn) {
  int code = insn_code_of(insn);
  if (code < 0)
    return TYPE_MULTI_INSN;
  return type_of(code, code_type[code] == -1 ? insn_alternative(insn, code) : 0);
}

int get_attr_mode(rtx insn) {
  int code = insn_code_of(insn);
  return code < 0 ? static_cast<int>(MODE_UNSPECIFIED) : code_mode[code];
}

int get_attr_dslot(rtx insn) {
  int code = insn_code_of(insn);
  if (code < 0)
    return 0;
  return type_dslot(type_of(code, code_type[code] == -1 ? insn_alternative(insn, code) : 0));
}

int insn_default_length(rtx insn) {
  int code = insn_code_of(insn);
  if (code < 0)
    return 1;
  return length_of(code, length_needs_alternative(code) ? insn_alternative(insn, code) : 0);
}

bool insn_variable_length_p(rtx insn) {
  int code = insn_code_of(insn);
  return code >= 0 && code_type[code] == TYPE_BRANCH && conditional_branch_label(insn) != nullptr;
}

int insn_current_length(rtx insn) {
  insn_code_of(insn);
  return conditional_branch_length(insn);
}

int get_attr_abicalls() { return mips_abicalls; }
int get_attr_branch_likely() { return mips_isa > 1; }
int get_attr_cpu() { return target_cpu; }

int attr_type_of_code(int code, int alternative) {
  return code >= 0 && code < insn_code_count && code_type[code] != -2 ? type_of(code, alternative)
                                                                        : -1;
}

int attr_mode_of_code(int code) {
  return code >= 0 && code < insn_code_count && code_type[code] != -2 ? code_mode[code] : -1;
}

int attr_length_of_code(int code, int alternative) {
  return code >= 0 && code < insn_code_count && code_type[code] != -2 ? length_of(code, alternative)
                                                                        : -1;
}

int attr_type_needs_alternative(int code) { return code_type[code] == -1; }
int attr_length_needs_alternative(int code) { return length_needs_alternative(code); }
int attr_candidate_needs_alternative(int code) { return code_candidate_match[code]; }

int insn_condition_holds(int code, const rtx *operands) {
  return !code_condition[code] || code_condition[code](operands);
}

int num_delay_slots(rtx insn) { return delay_class(insn) ? 1 : 0; }

int const_num_delay_slots(rtx insn) {
  recog_memoized(insn);
  return 1;
}

// A call that is not through a symbol moves its address into $25 just
// before the jump (the callee may compute its $gp from $25): an insn that
// reads or sets $25 cannot follow that move into the delay slot.
static bool call_through_register(rtx insn) {
  rtx x = insn_pattern(insn);
  if (get_code(x) == PARALLEL)
    x = xvecexp(x, 0, 0);
  if (get_code(x) == SET)
    x = set_src(x);
  return get_code(x) == CALL && get_code(xexp(x, 0)) == MEM &&
         get_code(mem_address(xexp(x, 0))) != SYMBOL_REF;
}

int eligible_for_delay(rtx delay_insn, int slot, rtx candidate, int) {
  if (slot >= 1)
    std::abort();
  int cls = delay_class(delay_insn);
  if (cls == 0)
    std::abort();
  if (cls == 3 && call_through_register(delay_insn) &&
      refers_to_regno_p(25, 26, insn_pattern(candidate), nullptr))
    return 0;
  int code = insn_code_of(candidate);
  if (code < 0)
    return 1;
  return fills_slot(candidate, code);
}

int eligible_for_annul_false(rtx delay_insn, int slot, rtx candidate, int) {
  if (slot >= 1)
    std::abort();
  int cls = delay_class(delay_insn);
  if (cls == 0)
    std::abort();
  int code = insn_code_of(candidate);
  if (cls != 1)
    return 0;
  if (code < 0)
    return mips_isa > 1;
  int ok = fills_slot(candidate, code);
  return mips_isa > 1 ? ok : 0;
}
)";
  return o.str();
}
