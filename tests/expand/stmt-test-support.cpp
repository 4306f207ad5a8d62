/*
 * Supplies the compiler state, hand-made trees and readable insn dumps that the statement tests
 * run on. SetUp builds the long-lived tables once per process, then for each test resets the
 * global state, installs the front-end hooks, creates the basic types and starts capturing stderr.
 * A test builds its operands with the fixture's helpers, runs the expander, and reads the
 * resulting insn chain back as text through listing. The hooks are plain functions with no fixture
 * argument, so they share file-level state: current_test for the types and level_blocks for the
 * open binding levels. Both are valid only between SetUp and TearDown or between matching push and
 * pop calls.
 */
#include "stmt-test-support.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-compare.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"
#include "tree/fold-const.h"

#define WEAK __attribute__((weak))

namespace stmt_test {
std::vector<std::string> expansion_log;
}
using stmt_test::expansion_log;

// ---- Doubles of the expression expander and the frame services -------------
//
// Each emits a small recognisable pattern, so that the listings show where
// the statement expander asked for what.  They are weak: the real
// definitions replace them once their subsystems are linked in.

namespace {

// A null tree, or one whose code is not of the type class, counts as SImode, so as_type is applied
// only to real type nodes.
machine_mode type_mode(tree type) {
  return type && tree_code_class(type->code) == 't' ? as_type(type)->mode : SImode;
}

int temp_level;

} // namespace

// A conditional jump on the value of exp: (if_then_else (ne x 0) ...).

// The compare is only recorded; the branch expander that follows emits it.

// Bit-field access as zero_extract patterns.

namespace stmt_test {

namespace {

// Builds the type with its bounds as two-word constants (low, high). For 8 signed bits the maximum
// is 127 and the minimum is low 0xffffff80, high -1, that is -128. For 32 unsigned bits the
// maximum is low 0xffffffff, high 0. The size constant gets no type here; SetUp fills that in once
// sizetype exists.
tree make_int_type(int precision, bool uns, machine_mode mode) {
  tree t = make_node(integer_type);
  type_node *n = as_type(t);
  n->precision = static_cast<uint8_t>(precision);
  n->mode = mode;
  t->unsigned_flag = uns;
  n->size = build_int_2(static_cast<uint32_t>(precision), 0);
  n->align = precision;
  uint32_t max_low;
  int32_t max_high;
  // 64 bits need their own case because the shift in the other branch would be by the full width
  // of uint64_t, which is undefined.
  if (precision == 64) {
    max_low = 0xffffffffu;
    max_high = uns ? -1 : 0x7fffffff;
  } else {
    max_low = uns ? static_cast<uint32_t>((uint64_t{1} << precision) - 1)
                  : static_cast<uint32_t>((uint64_t{1} << (precision - 1)) - 1);
    max_high = 0;
  }
  n->max = build_int_2(max_low, max_high);
  n->max->type = t;
  if (uns) {
    n->min = build_int_2(0, 0);
  } else {
    // In two's complement the minimum is the complement of the maximum: for 32 bits ~0x7fffffff
    // gives 0x80000000, and the high word of -1 extends the sign.
    uint32_t lo = precision == 64 ? 0 : ~max_low;
    n->min = build_int_2(lo, precision == 64 ? static_cast<int32_t>(0x80000000u) : -1);
  }
  n->min->type = t;
  return t;
}

// Conversion of integer constants: a copy in the type, truncated.
tree test_convert(tree type, tree expr) {
  // A non-constant of the right type comes back as the same node; otherwise it is wrapped in a
  // nop_expr.
  if (expr->code != integer_cst)
    return expr->type == type ? expr : build1(nop_expr, type, expr);
  // The copy keeps the caller's node unchanged, since that constant may be shared. The type must
  // be set before force_fit_type, which takes the width from it.
  tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
  t->type = type;
  force_fit_type(t, 0);
  return t;
}

// The running fixture, through which the hooks find its types. It is null outside a test, so the
// type hook must not be called then.
StmtTest *current_test;

tree test_type_for_size(unsigned precision, int uns) {
  if (precision == 8)
    return current_test->char_type;
  return uns ? current_test->uint_type : current_test->int_type;
}

int test_mark_addressable(tree exp) {
  exp->addressable = 1;
  return 1;
}

// Binding levels: each poplevel makes a block, which takes the pending
// block-end note.
std::vector<tree> level_blocks;
void test_pushlevel(int) {
  // A null entry means that the level has no block yet; test_set_block may fill it before the
  // level is popped.
  level_blocks.push_back(nullptr);
}
// Needs a matching test_pushlevel, since back and pop_back on an empty vector are undefined. A
// block stored by test_set_block is used as it is, otherwise a new one is made.
tree test_poplevel(int, int, int) {
  tree block = level_blocks.back();
  level_blocks.pop_back();
  if (!block)
    block = make_node(::block);
  remember_end_note(block);
  return block;
}
void test_set_block(tree block) {
  level_blocks.back() = block;
}

} // namespace

void StmtTest::SetUp() {
  static bool storage_ready = false;
  // These tables outlive a single test, so they are built only for the first one in the process.
  // What follows this block runs again for each test.
  if (!storage_ready) {
    init_obstacks();
    init_tree_codes();
    set_identifier_size(sizeof(tree_identifier));
    init_rtl();
    init_emit_once(0);
    init_stmt();
    init_optabs();
    init_expmed();
    init_reg_sets();
    init_regs();
    storage_ready = true;
  }
  current_test = this;
  reset_function_state();
  label_num = 1; // label numbers as in a fresh translation unit
  init_emit();
  init_stmt_for_function();
  expansion_log.clear();
  temp_level = 0;
  level_blocks.clear();

  // Tests change these globals, for example flag_pic and target_flags in the switch tests, and the
  // process is shared, so each is put back to a known value here.
  optimize = 0;
  obey_regdecls = 1;
  warn_unused = 0;
  warn_switch = 0;
  extra_warnings = 0;
  flag_pic = 0;
  flag_syntax_only = 0;
  flag_expensive_optimizations = 0;
  flag_float_store = 0;
  target_flags = 0;
  errorcount = 0;
  input_filename = "t.c";
  lineno = 1;
  emit_filename = "t.c";
  emit_lineno = 1;
  reload_completed = 0;
  frame_offset = 0;
  cleanup_label = nullptr;
  return_label = nullptr;
  tail_recursion_label = nullptr;
  tail_recursion_reentry = nullptr;
  current_function_returns_pcc_struct = 0;
  nonlocal_labels = nullptr;
  nonlocal_goto_handler_slot = nullptr;
  nonlocal_goto_stack_level = nullptr;
  function_call_count = 0;
  rtl_expr_chain = nullptr;
  current_function_decl = nullptr;
  outer_function_chain = nullptr;
  context_display = nullptr;
  current_function_has_nonlocal_label = 0;
  current_function_has_nonlocal_goto = 0;

  // Assigning a fresh object first drops any hook that an earlier test installed, leaving only the
  // six set below.
  lang_hooks = lang_tree_hooks{};
  lang_hooks.convert = test_convert;
  lang_hooks.type_for_size = test_type_for_size;
  lang_hooks.mark_addressable = test_mark_addressable;
  lang_hooks.pushlevel = test_pushlevel;
  lang_hooks.poplevel = test_poplevel;
  lang_hooks.set_block = test_set_block;

  error_mark_node = make_node(error_mark);
  // The error node is its own type, so an expression's type can be compared with error_mark_node
  // without a special case for the node itself.
  error_mark_node->type = error_mark_node;
  void_type_node = make_node(void_type);
  as_type(void_type_node)->mode = VOIDmode;
  int_type = make_int_type(32, false, SImode);
  integer_type_node = int_type;
  uint_type = make_int_type(32, true, SImode);
  // uint_type doubles as sizetype, so the size constants can be typed only from this point on.
  sizetype = uint_type;
  // Sizes are sizetype constants, as layout makes them.
  for (tree t : {int_type, uint_type})
    as_type(t)->size->type = sizetype;
  char_type = make_int_type(8, false, QImode);
  schar_type = make_int_type(8, false, QImode);
  for (tree t : {char_type, schar_type})
    as_type(t)->size->type = sizetype;
  bool_type = make_node(boolean_type);
  // cst falls back to int_type when given no type, so int_type has to exist before these constants
  // are made.
  integer_zero_node = cst(0);
  integer_one_node = cst(1);
  size_zero_node = cst(0, uint_type);
  size_one_node = cst(1, uint_type);
  // The sizes of the types are sizetype constants, as layout makes them; the
  // size constants an earlier case cached are gone.
  reset_size_table();
  for (tree t : {int_type, uint_type, char_type, schar_type})
    as_type(t)->size->type = sizetype;

  testing::internal::CaptureStderr();
  capturing = true;
  captured.clear();
}

void StmtTest::TearDown() {
  // Google Test allows one stderr capture at a time; leaving this one open would make the next
  // SetUp fail when it starts its own.
  if (capturing)
    testing::internal::GetCapturedStderr();
  capturing = false;
  current_test = nullptr;
}

std::string StmtTest::messages() {
  if (capturing) {
    // Fetching the text also ends the capture, so a new one starts at once. The pieces add up in
    // captured, and a second call therefore still returns the earlier messages.
    captured += testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
  }
  return captured;
}

tree StmtTest::var(const char *name, tree type, rtx rtl) {
  tree d = build_decl(var_decl, get_identifier(name), type);
  as_decl(d)->mode = as_type(type)->mode;
  as_decl(d)->size = as_type(type)->size;
  // A fresh pseudo takes the next register number, which is why the first variable of a switch
  // test shows up as r72 in its listing.
  as_decl(d)->rtl = rtl ? rtl : gen_reg_rtx(as_type(type)->mode);
  return d;
}

tree StmtTest::label(const char *name) {
  // With a null name the label is anonymous. Its context is null too unless start_function has set
  // current_function_decl.
  tree d = build_decl(label_decl, name ? get_identifier(name) : nullptr, nullptr);
  as_decl(d)->context = current_function_decl;
  return d;
}

tree StmtTest::cst(int32_t value, tree type) {
  // The high word repeats the sign: -2 becomes low 0xfffffffe, high -1, while 3 becomes low 3,
  // high 0.
  tree t = build_int_2(static_cast<uint32_t>(value), value < 0 ? -1 : 0);
  t->type = type ? type : int_type;
  return t;
}

tree StmtTest::call(const char *name) {
  // An external int function of no arguments, called through its address.
  tree ftype = build_function_type(int_type, nullptr);
  tree fn = build_decl(function_decl, get_identifier(name), ftype);
  // The linkage flags are set before make_decl_rtl so that the declaration is complete when its
  // rtl is made. The name then appears in listings as the call's symbol, as in (call (mem body9)
  // 16).
  fn->public_flag = 1;
  as_decl(fn)->external = 1;
  make_decl_rtl(fn, nullptr, 1);
  tree addr = build1(addr_expr, build_pointer_type(ftype), fn);
  tree c = build(call_expr, int_type, addr, nullptr, nullptr);
  c->side_effects = 1;
  return c;
}

tree StmtTest::enum_type(const char *name,
                         const std::vector<std::pair<const char *, int32_t>> &values) {
  tree t = make_node(enumeral_type);
  type_node *n = as_type(t);
  n->mode = SImode;
  n->precision = 32;
  n->size = build_int_2(32, 0);
  n->align = 32;
  n->name = name ? get_identifier(name) : nullptr;
  tree list = nullptr;
  int32_t lo = 0;
  int32_t hi = 0;
  bool first = true;
  // tree_cons adds at the front, so walking backwards leaves the list in declaration order: for A,
  // B the B entry is made first and A goes before it.
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    tree v = cst(it->second, t);
    list = tree_cons(get_identifier(it->first), v, list);
  }
  for (const auto &p : values) {
    // The first flag makes the first value set both bounds; starting from 0 alone would give a
    // minimum of 0 to an enum whose values run from 10 to 101. An empty list leaves both bounds at
    // 0.
    if (first || p.second < lo)
      lo = p.second;
    if (first || p.second > hi)
      hi = p.second;
    first = false;
  }
  n->values = list;
  n->min = cst(lo, t);
  n->max = cst(hi, t);
  return t;
}

// Besides returning the declaration, sets current_function_decl, tail_recursion_reentry and
// return_label, and puts two notes on the insn chain. SetUp clears those three globals again for
// the next test.
tree StmtTest::start_function(tree type, const std::vector<tree> &parms) {
  tree fn = build_decl(function_decl, get_identifier("fn"), nullptr);
  tree result = build_decl(result_decl, nullptr, type);
  as_decl(result)->mode = type_mode(type);
  // A void result keeps no rtl. Other types are returned in register 2, the same r2 that calls set
  // in the listings.
  if (type != void_type_node)
    as_decl(result)->rtl = gen_rtx(REG, as_type(type)->mode, 2);
  as_decl(fn)->result = result;
  tree chain = nullptr;
  // Links the parameters from last to first, overwriting any chain they had, so that arguments
  // points at the first one and the last ends in null.
  for (auto it = parms.rbegin(); it != parms.rend(); ++it) {
    (*it)->chain = chain;
    chain = *it;
  }
  as_decl(fn)->arguments = chain;
  current_function_decl = fn;
  emit_note(nullptr, NOTE_INSN_FUNCTION_BEG);
  // Where the parameter set-up would end.
  tail_recursion_reentry = emit_note(nullptr, NOTE_INSN_DELETED);
  return_label = gen_label_rtx();
  return fn;
}

std::string dump_line(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  // open_memstream guarantees buf and len only after a flush or close, so the stream is closed
  // before they are read. The buffer then belongs to this function, which frees it.
  std::fclose(f);
  std::string text(buf, len);
  std::free(buf);
  std::string out;
  // Runs of white space shrink to one space, and none is kept after an opening bracket or before a
  // closing one or a "[". For example "(set  (reg) [ a ] )" becomes "(set (reg)[a])", which lets
  // tests search for fixed text however the printer wraps its lines.
  for (char c : text) {
    bool space = c == ' ' || c == '\n' || c == '\t';
    if (space) {
      if (!out.empty() && out.back() != ' ' && out.back() != '(' && out.back() != '[')
        out += ' ';
      continue;
    }
    if ((c == ')' || c == ']' || c == '[') && !out.empty() && out.back() == ' ')
      out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

namespace {

struct listing_state {
  std::map<rtx, int> labels;
  // Numbers a label the first time it is printed, whether as a reference or as a definition. A
  // forward jump thus names its target: "jump (set pc L1)" comes before "L1:". The numbers do not
  // depend on the compiler's own label numbers.
  int label_name(rtx label) {
    auto it = labels.find(label);
    if (it != labels.end())
      return it->second;
    int n = static_cast<int>(labels.size()) + 1;
    labels[label] = n;
    return n;
  }
  std::string operand(rtx x) {
    switch (get_code(x)) {
    case REG:
      return "r" + std::to_string(reg_number(x));
    case CONST_INT:
      return std::to_string(intval(x));
    case LABEL_REF:
      return "L" + std::to_string(label_name(label_ref_label(x)));
    case PC:
      return "pc";
    case SYMBOL_REF:
      return symbol_ref_name(x);
    default: {
      std::string s = std::string("(") + get_rtx_name(get_code(x));
      const char *fmt = get_rtx_format(get_code(x));
      // The format string has one letter per operand: e for an expression, E for a vector, i and w
      // for integers, s for a string. Null operands and other letters print nothing, and modes are
      // left out as well, so a test that needs a mode uses dump_line instead.
      for (int i = 0; fmt[i]; i++) {
        if (fmt[i] == 'e' && xexp(x, i))
          s += " " + operand(xexp(x, i));
        else if (fmt[i] == 'E' && xvec(x, i))
          for (int j = 0; j < xveclen(x, i); j++)
            s += " " + operand(xvecexp(x, i, j));
        else if (fmt[i] == 'i' || fmt[i] == 'w')
          s += " " + std::to_string(fmt[i] == 'i' ? xint(x, i) : xwint(x, i));
        else if (fmt[i] == 's' && xstr(x, i))
          s += std::string(" \"") + xstr(x, i) + "\"";
      }
      return s + ")";
    }
    }
  }
};

} // namespace

std::string StmtTest::listing() {
  // The label map lives for one call, so each listing starts again at L1.
  listing_state st;
  std::string out;
  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    switch (get_code(insn)) {
    case CODE_LABEL:
      out += "L" + std::to_string(st.label_name(insn)) + ":\n";
      break;
    case BARRIER:
      out += "barrier\n";
      break;
    case NOTE: {
      int kind = note_line_or_kind(insn);
      // Negative values are note kinds and are negated to index the name table; the rest are line
      // numbers and are skipped. Deleted notes are left out too, so the one start_function emits
      // never shows.
      if (kind < 0 && kind != NOTE_INSN_DELETED)
        out += std::string("note ") + note_insn_name[-kind] + "\n";
      break;
    }
    case JUMP_INSN:
      out += "jump " + st.operand(insn_pattern(insn)) + "\n";
      break;
    case CALL_INSN:
      out += "call " + st.operand(insn_pattern(insn)) + "\n";
      break;
    default:
      out += st.operand(insn_pattern(insn)) + "\n";
      break;
    }
  }
  return out;
}

// Merged from the other side.
WEAK rtx store_bit_field(rtx str_rtx, int bitsize, int bitnum, machine_mode, rtx value, int, int) {
  emit_insn(gen_rtx(
      SET, VOIDmode,
      gen_rtx(ZERO_EXTRACT, word_mode, str_rtx, gen_const_int(bitsize), gen_const_int(bitnum)),
      value));
  return value;
}
WEAK rtx extract_bit_field(rtx str_rtx, int bitsize, int bitnum, int unsignedp, rtx target,
                           machine_mode mode, machine_mode tmode, int, int) {
  // The requested tmode wins over mode unless it is VOIDmode. The target is reused only when it is
  // a register; otherwise the field goes into a new pseudo, and the caller must use the returned
  // rtx.
  machine_mode m = tmode != VOIDmode ? tmode : mode;
  rtx r = target && get_code(target) == REG ? target : gen_reg_rtx(m);
  emit_insn(gen_rtx(SET, VOIDmode, r,
                    gen_rtx(unsignedp ? ZERO_EXTRACT : SIGN_EXTRACT, m, str_rtx,
                            gen_const_int(bitsize), gen_const_int(bitnum))));
  return r;
}
} // namespace stmt_test
