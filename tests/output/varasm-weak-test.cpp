// Weak symbols, aliases and the constructor and destructor lists.

#include "output-fixture.h"

#include "base/services.h"
#include "output/varasm.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using WeakTest = OutputTest;

TEST_F(WeakTest, PragmasAreWrittenAtTheEndNewestFirst) {
  char f[] = "f", g[] = "g", h[] = "h";
  handle_pragma_weak(4, f, nullptr);
  handle_pragma_weak(6, g, h);
  handle_pragma_weak(0, nullptr, nullptr);
  handle_pragma_weak(1, nullptr, nullptr);
  EXPECT_EQ(text(), "");
  handle_pragma_weak(5, g, nullptr);
  EXPECT_EQ(errorcount, 0) << "a malformed pragma is a warning";
  weak_finish();
  std::string s = text();
  EXPECT_EQ(s, "\t.weak\tg\n\t.set\tg,h\n\t.weak\tf\n");
  // The text is assembled with h defined, as g is set to it.
  EXPECT_EQ(assemble(s + "h:\n"), "");
}

TEST_F(WeakTest, WeakDeclarationsMustBePublicAndComeFirst) {
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  declare_weak(f);
  EXPECT_EQ(errorcount, 1);
  f->public_flag = 1;
  // A declaration that has already been written cannot become weak any more, so this second
  // attempt counts another error and leaves the mark unset.
  f->asm_written = 1;
  declare_weak(f);
  EXPECT_EQ(errorcount, 2);
  EXPECT_FALSE(as_decl(f)->weak);
  f->asm_written = 0;
  declare_weak(f);
  EXPECT_TRUE(as_decl(f)->weak);

  tree v = variable("v", int_type, true, int_cst(int_type, 1));
  declare_weak(v);
  assemble_variable(v, 1, 0, 0);
  // The .weak line takes the place of .globl at the start of the definition.
  EXPECT_EQ(text().substr(0, 9), "\t.weak\tv\n");
}

TEST_F(WeakTest, AnAliasIsSetAndNeverDefined) {
  tree a = build_decl(var_decl, get_identifier("a"), int_type);
  as_decl(a)->assembler_name = get_identifier("a");
  a->public_flag = 1;
  assemble_alias(a, get_identifier("b"));
  EXPECT_TRUE(a->asm_written);
  // Even with an initialiser, the alias must not get storage: assemble_alias has marked it as
  // written, so assemble_variable adds nothing. A label for a would conflict with the .set line.
  as_decl(a)->initial = int_cst(int_type, 1);
  assemble_variable(a, 1, 0, 0);
  std::string s = text();
  EXPECT_EQ(s, "\t.globl\ta\n\t.set\ta,b\n");
  EXPECT_EQ(assemble(s + "b:\n"), "");
}

TEST_F(WeakTest, ConstructorEntriesArePointerSized) {
  assemble_constructor("f");
  assemble_destructor("g");
  std::string s = text();
  EXPECT_EQ(s, ".section\t.ctors,\"aw\"\n\t.long\t f\n.section\t.dtors,\"aw\"\n\t.long\t g\n");
  EXPECT_EQ(assemble(s), "");
  // With 64-bit longs, an entry takes eight bytes and needs .dword. The section line appears again
  // because the destructor entry had left .dtors current.
  target_flags |= mask_long64;
  assemble_constructor("h");
  EXPECT_EQ(text(), ".section\t.ctors,\"aw\"\n\t.dword\t h\n");
}

} // namespace
} // namespace output_test
