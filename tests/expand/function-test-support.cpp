/*
 * Builds by hand the small world the function tests run in, and turns its results into text.
 * start_world initialises the compiler's tables and basic types once per process, while SetUp
 * returns the flags and per-function state to known values before each test, or again inside a
 * test that loops over cases. Tests then describe a function with make_function and the type
 * makers, expand it, and compare the insns through chain_text and rtx_text. The type nodes are
 * shared by all tests in the process, so a test should not modify them.
 */
#include "function-test-support.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

#define WEAK __attribute__((weak))

namespace func_test {
// Null until start_world has run, so they must not be read from static initialisers.
tree int_type, unsigned_type, char_type, short_type, double_type, float_type, long_long_type;
std::vector<std::string> service_calls;
} // namespace func_test

using namespace func_test;

// ---- Doubles of the parts of expression expansion not linked yet ------------------------

// Parameter conversions assign the value of a make_tree node.

// ---- The world --------------------------------------------------------------------------

namespace func_test {

namespace {

// Size and alignment are both in bits: a 16-bit short gets 16 for each. The size constant takes
// sizetype as its type, which is still null when sizetype itself is being made; start_world fills
// that one in.
tree make_int(int precision, bool uns, machine_mode mode) {
  tree t = make_node(integer_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  as_type(t)->mode = mode;
  t->unsigned_flag = uns;
  as_type(t)->size = build_int_2(static_cast<uint32_t>(precision), 0);
  as_type(t)->size->type = sizetype;
  as_type(t)->align = precision;
  return t;
}

tree make_real(int precision, machine_mode mode) {
  tree t = make_node(real_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  as_type(t)->mode = mode;
  as_type(t)->size = build_int_2(static_cast<uint32_t>(precision), 0);
  as_type(t)->size->type = sizetype;
  as_type(t)->align = precision;
  return t;
}

// Stands in for the front end's naming hook, so diagnostics show the plain identifier. The second
// argument is ignored.
const char *test_printable_name(tree decl, char **) {
  tree name = as_decl(decl)->name;
  return name ? identifier_pointer(name) : "(anon)";
}

void start_world() {
  static bool started = false;
  if (started)
    return;
  started = true;
  // The order matters here: node and rtx makers need the obstacks and code tables, and
  // override_options derives its settings from target_flags, which is therefore set first.
  init_obstacks();
  init_tree_codes();
  set_identifier_size(sizeof(tree_identifier));
  init_rtl();
  init_emit_once(1);
  init_reg_sets();
  target_flags = 0;
  override_options();
  init_stmt();
  init_optabs();
  error_mark_node = make_node(error_mark);
  // The error node is its own type, so code that follows the type of an erroneous node stays on
  // it.
  error_mark_node->type = error_mark_node;
  void_type_node = make_node(void_type);
  // sizetype's own size needs sizetype as its type, which is circular. It is made with a null type
  // there and patched on the line after.
  sizetype = nullptr;
  sizetype = make_int(32, true, SImode);
  as_type(sizetype)->size->type = sizetype;
  int_type = integer_type_node = make_int(32, false, SImode);
  integer_zero_node = build_int_2(0, 0);
  integer_zero_node->type = integer_type_node;
  unsigned_type = make_int(32, true, SImode);
  char_type = make_int(8, false, QImode);
  short_type = make_int(16, false, HImode);
  long_long_type = make_int(64, false, DImode);
  double_type = make_real(64, DFmode);
  float_type = make_real(32, SFmode);
}

} // namespace

// The record has a size but no fields. BLKmode makes it a block of memory rather than a register
// value, and the 32-bit alignment lets it be copied word by word.
tree make_record_type(int bytes) {
  tree t = make_node(record_type);
  as_type(t)->size = build_int_2(static_cast<uint32_t>(bytes * 8), 0);
  as_type(t)->size->type = sizetype;
  as_type(t)->align = 32;
  as_type(t)->mode = BLKmode;
  return t;
}

// Pointers are 32 bits wide in SImode here, whatever target_flags says.
tree make_pointer_type(tree to) {
  tree t = make_node(pointer_type);
  t->type = to;
  as_type(t)->size = build_int_2(32, 0);
  as_type(t)->size->type = sizetype;
  as_type(t)->align = 32;
  as_type(t)->mode = SImode;
  return t;
}

// The type list encodes the kind of function. For parameters int and double, a prototype gives
// int, double, void; varargs leaves out the closing void; an unprototyped function has a null
// list. Both loops run backwards because they add at the front, which leaves the lists in source
// order.
tree make_function(const char *name, tree result, const std::vector<parm_spec> &parms,
                   bool prototyped, bool varargs) {
  tree arg_types = nullptr;
  if (prototyped || varargs) {
    if (!varargs)
      arg_types = tree_cons(nullptr, void_type_node, nullptr);
    for (auto it = parms.rbegin(); it != parms.rend(); ++it)
      arg_types = tree_cons(nullptr, it->type, arg_types);
  }
  tree fntype = make_node(function_type);
  fntype->type = result;
  as_type(fntype)->arg_types = arg_types;
  as_type(fntype)->mode = SImode;

  tree fn = make_node(function_decl);
  fn->type = fntype;
  as_decl(fn)->name = get_identifier(name);
  as_decl(fn)->file = "input.c";
  as_decl(fn)->line = 1;
  as_decl(fn)->rtl = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, name));

  tree res = make_node(result_decl);
  res->type = result;
  as_decl(res)->mode = as_type(result)->mode;
  as_decl(fn)->result = res;

  tree chain = nullptr;
  for (auto it = parms.rbegin(); it != parms.rend(); ++it) {
    tree p = make_node(parm_decl);
    p->type = it->type;
    as_decl(p)->name = it->name ? get_identifier(it->name) : nullptr;
    as_decl(p)->mode = as_type(it->type)->mode;
    // This field of a parameter holds the type it is passed as. It starts out equal to the
    // declared type, and a test for old-style promotion changes it afterwards.
    as_decl(p)->initial = it->type;
    as_decl(p)->context = fn;
    as_decl(p)->file = "input.c";
    as_decl(p)->line = 1;
    p->chain = chain;
    chain = p;
  }
  as_decl(fn)->arguments = chain;
  return fn;
}

// print_rtl breaks and indents its output, so runs of white space are reduced to one space to keep
// expected texts on one line. A space is held back until the next character is known and dropped
// before a closing bracket, so "(reg:SI 68\n  )" becomes "(reg:SI 68)". Leading and trailing space
// vanish too.
std::string rtx_text(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  // The buffer and its length are final only once the stream is closed, and the buffer is then the
  // caller's to free.
  std::fclose(f);
  std::string out;
  bool space = false;
  for (size_t i = 0; i < len; i++) {
    char c = buf[i];
    if (c == '\n' || c == ' ' || c == '\t') {
      space = !out.empty();
      continue;
    }
    if (space && c != ')' && c != ']')
      out += ' ';
    space = false;
    out += c;
  }
  std::free(buf);
  return out;
}

// Gives one line per insn and leaves out uids, so expected texts do not depend on insn numbering.
// Register notes follow the pattern in square brackets.
std::string chain_text(rtx first) {
  std::string out;
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    switch (get_code(insn)) {
    case NOTE:
      // One field serves two purposes: a negative value is a note kind whose negation indexes the
      // name table, and any other value is a source line number.
      if (note_line_or_kind(insn) < 0)
        out += std::string("note ") + note_insn_name[-note_line_or_kind(insn)];
      else
        out += "line " + std::to_string(note_line_or_kind(insn));
      break;
    case CODE_LABEL:
      out += "label";
      break;
    case BARRIER:
      out += "barrier";
      break;
    default:
      out += std::string(get_code(insn) == JUMP_INSN   ? "jump "
                         : get_code(insn) == CALL_INSN ? "call "
                                                       : "insn ") +
             rtx_text(insn_pattern(insn));
      for (rtx n = insn_reg_note_list(insn); n; n = xexp(n, 1))
        out += std::string(" [") + reg_note_name[get_reg_note_kind(n)] + " " +
               rtx_text(xexp(n, 0)) + "]";
    }
    out += "\n";
  }
  return out;
}

// Returns what lies before the current position, so the stream must be readable and seekable. The
// final seek puts the position back, and C also requires one between reading and writing again.
std::string stream_text(FILE *f) {
  std::fflush(f);
  long pos = std::ftell(f);
  std::rewind(f);
  std::string out(static_cast<size_t>(pos), '\0');
  size_t got = std::fread(out.data(), 1, out.size(), f);
  out.resize(got);
  std::fseek(f, pos, SEEK_SET);
  return out;
}

// The baseline is no optimisation, default target flags and parameters kept in memory. Tests
// change settings after this has run, since running it again overwrites them.
void FunctionTest::SetUp() {
  start_world();
  reset_translation_unit_state();
  target_flags = 0;
  optimize = 0;
  obey_regdecls = 1;
  reload_completed = 0;
  frame_pointer_needed = 0;
  flag_pcc_struct_return = 1;
  flag_pic = 0;
  flag_float_store = 0;
  flag_force_mem = 0;
  flag_force_addr = 0;
  warn_unused = 0;
  extra_warnings = 0;
  warn_aggregate_return = 0;
  profile_flag = 0;
  std::memset(regs_ever_live, 0, sizeof regs_ever_live);
  immediate_size_expand = 0;
  outer_function_chain = nullptr;
  current_function_decl = nullptr;
  decl_printable_name = test_printable_name;
  service_calls.clear();
  // Starts an empty insn chain, after the flags and the translation unit state have been put back.
  init_emit();
  init_recog();
}

void FunctionTest::TearDown() {
  // A test may stop with insn sequences still open; closing them keeps later insns from going into
  // a leftover sequence.
  while (in_sequence_p())
    end_sequence();
  current_function_decl = nullptr;
  target_flags = 0;
}

} // namespace func_test
