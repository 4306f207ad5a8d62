// genmd: the machine-description generator.
//
//   genmd MD-FILE RTL-DEF MODE-DEF PENDING-LIST OUTPUT-DIR
//
// Reads the one machine-description file, checks it as it goes, and writes
// into OUTPUT-DIR:
//   insn-codes.h    the insn code numbers (CODE_FOR_<name>) and their count
//   insn-emit.h     the declarations of the gen_ emitters and expander bodies
//   insn-output.h   the declarations of the output routines
//   insn-data.cpp   the per-code tables (names, operands, templates, ...)
//   insn-emit.cpp   the emitters built from the pattern shapes
//   insn-pending.cpp  aborting stand-ins for the routines on the pending list
//   insn-recog.h    the declarations of the conditions and splitters
//   insn-recog.cpp  the matching programs, extraction paths and clobber lists
//                   of recognition and splitting (gen-recog.cpp)
//   insn-optab.cpp  init_all_optabs, from the optab block (gen-optab.cpp)
//
// The rtx codes and machine modes are read from the RTL definition files so
// that the shapes are checked against the same formats the compiler uses.
// Any error prints "FILE:LINE: message" and exits with status 1, which fails
// the build.  A top-level (partial) form turns off the checks that only a
// complete description passes (the catalogue counts and the derived names);
// the generator's own tests use it for small descriptions.
//
// Later parts of the back end (recogniser, extractor, clobber completion,
// splitters, attributes, optab binding) are further gen_ functions over the
// same `entries`, each writing its own file from main().

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen-attr.h"
#include "gen-optab.h"
#include "md-description.h"

namespace {

using genmd::entry;
using genmd::operand_info;
using genmd::pattern;
using genmd::rtx_code_def;

// ---------------------------------------------------------------------------
// Diagnostics

std::string md_path;
int error_count = 0;

[[noreturn]] void fail(const std::string &file, int line, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, msg.c_str());
  std::exit(1);
}

void report(int line, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n", md_path.c_str(), line, msg.c_str());
  error_count++;
}

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    fail(path, 0, std::string("cannot open: ") + std::strerror(errno));
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---------------------------------------------------------------------------
// RTL definitions: the rtx codes with their formats, the machine modes.

std::map<std::string, rtx_code_def> rtx_codes; // by lower-case name
std::set<std::string> mode_names;              // "SI", "VOID", ...

// Splits the argument list of a DEF_xxx(...) line at top-level commas.
std::vector<std::string> def_args(const std::string &line) {
  std::vector<std::string> out;
  size_t open = line.find('(');
  size_t close = line.rfind(')');
  std::string cur;
  bool in_str = false, in_chr = false;
  for (size_t i = open + 1; i < close; i++) {
    char c = line[i];
    if (in_str || in_chr) {
      cur += c;
      if (c == '\\' && i + 1 < close)
        cur += line[++i];
      else if ((in_str && c == '"') || (in_chr && c == '\''))
        in_str = in_chr = false;
      continue;
    }
    if (c == '"')
      in_str = true;
    if (c == '\'')
      in_chr = true;
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.push_back(cur);
  for (auto &s : out) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    s = b == std::string::npos ? "" : s.substr(b, e - b + 1);
  }
  return out;
}

std::string unquote_def(const std::string &s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
    return s.substr(1, s.size() - 2);
  return s;
}

void read_rtl_defs(const std::string &rtl_def, const std::string &mode_def) {
  std::istringstream rtl(read_file(rtl_def));
  std::string line;
  while (std::getline(rtl, line)) {
    if (line.rfind("DEF_RTL_EXPR(", 0) != 0)
      continue;
    auto a = def_args(line);
    if (a.size() != 4)
      fail(rtl_def, 0, "bad DEF_RTL_EXPR line: " + line);
    rtx_codes[unquote_def(a[1])] = {a[0], unquote_def(a[2])};
  }
  std::istringstream modes(read_file(mode_def));
  while (std::getline(modes, line)) {
    if (line.rfind("DEF_MACHMODE(", 0) != 0)
      continue;
    auto a = def_args(line);
    if (a.size() < 2)
      fail(mode_def, 0, "bad DEF_MACHMODE line: " + line);
    mode_names.insert(unquote_def(a[1]));
  }
  if (rtx_codes.empty() || mode_names.empty())
    fail(rtl_def, 0, "no rtx codes or machine modes found");
}

// ---------------------------------------------------------------------------
// S-expression reader.  Lists (...), vectors [...], integers, strings with
// C escapes, symbols; ';' starts a comment that runs to the end of the line.

struct sexp {
  enum kind_t { list, vector, integer, string, symbol } kind = list;
  std::string text;
  int64_t value = 0;
  std::vector<sexp> items;
  int line = 0;
};

struct reader {
  const std::string &src;
  size_t pos = 0;
  int line = 1;

  explicit reader(const std::string &s) : src(s) {}

  void skip_space() {
    while (pos < src.size()) {
      char c = src[pos];
      if (c == '\n') {
        line++;
        pos++;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        pos++;
      } else if (c == ';') {
        while (pos < src.size() && src[pos] != '\n')
          pos++;
      } else {
        break;
      }
    }
  }

  bool at_end() {
    skip_space();
    return pos >= src.size();
  }

  sexp read() {
    skip_space();
    if (pos >= src.size())
      fail(md_path, line, "unexpected end of file");
    sexp x;
    x.line = line;
    char c = src[pos];
    if (c == '(' || c == '[') {
      char close = c == '(' ? ')' : ']';
      x.kind = c == '(' ? sexp::list : sexp::vector;
      pos++;
      for (;;) {
        skip_space();
        if (pos >= src.size())
          fail(md_path, x.line, "unclosed list");
        if (src[pos] == close) {
          pos++;
          break;
        }
        if (src[pos] == ')' || src[pos] == ']')
          fail(md_path, line, "mismatched bracket");
        x.items.push_back(read());
      }
      return x;
    }
    if (c == ')' || c == ']')
      fail(md_path, line, "unexpected closing bracket");
    if (c == '"') {
      x.kind = sexp::string;
      pos++;
      for (;;) {
        if (pos >= src.size())
          fail(md_path, x.line, "unterminated string");
        char d = src[pos++];
        if (d == '"')
          break;
        if (d == '\n')
          line++;
        if (d != '\\') {
          x.text += d;
          continue;
        }
        if (pos >= src.size())
          fail(md_path, x.line, "unterminated string");
        char e = src[pos++];
        switch (e) {
        case 'n':
          x.text += '\n';
          break;
        case 't':
          x.text += '\t';
          break;
        case '\\':
          x.text += '\\';
          break;
        case '"':
          x.text += '"';
          break;
        default:
          fail(md_path, line, std::string("unknown escape \\") + e);
        }
      }
      return x;
    }
    size_t start = pos;
    while (pos < src.size() && !std::strchr(" \t\r\n()[];\"", src[pos]))
      pos++;
    x.text = src.substr(start, pos - start);
    const char *s = x.text.c_str();
    char *end = nullptr;
    errno = 0;
    long long v = std::strtoll(s, &end, 0);
    if (*s && *end == 0 && errno == 0 && (std::isdigit((unsigned char)s[0]) || s[0] == '-')) {
      x.kind = sexp::integer;
      x.value = v;
    } else {
      x.kind = sexp::symbol;
    }
    return x;
  }
};

// ---------------------------------------------------------------------------
// Pattern shapes.

std::set<std::string> predicates;
std::vector<entry> entries;

void split_code_mode(const std::string &sym, std::string &code, std::string &mode) {
  size_t colon = sym.find(':');
  code = sym.substr(0, colon);
  mode = colon == std::string::npos ? "" : sym.substr(colon + 1);
}

void check_mode(const std::string &mode, int line) {
  if (!mode.empty() && !mode_names.count(mode))
    report(line, "unknown machine mode " + mode);
}

void check_predicate(const std::string &pred, int line) {
  if (!pred.empty() && !predicates.count(pred))
    report(line, "predicate " + pred + " is not declared");
}

pattern parse_pattern(const sexp &x);

pattern parse_match(const sexp &x, const std::string &code, const std::string &mode) {
  pattern p;
  p.line = x.line;
  p.mode = mode;
  check_mode(mode, x.line);
  auto need = [&](size_t n) {
    if (x.items.size() != n)
      fail(md_path, x.line, code + " takes " + std::to_string(n - 1) + " arguments");
  };
  auto str = [&](size_t i) {
    if (x.items[i].kind != sexp::string)
      fail(md_path, x.items[i].line, code + ": string expected");
    return x.items[i].text;
  };
  auto num = [&](size_t i) {
    if (x.items[i].kind != sexp::integer || x.items[i].value < 0 || x.items[i].value > 9)
      fail(md_path, x.items[i].line, code + ": operand number 0..9 expected");
    return (int)x.items[i].value;
  };
  if (code == "match_operand") {
    need(4);
    p.kind = pattern::match_operand;
    p.opno = num(1);
    p.pred = str(2);
    p.constraint = str(3);
    check_predicate(p.pred, x.line);
  } else if (code == "match_operator") {
    need(4);
    p.kind = pattern::match_operator;
    p.opno = num(1);
    p.pred = str(2);
    check_predicate(p.pred, x.line);
    if (x.items[3].kind != sexp::vector)
      fail(md_path, x.line, "match_operator: vector of operands expected");
    for (auto &k : x.items[3].items)
      p.kids.push_back(parse_pattern(k));
  } else {
    need(2);
    if (!mode.empty())
      report(x.line, "match_dup takes no mode");
    p.kind = pattern::match_dup;
    p.opno = num(1);
  }
  return p;
}

pattern parse_pattern(const sexp &x) {
  pattern p;
  p.line = x.line;
  switch (x.kind) {
  case sexp::integer:
    p.kind = pattern::integer;
    p.value = x.value;
    return p;
  case sexp::string:
    p.kind = pattern::string;
    p.text = x.text;
    return p;
  case sexp::vector:
    p.kind = pattern::vec;
    for (auto &k : x.items)
      p.kids.push_back(parse_pattern(k));
    return p;
  case sexp::symbol:
    fail(md_path, x.line, "unexpected symbol " + x.text + " in a pattern");
  case sexp::list:
    break;
  }
  if (x.items.empty() || x.items[0].kind != sexp::symbol)
    fail(md_path, x.line, "rtx code expected");
  std::string code, mode;
  split_code_mode(x.items[0].text, code, mode);
  if (code == "match_operand" || code == "match_operator" || code == "match_dup")
    return parse_match(x, code, mode);
  auto it = rtx_codes.find(code);
  if (it == rtx_codes.end())
    fail(md_path, x.line, "unknown rtx code " + code);
  check_mode(mode, x.line);
  p.kind = pattern::expr;
  p.code = code;
  p.mode = mode;
  // One written argument per format letter other than '0'.
  std::string fmt;
  for (char c : it->second.format)
    if (c != '0')
      fmt += c;
  if (x.items.size() - 1 != fmt.size())
    fail(md_path, x.line,
         code + " takes " + std::to_string(fmt.size()) + " operands (format \"" +
             it->second.format + "\")");
  for (size_t i = 0; i < fmt.size(); i++) {
    const sexp &a = x.items[i + 1];
    pattern k = parse_pattern(a);
    bool ok = false;
    switch (fmt[i]) {
    case 'e':
    case 'u':
      ok = k.kind == pattern::expr || k.kind == pattern::match_operand ||
           k.kind == pattern::match_operator || k.kind == pattern::match_dup;
      break;
    case 'E':
    case 'V':
      ok = k.kind == pattern::vec;
      break;
    case 'i':
    case 'w':
    case 'n':
      ok = k.kind == pattern::integer;
      break;
    case 's':
    case 'S':
      ok = k.kind == pattern::string;
      break;
    default:
      break;
    }
    if (!ok)
      fail(md_path, a.line,
           code + ": operand " + std::to_string(i) + " does not fit format letter " +
               std::string(1, fmt[i]));
    p.kids.push_back(k);
  }
  return p;
}

// Collects the operands and duplicates of a shape.
void scan_operands(entry &e, const pattern &p, bool in_label_ref) {
  switch (p.kind) {
  case pattern::match_operand:
  case pattern::match_operator: {
    operand_info &o = e.operands[p.opno];
    if (o.present)
      report(p.line, "operand " + std::to_string(p.opno) + " is defined twice");
    o.present = true;
    o.counted = !in_label_ref;
    o.is_operator = p.kind == pattern::match_operator;
    o.mode = p.mode;
    o.pred = p.pred;
    o.constraint = p.constraint;
    for (auto &k : p.kids)
      scan_operands(e, k, in_label_ref);
    break;
  }
  case pattern::match_dup:
    e.dups.push_back(p.opno);
    break;
  case pattern::expr:
  case pattern::vec:
    for (auto &k : p.kids)
      scan_operands(e, k, in_label_ref || p.code == "label_ref");
    break;
  default:
    break;
  }
}

int count_alternatives(const std::string &c) {
  return 1 + (int)std::count(c.begin(), c.end(), ',');
}

bool is_identifier(const std::string &s) {
  if (s.empty() || std::isdigit((unsigned char)s[0]))
    return false;
  for (char c : s)
    if (!std::isalnum((unsigned char)c) && c != '_')
      return false;
  return true;
}

// Reads one entry: (KIND CODE "NAME" SHAPE CLAUSE...).
entry parse_entry(const sexp &x) {
  entry e;
  e.line = x.line;
  const std::string &k = x.items[0].text;
  e.kind = k == "insn"     ? entry::insn
           : k == "anon"   ? entry::anon
           : k == "expand" ? entry::expand
                           : entry::split;
  if (x.items.size() < 4 || x.items[1].kind != sexp::integer || x.items[2].kind != sexp::string)
    fail(md_path, x.line, k + ": expected (" + k + " CODE \"NAME\" SHAPE ...)");
  e.code = (int)x.items[1].value;
  e.name = x.items[2].text;
  e.shape = parse_pattern(x.items[3]);
  for (size_t i = 4; i < x.items.size(); i++) {
    const sexp &c = x.items[i];
    if (c.kind != sexp::list || c.items.empty() || c.items[0].kind != sexp::symbol)
      fail(md_path, c.line, "clause expected");
    const std::string &w = c.items[0].text;
    auto one = [&](sexp::kind_t kind) -> const sexp & {
      if (c.items.size() != 2 || c.items[1].kind != kind)
        fail(md_path, c.line, "bad (" + w + " ...) clause");
      return c.items[1];
    };
    auto name = [&](std::string &slot) {
      if (!slot.empty())
        report(c.line, "second (" + w + " ...) clause");
      slot = one(sexp::symbol).text;
      if (!is_identifier(slot))
        report(c.line, "(" + w + " ...) needs a C++ function name");
    };
    if (w == "cond") {
      name(e.cond);
    } else if (w == "output") {
      name(e.output);
    } else if (w == "body") {
      name(e.body);
    } else if (w == "template") {
      if (e.has_template)
        report(c.line, "second template");
      e.tmpl = one(sexp::string).text;
      e.has_template = true;
    } else if (w == "n_operands") {
      e.declared_n_operands = (int)one(sexp::integer).value;
    } else if (w == "attr") {
      if (c.items.size() < 3 || c.items[1].kind != sexp::symbol)
        fail(md_path, c.line, "expected (attr NAME VALUE...)");
      std::vector<std::string> vals;
      for (size_t j = 2; j < c.items.size(); j++) {
        if (c.items[j].kind == sexp::list)
          fail(md_path, c.line, "attribute values are atoms");
        vals.push_back(c.items[j].kind == sexp::integer ? std::to_string(c.items[j].value)
                                                        : c.items[j].text);
      }
      e.attrs.push_back({c.items[1].text, vals});
    } else {
      fail(md_path, c.line, "unknown clause (" + w + " ...)");
    }
  }
  return e;
}

// Completes the per-entry data and checks everything that concerns one entry.
void analyse_entry(entry &e) {
  scan_operands(e, e.shape, false);
  int max_counted = -1, max_any = -1;
  for (auto &[n, o] : e.operands) {
    max_any = std::max(max_any, n);
    if (o.counted)
      max_counted = std::max(max_counted, n);
  }
  e.n_operands = max_counted + 1;
  // A shape whose operand numbers are not exactly 0..n-1, all counted, is
  // irregular and must state the catalogue's count itself.
  bool irregular = max_any != max_counted;
  for (int n = 0; n < e.n_operands; n++)
    if (!e.operands.count(n) || !e.operands[n].present)
      irregular = true;
  if (e.declared_n_operands >= 0 && e.declared_n_operands != e.n_operands)
    report(e.line, e.name + ": (n_operands " + std::to_string(e.declared_n_operands) +
                       ") but the shape has " + std::to_string(e.n_operands));
  if (irregular && e.declared_n_operands < 0)
    report(e.line, e.name + ": operands uncounted or missing in the shape; state (n_operands N)");
  if (e.n_operands > 8)
    report(e.line, e.name + ": more than 8 operands");

  for (int d : e.dups) {
    bool defined = e.operands.count(d) && e.operands[d].present;
    if (!defined && e.kind != entry::expand)
      report(e.line, e.name + ": match_dup " + std::to_string(d) + " of an undefined operand");
  }
  if (e.dups.size() > 3)
    report(e.line, e.name + ": more than 3 duplicates");
  if ((e.kind == entry::insn || e.kind == entry::anon) && e.dups.size() > 2)
    report(e.line, e.name + ": a recognisable code has at most 2 duplicates");

  // Alternatives: every non-empty constraint has the same count.
  e.n_alternatives = 0;
  for (auto &[n, o] : e.operands) {
    if (!o.counted || o.constraint.empty())
      continue;
    int a = count_alternatives(o.constraint);
    if (e.n_alternatives && a != e.n_alternatives)
      report(e.line, e.name + ": operand " + std::to_string(n) + " has " + std::to_string(a) +
                         " alternatives, an earlier one " + std::to_string(e.n_alternatives));
    e.n_alternatives = std::max(e.n_alternatives, a);
  }

  bool recognisable = e.kind == entry::insn || e.kind == entry::anon;
  if (e.has_template && !e.output.empty())
    report(e.line, e.name + ": both a template and an output routine");
  if (recognisable && !e.has_template && e.output.empty())
    report(e.line, e.name + ": an insn needs a template or an output routine");
  if (!recognisable && (e.has_template || !e.output.empty()))
    report(e.line, e.name + ": only insns have templates or output routines");
  if (recognisable && !e.body.empty())
    report(e.line, e.name + ": an insn has no body");
  if (e.kind == entry::split && e.body.empty())
    report(e.line, e.name + ": a split needs a body");

  for (auto &[attr, vals] : e.attrs)
    if (vals.size() != 1 && (int)vals.size() != e.n_alternatives)
      report(e.line, e.name + ": attribute " + attr + " has " + std::to_string(vals.size()) +
                         " values for " + std::to_string(e.n_alternatives) + " alternatives");
}

bool is_named(const entry &e) {
  return e.kind == entry::insn || e.kind == entry::expand;
}

// The name of an unnamed entry: the nearest named entry, the preceding one
// on a tie, with "+n" or "-n".
std::string derived_name(size_t i) {
  int before = -1, after = -1;
  for (int j = (int)i - 1; j >= 0; j--)
    if (is_named(entries[j])) {
      before = j;
      break;
    }
  for (size_t j = i + 1; j < entries.size(); j++)
    if (is_named(entries[j])) {
      after = (int)j;
      break;
    }
  if (before < 0 && after < 0)
    return "";
  if (after < 0 || (before >= 0 && (int)i - before <= after - (int)i))
    return entries[before].name + "+" + std::to_string(i - before);
  return entries[after].name + "-" + std::to_string(after - i);
}

// The emitter arguments of an entry: its defined operands other than
// scratches, in number order.
std::vector<int> emitter_args(const entry &e) {
  std::vector<int> args;
  for (auto &[n, o] : e.operands)
    if (o.present && o.pred != "scratch_operand")
      args.push_back(n);
  return args;
}

bool has_emitter(const entry &e) {
  return is_named(e);
}
bool is_plain_emitter(const entry &e) {
  return e.kind == entry::insn || (e.kind == entry::expand && e.body.empty());
}

void check_catalogue(bool partial) {
  const int expected_codes = 337;
  int kinds[4] = {0, 0, 0, 0};
  int templates = 0, outputs = 0, plain = 0;
  std::set<std::string> names;
  for (size_t i = 0; i < entries.size(); i++) {
    entry &e = entries[i];
    if (e.code != (int)i)
      report(e.line, "code " + std::to_string(e.code) + " where " + std::to_string(i) +
                         " is due: codes run from 0 in order");
    kinds[e.kind]++;
    templates += e.has_template;
    outputs += !e.output.empty();
    plain += is_plain_emitter(e);
    if (is_named(e)) {
      if (!is_identifier(e.name))
        report(e.line, "pattern name " + e.name + " is not an identifier");
      if (!names.insert(e.name).second)
        report(e.line, "pattern name " + e.name + " used twice");
    }
  }
  for (size_t i = 0; i < entries.size(); i++) {
    entry &e = entries[i];
    if (is_named(e))
      continue;
    std::string d = derived_name(i);
    if (!partial && d != e.name)
      report(e.line, "unnamed code " + std::to_string(i) + " is named \"" + d + "\", not \"" +
                         e.name + "\"");
  }
  if (partial)
    return;
  auto expect = [&](const char *what, int got, int want) {
    if (got != want)
      report(0,
             std::string(what) + ": " + std::to_string(got) + ", expected " + std::to_string(want));
  };
  expect("insn codes", (int)entries.size(), expected_codes);
  expect("named insns", kinds[entry::insn], 202);
  expect("unnamed insns", kinds[entry::anon], 22);
  expect("expanders", kinds[entry::expand], 72);
  expect("splits", kinds[entry::split], 41);
  // The four long calls print through routines: a call through a register
  // other than $25 moves the address there first.
  expect("templates", templates, 86);
  expect("output routines", outputs, 138);
  expect("plain emitters", plain, 203);
}

// ---------------------------------------------------------------------------
// Output helpers.

std::string c_string(const std::string &s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '"':
      out += "\\\"";
      break;
    default:
      out += c;
    }
  }
  return out + "\"";
}

std::string mode_enum(const std::string &m) {
  return (m.empty() ? "VOID" : m) + "mode";
}

std::string code_enum(const std::string &c) {
  return rtx_codes.at(c).enumerator;
}

void write_file(const std::string &path, const std::string &text) {
  // Rewrite only on change, so that an unchanged description rebuilds
  // nothing downstream.
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == text)
      return;
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out)
    fail(path, 0, "cannot write");
}

const char *banner = "// Generated by genmd from the machine description; do not edit.\n";

std::string code_enum_name(const entry &e) {
  return "CODE_FOR_" + e.name;
}

// ---------------------------------------------------------------------------
// insn-codes.h

std::string gen_codes_header() {
  std::ostringstream o;
  o << banner << "#pragma once\n\n";
  o << "// The insn codes of the named patterns, in description order.\n";
  o << "enum insn_code : int {\n";
  for (auto &e : entries)
    if (is_named(e))
      o << "  " << code_enum_name(e) << " = " << e.code << ",\n";
  o << "  CODE_FOR_nothing = " << entries.size() << "\n};\n\n";
  o << "constexpr int insn_code_count = " << entries.size() << ";\n";
  return o.str();
}

// ---------------------------------------------------------------------------
// insn-emit.h / insn-output.h

std::string arg_list(const entry &e, bool names) {
  std::string s;
  for (int n : emitter_args(e)) {
    if (!s.empty())
      s += ", ";
    s += "rtx";
    if (names)
      s += " operand" + std::to_string(n);
  }
  return s;
}

std::string gen_emit_header() {
  std::ostringstream o;
  o << banner << "#pragma once\n\n#include \"target/insn-data.h\"\n\n";
  o << "// Emitters of the named patterns.\n";
  for (auto &e : entries)
    if (has_emitter(e))
      o << "rtx gen_" << e.name << "(" << arg_list(e, false) << ");\n";
  o << "\n// Expander bodies, written by hand and named in the description.\n";
  std::set<std::string> seen;
  for (auto &e : entries)
    if (e.kind == entry::expand && !e.body.empty() && seen.insert(e.body).second)
      o << "expand_result " << e.body << "(rtx *operands);\n";
  return o.str();
}

std::string gen_output_header() {
  std::ostringstream o;
  o << banner << "#pragma once\n\n#include \"target/insn-data.h\"\n\n";
  o << "// Output routines, written by hand and named in the description.\n";
  std::set<std::string> seen;
  for (auto &e : entries)
    if (!e.output.empty() && seen.insert(e.output).second)
      o << "const char *" << e.output << "(rtx *operands, rtx insn);\n";
  return o.str();
}

// ---------------------------------------------------------------------------
// insn-data.cpp: the per-code tables.

std::string gen_data() {
  std::ostringstream o;
  o << banner << "\n#include \"target/insn-data.h\"\n#include \"insn-emit.h\"\n"
    << "#include \"insn-output.h\"\n#include \"rtl/rtl.h\"\n#include \"target/recog.h\"\n"
    << "#include \"target/mips-predicates.h\"\n\n";
  size_t n = entries.size();
  auto operand = [](const entry &e, int i) -> const operand_info * {
    if (e.kind == entry::split || i >= e.n_operands)
      return nullptr;
    auto it = e.operands.find(i);
    if (it == e.operands.end() || !it->second.present || !it->second.counted)
      return nullptr;
    return &it->second;
  };

  o << "const char *const insn_name[" << n << "] = {\n";
  for (auto &e : entries)
    o << "    " << c_string(e.name) << ",\n";
  o << "};\n// The names print_rtl writes after an insn's code, given before main.\n"
       "[[maybe_unused]] static const bool insn_names_given = (insn_name_ptr = insn_name, "
       "true);\n\n";

  o << "const char *const insn_template[" << n << "] = {\n";
  for (auto &e : entries)
    o << "    " << (e.has_template ? c_string(e.tmpl) : "nullptr") << ",\n";
  o << "};\n\n";

  o << "const insn_output_fn insn_outfun[" << n << "] = {\n";
  for (auto &e : entries)
    o << "    " << (e.output.empty() ? "nullptr" : e.output) << ",\n";
  o << "};\n\n";

  auto int_table = [&](const char *name, auto get) {
    o << "const int " << name << "[" << n << "] = {";
    for (size_t i = 0; i < n; i++)
      o << (i % 16 ? " " : "\n    ") << get(entries[i]) << ",";
    o << "\n};\n\n";
  };
  int_table("insn_n_operands", [](const entry &e) { return e.n_operands; });
  int_table("insn_n_dups", [](const entry &e) { return (int)e.dups.size(); });
  int_table("insn_n_alternatives",
            [](const entry &e) { return e.kind == entry::split ? 0 : e.n_alternatives; });

  auto operand_table = [&](const char *type, const char *name, auto get) {
    o << "const " << type << " " << name << "[" << n << "][recog_operand_limit] = {\n";
    for (auto &e : entries) {
      o << "    {";
      for (int i = 0; i < 10; i++)
        o << (i ? ", " : "") << get(operand(e, i));
      o << "},\n";
    }
    o << "};\n\n";
  };
  operand_table("char *const", "insn_operand_constraint",
                [](const operand_info *op) { return c_string(op ? op->constraint : ""); });
  operand_table("machine_mode", "insn_operand_mode",
                [](const operand_info *op) { return mode_enum(op ? op->mode : ""); });
  operand_table("char", "insn_operand_strict_low",
                [](const operand_info *) { return std::string("0"); });
  operand_table("insn_predicate_fn", "insn_operand_predicate", [](const operand_info *op) {
    return op && !op->pred.empty() ? op->pred : std::string("nullptr");
  });

  // insn_gen_function: one typed thunk per emitter, so that a caller holding
  // only the code can pass the operands in an array.
  o << "namespace {\n";
  for (auto &e : entries) {
    if (!has_emitter(e))
      continue;
    o << "rtx thunk_" << e.name << "(const rtx *" << (emitter_args(e).empty() ? "" : "op")
      << ") { return gen_" << e.name << "(";
    int k = 0;
    for (size_t j = 0; j < emitter_args(e).size(); j++)
      o << (k++ ? ", " : "") << "op[" << j << "]";
    o << "); }\n";
  }
  o << "} // namespace\n\n";
  o << "const insn_gen_fn insn_gen_function[" << n << "] = {\n";
  for (auto &e : entries) {
    if (has_emitter(e))
      o << "    {thunk_" << e.name << ", " << emitter_args(e).size() << "},\n";
    else
      o << "    {nullptr, 0},\n";
  }
  o << "};\n";
  return o.str();
}

// ---------------------------------------------------------------------------
// insn-emit.cpp: the emitters.
//
// Every sub-rtx is built into its own local in a depth-first, left-to-right
// walk (operands before the rtx that holds them), so the allocation order is
// fixed whatever order a compiler evaluates function arguments in.

struct emit_ctx {
  std::ostringstream body;
  int temps = 0;
  bool from_array = false; // operands come from operands[] (expanders)

  std::string operand(int n) const {
    return from_array ? "operands[" + std::to_string(n) + "]" : "operand" + std::to_string(n);
  }

  std::string fresh(const std::string &init) {
    std::string t = "x" + std::to_string(temps++);
    body << "  rtx " << t << " = " << init << ";\n";
    return t;
  }

  std::string build(const pattern &p) {
    switch (p.kind) {
    case pattern::match_operand:
      if (p.pred == "scratch_operand")
        return fresh("gen_rtx(SCRATCH, " + mode_enum(p.mode) + ")");
      return operand(p.opno);
    case pattern::match_dup:
      return operand(p.opno);
    case pattern::match_operator: {
      std::vector<std::string> kids;
      for (auto &k : p.kids)
        kids.push_back(build(k));
      std::string s = "gen_rtx(get_code(" + operand(p.opno) + "), " + mode_enum(p.mode);
      for (auto &k : kids)
        s += ", " + k;
      return fresh(s + ")");
    }
    case pattern::vec: {
      std::vector<std::string> kids;
      for (auto &k : p.kids)
        kids.push_back(build(k));
      std::string s = "gen_rtvec(" + std::to_string(kids.size());
      for (auto &k : kids)
        s += ", " + k;
      std::string t = "v" + std::to_string(temps++);
      body << "  rtvec " << t << " = " << s << ");\n";
      return t;
    }
    case pattern::integer:
      return std::to_string(p.value);
    case pattern::string:
      return c_string(p.text);
    case pattern::expr:
      break;
    }
    if (p.code == "const_int") {
      if (p.kids[0].value == 0)
        return "const0_rtx";
      if (p.kids[0].value == 1)
        return "const1_rtx";
      return fresh("gen_const_int(" + std::to_string(p.kids[0].value) + ")");
    }
    if (p.code == "pc")
      return "pc_rtx";
    if (p.code == "cc0")
      return "cc0_rtx";
    if (p.code == "scratch")
      return fresh("gen_rtx(SCRATCH, " + mode_enum(p.mode) + ")");
    if (p.code == "reg")
      return fresh("gen_rtx_hard_reg(" + mode_enum(p.mode) + ", " +
                   std::to_string(p.kids[0].value) + ")");
    std::vector<std::string> kids;
    for (auto &k : p.kids)
      kids.push_back(build(k));
    std::string s = "gen_rtx(" + code_enum(p.code) + ", " + mode_enum(p.mode);
    for (auto &k : kids)
      s += ", " + k;
    return fresh(s + ")");
  }
};

// How the fall-through pattern of an expander is emitted: a jump insn for a
// set of the pc or a return, a call insn for a call, else a plain insn (the
// first element of a parallel decides).
const char *emit_function(const pattern &shape) {
  const pattern *p = &shape;
  if (p->kind == pattern::expr && p->code == "parallel" && !p->kids[0].kids.empty())
    p = &p->kids[0].kids[0];
  if (p->kind != pattern::expr)
    return "emit_insn";
  if (p->code == "return")
    return "emit_jump_insn";
  if (p->code == "call")
    return "emit_call_insn";
  if (p->code == "set") {
    const pattern &dest = p->kids[0], &src = p->kids[1];
    if (dest.kind == pattern::expr && dest.code == "pc")
      return "emit_jump_insn";
    if (src.kind == pattern::expr && src.code == "call")
      return "emit_call_insn";
  }
  return "emit_insn";
}

std::string gen_emit() {
  std::ostringstream o;
  o << banner << "\n#include \"insn-emit.h\"\n#include \"rtl/emit-rtl.h\"\n"
    << "#include \"rtl/rtl.h\"\n\n";
  o << "namespace {\n"
    << "// A new hard register at every call, whatever its number: later passes\n"
    << "// may change it in place, so it is never one of the shared registers.\n"
    << "[[maybe_unused]] rtx gen_rtx_hard_reg(machine_mode mode, int regno) {\n"
    << "  rtx x = rtx_alloc(REG);\n  put_mode(x, mode);\n  reg_number(x) = regno;\n"
    << "  return x;\n}\n"
    << "} // namespace\n\n";
  for (auto &e : entries) {
    if (!has_emitter(e))
      continue;
    emit_ctx c;
    if (is_plain_emitter(e)) {
      std::string r = c.build(e.shape);
      o << "rtx gen_" << e.name << "(" << arg_list(e, true) << ") {\n"
        << c.body.str() << "  return " << r << ";\n}\n\n";
      continue;
    }
    // An expander: the body works on the operand array and either emits
    // everything itself, declines, or asks for the shape to be emitted.
    int size = std::max(1, e.n_operands);
    for (auto &[n, op] : e.operands)
      size = std::max(size, n + 1);
    for (int d : e.dups)
      size = std::max(size, d + 1);
    c.from_array = true;
    std::string r = c.build(e.shape);
    o << "rtx gen_" << e.name << "(" << arg_list(e, true) << ") {\n";
    o << "  rtx operands[" << size << "] = {};\n";
    for (int n : emitter_args(e))
      o << "  operands[" << n << "] = operand" << n << ";\n";
    o << "  start_sequence();\n"
      << "  expand_result result = " << e.body << "(operands);\n"
      << "  if (result == expand_result::fail) {\n"
      << "    end_sequence();\n    return nullptr;\n  }\n"
      << "  if (result == expand_result::pattern) {\n";
    std::istringstream lines(c.body.str());
    std::string line;
    while (std::getline(lines, line))
      o << "  " << line << "\n";
    o << "    " << emit_function(e.shape) << "(" << r << ");\n  }\n"
      << "  rtx seq = gen_sequence();\n  end_sequence();\n  return seq;\n}\n\n";
  }
  return o.str();
}

// ---------------------------------------------------------------------------
// insn-pending.cpp: stand-ins for the routines that are not written yet.

std::string gen_pending(const std::string &path, const std::string &list) {
  std::ostringstream o;
  o << banner << "//\n// Routines named by the description whose bodies are not written yet.\n"
    << "// Each stops the compiler with a message naming the routine.\n\n"
    << "#include \"insn-emit.h\"\n#include \"insn-output.h\"\n\n";
  std::set<std::string> outputs, bodies;
  for (auto &e : entries) {
    if (!e.output.empty())
      outputs.insert(e.output);
    if (e.kind == entry::expand && !e.body.empty())
      bodies.insert(e.body);
  }
  std::istringstream in(list);
  std::string line;
  int lineno = 0;
  std::set<std::string> done;
  while (std::getline(in, line)) {
    lineno++;
    size_t hash = line.find('#');
    if (hash != std::string::npos)
      line.erase(hash);
    std::istringstream words(line);
    std::string name;
    while (words >> name) {
      if (!done.insert(name).second)
        fail(path, lineno, name + " listed twice");
      if (outputs.count(name))
        o << "const char *" << name << "(rtx *, rtx) { md_routine_missing(\"" << name << "\"); }\n";
      else if (bodies.count(name))
        o << "expand_result " << name << "(rtx *) { md_routine_missing(\"" << name << "\"); }\n";
      else
        fail(path, lineno, name + " is not an output routine or expander body of the description");
    }
  }
  return o.str();
}

// ---------------------------------------------------------------------------
// The optab block: (optabs (TABLE INDEX... PATTERN COND...) ...), PATTERN a
// string, the rest symbols or integers.

genmd::optab_row parse_optab_row(const sexp &x) {
  if (x.kind != sexp::list || x.items.size() < 3 || x.items[0].kind != sexp::symbol)
    fail(md_path, x.line, "optab row (TABLE INDEX... \"pattern\" COND...) expected");
  genmd::optab_row r;
  r.line = x.line;
  r.table = x.items[0].text;
  size_t i = 1;
  for (; i < x.items.size() && x.items[i].kind != sexp::string; i++)
    r.index.push_back(x.items[i].kind == sexp::integer ? std::to_string(x.items[i].value)
                                                       : x.items[i].text);
  if (i == x.items.size())
    fail(md_path, x.line, "optab row without a pattern name");
  r.pattern = x.items[i++].text;
  for (; i < x.items.size(); i++) {
    if (x.items[i].kind != sexp::symbol)
      fail(md_path, x.items[i].line, "condition word expected");
    r.conds.push_back(x.items[i].text);
  }
  return r;
}

std::string gen_optab_file(const std::vector<genmd::optab_row> &rows) {
  std::set<std::string> named;
  for (auto &e : entries)
    if (has_emitter(e))
      named.insert(e.name);
  genmd::optab_context ctx;
  ctx.is_mode = [](const std::string &m) { return mode_names.count(m) > 0; };
  ctx.rtx_code_enum = [](const std::string &c) {
    auto it = rtx_codes.find(c);
    return it == rtx_codes.end() ? std::string() : it->second.enumerator;
  };
  ctx.has_emitter = [&](const std::string &n) { return named.count(n) > 0; };
  ctx.report = [](int line, const std::string &msg) { report(line, msg); };
  return genmd::gen_optab(rows, ctx, banner);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: genmd MD-FILE RTL-DEF MODE-DEF PENDING-LIST OUTPUT-DIR\n");
    return 2;
  }
  md_path = argv[1];
  read_rtl_defs(argv[2], argv[3]);
  std::string src = read_file(md_path);
  reader rd(src);
  bool partial = false;
  std::vector<genmd::optab_row> optab_rows;
  while (!rd.at_end()) {
    sexp x = rd.read();
    if (x.kind != sexp::list || x.items.empty() || x.items[0].kind != sexp::symbol)
      fail(md_path, x.line, "top-level form expected");
    const std::string &w = x.items[0].text;
    if (w == "predicates") {
      for (size_t i = 1; i < x.items.size(); i++)
        predicates.insert(x.items[i].text);
    } else if (w == "optabs") {
      for (size_t i = 1; i < x.items.size(); i++)
        optab_rows.push_back(parse_optab_row(x.items[i]));
    } else if (w == "partial") {
      partial = true; // while the description is being written
    } else if (w == "insn" || w == "anon" || w == "expand" || w == "split") {
      entries.push_back(parse_entry(x));
      analyse_entry(entries.back());
    } else {
      fail(md_path, x.line, "unknown top-level form " + w);
    }
  }
  check_catalogue(partial);
  std::string optabs = gen_optab_file(optab_rows);
  genmd::description desc{md_path, rtx_codes, entries, partial};
  if (error_count || genmd::check_recog(desc))
    return 1;

  std::string dir = argv[5];
  std::string pending = gen_pending(argv[4], read_file(argv[4]));
  write_file(dir + "/insn-codes.h", gen_codes_header());
  write_file(dir + "/insn-emit.h", gen_emit_header());
  write_file(dir + "/insn-output.h", gen_output_header());
  write_file(dir + "/insn-data.cpp", gen_data());
  write_file(dir + "/insn-emit.cpp", gen_emit());
  write_file(dir + "/insn-pending.cpp", pending);
  write_file(dir + "/insn-recog.h", genmd::gen_recog_header(desc));
  write_file(dir + "/insn-recog.cpp", genmd::gen_recog(desc));
  if (!partial) // the attributes are checked against the complete description only
    write_file(dir + "/insn-attrtab.cpp", genmd::gen_attr_table(desc));
  write_file(dir + "/insn-optab.cpp", optabs);
  return 0;
}
