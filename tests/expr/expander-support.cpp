/*
 * Plays the part of the C front end for the expander tests: it installs language hooks, lays out
 * the basic types anew for a test, and builds the trees that the expander takes. The hooks are
 * plain functions, so they reach the running fixture's types through one file-level pointer, which
 * SetUp must assign first. Builders for declarations also attach the rtl, so a finished tree can
 * go straight to expand_expr through value or stmt. Table tests go through run_cases, which resets
 * the per-function state before a case and then compares or prints the listing left behind.
 */
#include "expander-support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-regs.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace expr_test {

namespace {

// Valid only while the fixture that set it is alive; the hooks read it without a check.
ExprTest *world;

// Rounds a precision up to the next type there is: 12 bits give short_type and 33 give a 64-bit
// type. Up to 16 bits the result is the signed type whatever uns says, and anything over 64 bits
// still gets a 64-bit type.
tree type_of_precision(int precision, int uns) {
  if (precision <= 8)
    return world->char_type;
  if (precision <= 16)
    return world->short_type;
  if (precision <= 32)
    return uns ? world->uint_type : world->int_type;
  return uns ? world->ullong_type : world->llong_type;
}

tree hook_type_for_size(unsigned precision, int uns) {
  return type_of_precision(static_cast<int>(precision), uns);
}
// Goes by the mode's size alone, so a 64-bit floating mode yields a 64-bit integer type.
tree hook_type_for_mode(int mode, int uns) {
  return type_of_precision(get_mode_bitsize(static_cast<machine_mode>(mode)), uns);
}
tree hook_signed_type(tree type) {
  return type_of_precision(as_type(type)->precision, 0);
}
tree hook_unsigned_type(tree type) {
  return type_of_precision(as_type(type)->precision, 1);
}
tree hook_signed_or_unsigned(int uns, tree type) {
  return type_of_precision(as_type(type)->precision, uns);
}
tree hook_truthvalue(tree expr) {
  return expr;
}
// A constant is rebuilt as a new node, leaving the original's type alone, and the type must be set
// before force_fit_type, which cuts the value to that type's precision: 300 converted to char_type
// becomes 44. Other expressions are wrapped in a nop_expr unless the type node is already the
// same.
tree hook_convert(tree type, tree expr) {
  if (expr->code != integer_cst)
    return expr->type == type ? expr : build1(nop_expr, type, expr);
  tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
  t->type = type;
  force_fit_type(t, 0);
  return t;
}
int hook_mark_addressable(tree exp) {
  exp->addressable = 1;
  return 1;
}

tree laid_int(int precision, bool uns) {
  return uns ? make_unsigned_type(precision) : make_signed_type(precision);
}

} // namespace

void ExprTest::SetUp() {
  StmtTest::SetUp();
  world = this;
  // The size constants of an earlier case's sizetype are gone.
  reset_size_table();
  // The tables are built for the first test of the process and kept for the later ones.
  static bool once = false;
  if (!once) {
    once = true;
    // Which modes a hard register holds, then which modes load and store
    // directly.
    mips_init_register_tables();
    init_expr_once();
    init_expmed();
  }
  // Constants placed in the pool are written out as they are made.
  if (!asm_out_file)
    asm_out_file = std::tmpfile();
  lang_hooks.convert = hook_convert;
  lang_hooks.type_for_size = hook_type_for_size;
  lang_hooks.type_for_mode = hook_type_for_mode;
  lang_hooks.signed_type = hook_signed_type;
  lang_hooks.unsigned_type = hook_unsigned_type;
  lang_hooks.signed_or_unsigned_type = hook_signed_or_unsigned;
  lang_hooks.truthvalue_conversion = hook_truthvalue;
  lang_hooks.mark_addressable = hook_mark_addressable;
  cse_not_expected = 1;
  // Laid-out types throughout: sizes in bits as sizetype constants.
  sizetype = nullptr;
  // Cleared just above so that laying out the new type cannot use the old one; the size constants
  // need the new type and so come after it.
  sizetype = make_unsigned_type(32);
  size_zero_node = size_int(0);
  size_one_node = size_int(1);
  int_type = laid_int(32, false);
  integer_type_node = int_type;
  uint_type = laid_int(32, true);
  char_type = laid_int(8, false);
  // Both names share one node, so comparisons of type pointers treat them as equal.
  schar_type = char_type;
  integer_zero_node = cst(0);
  integer_one_node = cst(1);
  short_type = laid_int(16, false);
  llong_type = laid_int(64, false);
  ullong_type = laid_int(64, true);
  double_type = make_node(real_type);
  // layout_type chooses the floating mode from the precision, so this has to be set first.
  as_type(double_type)->precision = 64;
  layout_type(double_type);
  start_function(int_type);
}

tree ExprTest::ptr(tree to) {
  return build_pointer_type(to);
}

// The index type holds the highest index, not the count: 4 elements give an upper bound of 3. The
// count must be at least 1.
tree ExprTest::array(tree elt, int count) {
  return build_array_type(elt, build_index_type(size_int(static_cast<uint32_t>(count - 1))));
}

tree ExprTest::record(std::initializer_list<field_spec> fields, bool is_union) {
  tree t = make_node(is_union ? union_type : record_type);
  tree chain = nullptr;
  tree last = nullptr;
  for (const field_spec &f : fields) {
    tree d = build_decl(field_decl, get_identifier(f.name), f.type);
    as_decl(d)->context = t;
    if (f.bits) {
      as_decl(d)->field_width = f.bits;
      as_decl(d)->built_in = 1; // a bit-field
      d->unsigned_flag = type_unsigned(f.type);
    }
    if (last)
      last->chain = d;
    else
      chain = d;
    last = d;
  }
  // The chain has to be complete here, since layout_type walks it to place the fields.
  as_type(t)->fields = chain;
  layout_type(t);
  return t;
}

// Returns null for an unknown name; ref uses the result unchecked, so its name must exist.
tree ExprTest::field(tree record_type, const char *name) {
  for (tree f = as_type(record_type)->fields; f; f = f->chain)
    if (std::strcmp(identifier_pointer(as_decl(f)->name), name) == 0)
      return f;
  return nullptr;
}

namespace {
bool is_aggregate(tree type) {
  tree_code c = type->code;
  return c == array_type || c == record_type || c == union_type || c == qual_union_type ||
         c == set_type;
}
} // namespace

// Pseudos are numbered in the order of these calls, which the expected listings rely on. A BLKmode
// variable cannot live in a register and gets a frame slot even without in_memory.
tree ExprTest::local(const char *name, tree type, bool in_memory) {
  tree d = build_decl(var_decl, get_identifier(name), type);
  as_decl(d)->context = current_function_decl;
  machine_mode mode = as_type(type)->mode;
  if (in_memory || mode == BLKmode) {
    as_decl(d)->rtl = assign_stack_local(mode, int_size_in_bytes(type), 0);
    // As a declaration's own memory is marked.
    set_mem_in_aggregate(as_decl(d)->rtl, is_aggregate(type));
  } else {
    as_decl(d)->rtl = gen_reg_rtx(mode);
  }
  return d;
}

tree ExprTest::global(const char *name, tree type) {
  tree d = build_decl(var_decl, get_identifier(name), type);
  d->static_flag = 1;
  d->public_flag = 1;
  as_decl(d)->rtl = gen_rtx(MEM, as_type(type)->mode,
                            gen_rtx(SYMBOL_REF, SImode, identifier_pointer(as_decl(d)->name)));
  set_mem_in_aggregate(as_decl(d)->rtl, is_aggregate(type));
  d->used = 1;
  return d;
}

// Consing from the last argument to the first leaves the list in source order: {int, pointer}
// becomes int, pointer, void.
tree ExprTest::function(const char *name, tree ret, std::initializer_list<tree> args,
                        bool varargs) {
  tree list = varargs ? nullptr : tree_cons(nullptr, void_type_node, nullptr);
  std::vector<tree> v(args);
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    list = tree_cons(nullptr, *it, list);
  tree fntype = build_function_type(ret, list);
  tree fn = build_decl(function_decl, get_identifier(name), fntype);
  fn->public_flag = 1;
  fn->used = 1;
  fn->addressable = 1;
  as_decl(fn)->external = 1;
  as_decl(fn)->rtl = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, name));
  return fn;
}

tree ExprTest::call_of(tree fn, std::initializer_list<tree> args) {
  tree list = nullptr;
  std::vector<tree> v(args);
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    list = tree_cons(nullptr, *it, list);
  tree fnaddr = build1(addr_expr, ptr(fn->type), fn);
  fnaddr->constant = 1;
  tree c = build(call_expr, fn->type->type, fnaddr, list, nullptr);
  // Without this flag a call whose value is ignored could be dropped instead of expanded.
  c->side_effects = 1;
  return c;
}

tree ExprTest::bin(tree_code code, tree type, tree a, tree b) {
  return build(code, type, a, b);
}

tree ExprTest::un(tree_code code, tree type, tree a) {
  return build1(code, type, a);
}

tree ExprTest::inc(tree_code code, tree lvalue, int amount) {
  tree t = build(code, lvalue->type, lvalue, cst(amount, lvalue->type));
  t->side_effects = 1;
  return t;
}

// No conversion is added, so the caller wraps rhs in one when the types differ.
tree ExprTest::assign(tree lhs, tree rhs) {
  tree t = build(modify_expr, lhs->type, lhs, rhs);
  t->side_effects = 1;
  return t;
}

tree ExprTest::ref(tree object, const char *field_name) {
  tree f = field(object->type, field_name);
  return build(component_ref, f->type, object, f);
}

tree ExprTest::deref(tree pointer) {
  return build1(indirect_ref, pointer->type->type, pointer);
}

tree ExprTest::addr(tree object) {
  return build1(addr_expr, ptr(object->type), object);
}

tree ExprTest::elt(tree array_object, tree index) {
  return build(array_ref, array_object->type->type, array_object, index);
}

// Splits the value into two words: -3 becomes low 0xfffffffd and high -1.
tree ExprTest::ll(int64_t value) {
  tree t = build_int_2(static_cast<uint32_t>(value), static_cast<int32_t>(value >> 32));
  t->type = llong_type;
  return t;
}

tree ExprTest::str(const char *text) {
  // The terminating null counts, so "ab" has length 3 and type char[3].
  int len = static_cast<int>(std::strlen(text)) + 1;
  tree s = build_string(len, text);
  s->type = array(char_type, len);
  return s;
}

void ExprTest::run_cases(const std::vector<chain_case> &cases) {
  // Setting the variable to any value, even 0, turns printing on.
  bool print = std::getenv("EXPR_EXPAND_PRINT") != nullptr;
  for (const chain_case &c : cases) {
    // A fresh function: chain, registers, frame and temporary slots.
    reset_function_state();
    init_emit();
    frame_offset = 0;
    pending_stack_adjust = 0;
    inhibit_defer_pop = 0;
    c.run();
    std::string got = listing();
    if (print) {
      std::printf("== %s\n", c.name);
      // Prints the lines as quoted C strings that can be pasted into a table; the loop counts on
      // each line ending in a newline.
      size_t start = 0;
      while (start < got.size()) {
        size_t end = got.find('\n', start);
        std::printf("\"%s\\n\"\n", got.substr(start, end - start).c_str());
        start = end + 1;
      }
      continue;
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// Leaves the queue alone, so a post-increment's add stays pending until the caller runs
// emit_queue.
rtx ExprTest::value(tree exp, rtx target) {
  return expand_expr(exp, target, VOIDmode, modifier_normal);
}

void ExprTest::stmt(tree exp) {
  // A const0_rtx target tells the expander that the value is not wanted.
  expand_expr(exp, const0_rtx, VOIDmode, modifier_normal);
  emit_queue();
}

} // namespace expr_test
