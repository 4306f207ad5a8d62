// Expressions as the C type checker builds them (tests/c's front-end world),
// expanded, and their chains in the RTL dump notation: the front end's own
// forms of subscripts, compound assignments, increments, calls, conditions
// and structure copies.
#include <map>
#include <string>

#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "stmt-test-support.h"
#include "target/mips-regs.h"
#include "tree/tree.h"
#include "typeck-fixture.h"

namespace expr_test {
namespace {

class CExpandTest : public typeck_test::TypeckTest {
protected:
  void SetUp() override {
    TypeckTest::SetUp();
    init_emit_once(0);
    init_reg_sets();
    mips_init_register_tables();
    init_optabs();
    init_expr_once();
    init_expmed();
    reset_function_state();
    init_emit();
    init_stmt_for_function();
    cse_not_expected = 1;
    frame_offset = 0;
    current_function_decl = fndecl("fn", function_of(integer_type_node, {}));
  }

  // A variable of the function: a pseudo register, or a frame slot for an
  // aggregate.
  tree local(const char *name, tree type) {
    tree d = var(name, type);
    as_decl(d)->context = current_function_decl;
    machine_mode mode = as_type(type)->mode;
    as_decl(d)->rtl =
        mode == BLKmode ? assign_stack_local(mode, int_size_in_bytes(type), 0) : gen_reg_rtx(mode);
    return d;
  }
  tree function(const char *name, tree type) {
    tree d = fndecl(name, type);
    as_decl(d)->rtl = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, name));
    return d;
  }
  // The chain, one insn a line in the RTL dump notation, labels numbered
  // from 1 in their order of appearance.
  static std::string chain() {
    std::map<int, int> numbers;
    auto number = [&](int n) {
      auto it = numbers.find(n);
      if (it == numbers.end())
        it = numbers.emplace(n, static_cast<int>(numbers.size()) + 1).first;
      return it->second;
    };
    std::string out;
    for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
      if (insn->code == NOTE)
        continue;
      if (insn->code == CODE_LABEL) {
        out += "label " + std::to_string(number(insn_uid(insn))) + "\n";
        continue;
      }
      if (insn->code == BARRIER) {
        out += "barrier\n";
        continue;
      }
      std::string line = stmt_test::dump_line(insn_pattern(insn));
      static const std::string key = "(label_ref ";
      for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
        size_t end = line.find(')', at);
        int n = std::stoi(line.substr(at + key.size(), end - at - key.size()));
        line.replace(at + key.size(), end - at - key.size(), std::to_string(number(n)));
      }
      out += line + "\n";
    }
    return out;
  }
  static void statement(tree exp) { expand_expr_stmt(exp); }
};

TEST_F(CExpandTest, SubscriptThroughAPointer) {
  // p[i] = 7, with int *p: the front end's *(i * 4 + p) (the product a
  // shift), a reference through a sum and so marked as inside an aggregate.
  tree p = local("p", ptr(integer_type_node)); // 72
  tree i = local("i", integer_type_node);      // 73
  statement(build_modify_expr(build_array_ref(p, i), nop_expr, cst(integer_type_node, 7)));
  EXPECT_EQ(chain(), "(set (reg:SI 74) (reg:SI 73))\n"
                     "(set (reg:SI 75) (ashift:SI (reg:SI 74) (const_int 2)))\n"
                     "(set (reg:SI 76) (plus:SI (reg:SI 75) (reg:SI 72)))\n"
                     "(set (reg:SI 77) (const_int 7))\n"
                     "(set (mem/s:SI (reg:SI 76)) (reg:SI 77))\n");
}

TEST_F(CExpandTest, CompoundAssignmentAndIncrements) {
  tree a = local("a", integer_type_node); // 72
  tree b = local("b", integer_type_node); // 73
  statement(build_modify_expr(a, plus_expr, cst(integer_type_node, 5)));
  statement(build_modify_expr(a, nop_expr, build_unary_op(postincrement_expr, b, 0)));
  statement(build_unary_op(predecrement_expr, a, 0));
  EXPECT_EQ(chain(), "(set (reg:SI 72) (plus:SI (reg:SI 72) (const_int 5)))\n"
                     "(set (reg:SI 72) (reg:SI 73))\n"
                     "(set (reg:SI 73) (plus:SI (reg:SI 73) (const_int 1)))\n"
                     "(set (reg:SI 72) (plus:SI (reg:SI 72) (const_int -1)))\n");
}

TEST_F(CExpandTest, CallsAndTheirValues) {
  tree f = function("f", function_of(integer_type_node, {integer_type_node, integer_type_node}));
  tree a = local("a", integer_type_node); // 72
  tree args = tree_cons(nullptr, a, tree_cons(nullptr, cst(integer_type_node, 2), nullptr));
  statement(build_modify_expr(a, nop_expr, build_function_call(f, args)));
  EXPECT_EQ(chain(),
            "(set (reg:SI 4 a0) (reg:SI 72))\n"
            "(set (reg:SI 5 a1) (const_int 2))\n"
            "(parallel[(set (reg:SI 2 v0) (call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 16))) "
            "(clobber (reg:SI 31 ra))])\n"
            "(set (reg:SI 72) (reg:SI 2 v0))\n");
}

TEST_F(CExpandTest, ConditionsAndStructureCopies) {
  tree a = local("a", integer_type_node); // 72
  tree b = local("b", integer_type_node); // 73
  tree c = local("c", integer_type_node); // 74
  statement(build_modify_expr(
      a, nop_expr, build_conditional_expr(parser_build_binary_op(truth_andif_expr, b, c), b, c)));
  std::string text = chain();
  // Both tests of the && jump to the else arm; each arm stores straight
  // into a, which the condition does not read.
  EXPECT_EQ(text, "(set (pc) (if_then_else (eq:SI (reg:SI 73) (const_int 0)) (label_ref 1) (pc)))\n"
                  "(set (pc) (if_then_else (eq:SI (reg:SI 74) (const_int 0)) (label_ref 1) (pc)))\n"
                  "(set (reg:SI 72) (reg:SI 73))\n"
                  "(set (pc) (label_ref 2))\n"
                  "barrier\n"
                  "label 1\n"
                  "(set (reg:SI 72) (reg:SI 74))\n"
                  "label 2\n")
      << text;

  init_emit();
  tree st = make_struct(record_type, "s", {{"x", integer_type_node}, {"y", double_type_node}});
  tree s1 = local("s1", st);
  tree s2 = local("s2", st);
  statement(build_modify_expr(s1, nop_expr, s2));
  text = chain();
  EXPECT_NE(text.find("(use (const_int 16)) (use (const_int 8))"), std::string::npos) << text;
}

} // namespace
} // namespace expr_test
