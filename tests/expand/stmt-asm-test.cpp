// asm statements: the patterns built for each shape of operands and
// clobbers, the temporaries chosen for outputs, and the operand errors.
#include "stmt-test-support.h"

#include <cstring>
#include <utility>

#include "expand/stmt.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

// Checks what the asm expanders and decode_reg_name produce, by comparing the text of the emitted
// chain and of the diagnostics. The small builders turn C++ literals into the tree lists the
// expander takes: str makes a string node whose length counts the closing NUL, and operands and
// clobbers chain such nodes in the order written. Within a test the message text only grows, while
// init_emit empties the insn chain. So a test that expands several statements resets the chain
// between them and looks for a message past a length it noted beforehand.
tree str(const char *s) {
  return build_string(static_cast<int>(std::strlen(s)) + 1, s);
}

struct AsmTest : StmtTest {
  // A list of (constraint, operand) pairs.
  tree operands(std::initializer_list<std::pair<const char *, tree>> ops) {
    tree list = nullptr;
    // tree_cons puts its new node at the front, so walking the pairs backwards leaves the list in
    // source order. A null constraint gives a node without a purpose, which is how a register name
    // is passed as an input.
    for (auto it = std::rbegin(ops); it != std::rend(ops); ++it)
      list = tree_cons(it->first ? str(it->first) : nullptr, it->second, list);
    return list;
  }
  tree clobbers(std::initializer_list<const char *> names) {
    tree list = nullptr;
    // The name goes in the value and the purpose stays null, unlike an operand, whose purpose
    // holds the constraint.
    for (auto it = std::rbegin(names); it != std::rend(names); ++it)
      list = tree_cons(nullptr, str(*it), list);
    return list;
  }
  void expand(tree outputs, tree inputs, tree clobber_list, int vol = 0) {
    expand_asm_operands(str("insn %0"), outputs, inputs, clobber_list, vol, "t.c", 7);
  }
  std::string said() { return messages(); }
};

TEST_F(AsmTest, PlainTextBecomesAnAsmInput) {
  expand_asm(str("nop"));
  // The address of a string constant is accepted too, and the string beneath it is what reaches
  // the asm_input.
  expand_asm(build1(addr_expr, nullptr, str("sync")));
  EXPECT_EQ(listing(), "(asm_input \"nop\")\n(asm_input \"sync\")\n");
}

TEST_F(AsmTest, PatternShapes) {
  // Both declarations are made once, before the loop, so x stays in r72 and y in r73 for each row
  // although init_emit runs again.
  tree x = var("x", int_type);
  tree y = var("y", int_type);
  struct {
    const char *what;
    tree outputs;
    tree inputs;
    tree clobbers;
    // A single output alone gives a bare set and no output gives a bare asm_operands, while a
    // second output or a memory or register clobber needs a parallel. With two outputs each set
    // has its own asm_operands, numbered 0 and 1. The cc clobber adds no element.
    const char *expected;
  } rows[] = {
      {"no operands, no clobbers", nullptr, nullptr, nullptr,
       "(asm_operands \"insn %0\" \"\" 0 \"t.c\" 7)\n"},
      {"one output", operands({{"=r", x}}), operands({{"r", y}}), nullptr,
       "(set r72 (asm_operands \"insn %0\" \"=r\" 0 r73 (asm_input \"r\") \"t.c\" 7))\n"},
      {"memory and cc clobbers", nullptr, nullptr, clobbers({"memory", "cc"}),
       "(parallel (asm_operands \"insn %0\" \"\" 0 \"t.c\" 7) (clobber (mem (scratch))))\n"},
      {"two outputs and a register clobber", operands({{"=r", x}, {"=r", y}}), nullptr,
       clobbers({"$4", "%t9"}),
       "(parallel (set r72 (asm_operands \"insn %0\" \"=r\" 0 \"t.c\" 7)) (set r73 (asm_operands "
       "\"insn %0\" \"=r\" 1 \"t.c\" 7)) (clobber r4) (clobber r25))\n"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    expand(row.outputs, row.inputs, row.clobbers);
    EXPECT_EQ(listing(), row.expected);
  }
  // Messages accumulate over the rows, so one check after the loop catches a stray diagnostic from
  // any of them.
  EXPECT_EQ(said(), "");
}

TEST_F(AsmTest, VolatileFlagAndClobberModes) {
  expand(nullptr, nullptr, clobbers({"$2"}), 1);
  rtx body = insn_pattern(get_last_insn());
  // Element 0 of the parallel is the asm_operands, which carries the volatile flag; the clobbers
  // come after it.
  EXPECT_TRUE(asm_volatile(xvecexp(body, 0, 0)));
  EXPECT_EQ(dump_line(xvecexp(body, 0, 1)).find("(clobber (reg:QI 2 "), 0u);
}

TEST_F(AsmTest, PromotedOutputGoesThroughATemporary) {
  // A char variable living in a full-word register: the output is a new
  // QImode pseudo, and the list now names it.
  tree c = var("c", char_type, gen_reg_rtx(SImode));
  tree outputs = operands({{"=r", c}});
  expand(outputs, nullptr, nullptr);
  rtx set = insn_pattern(get_last_insn());
  EXPECT_EQ(get_mode(set_dest(set)), QImode);
  EXPECT_NE(set_dest(set), as_decl(c)->rtl);
  // The caller's own list is changed: its value is now a node for the temporary, so the list must
  // be read after the call to learn where the result was left.
  EXPECT_NE(tree_value(outputs), c);
  EXPECT_EQ(tree_value(outputs)->type, char_type);
}

TEST_F(AsmTest, MemoryOperands) {
  tree x = var("x", int_type);
  // A memory-only output that is a register: reported, still emitted.
  expand(operands({{"=m", x}}), nullptr, nullptr);
  EXPECT_NE(said().find("output number 0 not directly addressable"), std::string::npos);
  EXPECT_NE(listing().find("(set r72 (asm_operands"), std::string::npos);
  // Asking for memory marks the variable addressable, even though it sits in r72 here.
  EXPECT_TRUE(x->addressable);

  // A digit on an output says nothing of registers: the same report.
  init_emit();
  tree y = var("y", int_type);
  std::string before = said();
  expand(operands({{"=0", y}}), nullptr, nullptr);
  EXPECT_NE(said().substr(before.size()).find("output number 0 not directly addressable"),
            std::string::npos);

  // A memory-only input held in a register is stored into a stack slot.
  init_emit();
  // init_emit restarts the numbering of pseudo registers, so z gets r72 just as x did. The store
  // into the slot addressed by r69 has to come ahead of the asm that reads the slot.
  tree z = var("z", int_type);
  expand(nullptr, operands({{"m", z}}), nullptr);
  EXPECT_EQ(listing(), "(set (mem r69) r72)\n"
                       "(asm_operands \"insn %0\" \"\" 0 (mem r69) (asm_input \"m\") "
                       "\"t.c\" 7)\n");
  // On an input a digit allows a register.
  init_emit();
  expand(nullptr, operands({{"0", z}}), nullptr);
  EXPECT_EQ(listing(), "(asm_operands \"insn %0\" \"\" 0 r72 (asm_input \"0\") \"t.c\" 7)\n");
}

// These errors stop the expansion with nothing emitted, in contrast to the output that is not
// addressable, which is reported and still expanded.
TEST_F(AsmTest, OperandErrors) {
  tree x = var("x", int_type);
  struct {
    const char *what;
    tree outputs;
    tree inputs;
    const char *message;
  } rows[] = {
      {"plus in an output", operands({{"+r", x}}), nullptr,
       "output operand constraint contains `+'"},
      {"no equals sign", operands({{"r", x}}), nullptr, "output operand constraint lacks `='"},
      {"equals in an input", nullptr, operands({{"=r", x}}),
       "input operand constraint contains `='"},
      {"plus in an input", nullptr, operands({{"r+", x}}), "input operand constraint contains `+'"},
      {"register name as input", nullptr, operands({{nullptr, str("$5")}}),
       "hard register `$5' listed as input operand to `asm'"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    std::string before = said();
    expand(row.outputs, row.inputs, nullptr);
    EXPECT_NE(said().substr(before.size()).find(row.message), std::string::npos)
        << said().substr(before.size());
    EXPECT_EQ(listing(), "");
  }
}

TEST_F(AsmTest, OperandLimitAndUnknownClobber) {
  std::vector<tree> vars;
  for (int i = 0; i < 11; i++)
    vars.push_back(var("v", int_type));
  auto inputs = [&](int n) {
    tree list = nullptr;
    for (int i = 0; i < n; i++)
      list = tree_cons(str("r"), vars[i], list);
    return list;
  };
  // One output and nine inputs make ten operands, which is the limit. With ten inputs the total is
  // eleven, and the whole statement is dropped.
  expand(operands({{"=r", vars[10]}}), inputs(9), nullptr);
  EXPECT_EQ(said(), "");
  EXPECT_NE(listing(), "");
  init_emit();
  expand(operands({{"=r", vars[10]}}), inputs(10), nullptr);
  EXPECT_NE(said().find("more than 10 operands in `asm'"), std::string::npos);
  EXPECT_EQ(listing(), "");

  init_emit();
  std::string before = said();
  // A bad clobber name is reported and left out while the others are still handled: $3 becomes r3,
  // and %cc adds no element.
  expand(nullptr, nullptr, clobbers({"bogus", "$3", "%cc"}));
  EXPECT_NE(said().substr(before.size()).find("unknown register name `bogus' in `asm'"),
            std::string::npos);
  EXPECT_EQ(listing(), "(parallel (asm_operands \"insn %0\" \"\" 0 \"t.c\" 7) (clobber r3))\n");
}

TEST_F(AsmTest, ErroneousOperandStopsSilently) {
  tree bad = var("bad", int_type);
  // Such an operand makes the expansion give up with neither a message nor an insn, whether it is
  // an output or an input.
  bad->type = error_mark_node;
  expand(operands({{"=r", bad}}), nullptr, nullptr);
  expand(nullptr, operands({{"r", bad}}), nullptr);
  EXPECT_EQ(listing(), "");
  EXPECT_EQ(said(), "");
}

// ---- Register names ----------------------------------------------------------

TEST(DecodeRegName, NamesNumbersAndSpecialAnswers) {
  // A leading % or # is skipped, so %$4 and $4 both give 4. A name made of digits alone is a
  // register number: 67 is accepted, 68 is out of range, and a number too long for an int must
  // give -2 rather than wrap round to a real register. The answer -4 keeps memory apart from an
  // unknown name.
  struct {
    const char *name;
    int expected;
  } rows[] = {
      {"$4", 4},      {"%$4", 4},    {"#$31", 31}, {"$sp", 29},         {"$f12", 44}, {"hi", 64},
      {"lo", 65},     {"t9", 25},    {"ra", 31},   {"gp", 28},          {"a0", 4},    {"s8", -2},
      {"17", 17},     {"67", 67},    {"68", -2},   {"99999999999", -2}, {"", -2},     {"%", -2},
      {"memory", -4}, {"bogus", -2}, {"1x", -2},
  };
  for (const auto &row : rows)
    EXPECT_EQ(decode_reg_name(row.name), row.expected) << row.name;
  // A null name has an answer of its own, distinct from the -2 of an unknown name.
  EXPECT_EQ(decode_reg_name(nullptr), -1);
}

} // namespace
} // namespace stmt_test
