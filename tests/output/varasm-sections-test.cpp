// Section switches, symbol names and internal labels.

#include "output-fixture.h"

#include "base/flags.h"
#include "base/services.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using SectionTest = OutputTest;

TEST_F(SectionTest, ASectionLineIsWrittenOnlyWhenTheSectionChanges) {
  data_section();
  // A repeated request writes nothing. The same holds for const_section below, which shares
  // .rodata with readonly_data_section.
  data_section();
  readonly_data_section();
  const_section();
  text_section();
  ctors_section();
  dtors_section();
  dtors_section();
  text_section();
  EXPECT_EQ(text(), "\t.data\n.section\t.rodata\n\t.text\n.section\t.ctors,\"aw\"\n"
                    ".section\t.dtors,\"aw\"\n\t.text\n");
  EXPECT_TRUE(in_text_section());
}

TEST_F(SectionTest, NamedSectionsCarryTheFlagsOfTheirDeclaration) {
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  tree ro = variable("ro", int_type);
  ro->readonly = 1;
  tree rw = variable("rw", int_type);
  // The flags come from the kind of declaration: "ax" for a function, "a" for read-only data and
  // "aw" for writable data.
  named_section(f, ".t1");
  named_section(f, ".t1");
  named_section(ro, ".r1");
  named_section(rw, ".w1");
  // Without a declaration, the name of the current section is enough to stay in it. A change of
  // section with no declaration is treated as writable data, so .t1 is now written with "aw".
  named_section(nullptr, ".w1");
  named_section(nullptr, ".t1");
  EXPECT_EQ(text(), ".section\t.t1,\"ax\",@progbits\n"
                    ".section\t.r1,\"a\",@progbits\n"
                    ".section\t.w1,\"aw\",@progbits\n"
                    ".section\t.t1,\"aw\",@progbits\n");
  EXPECT_FALSE(in_text_section());
}

TEST_F(SectionTest, AFunctionGoesToItsSectionAttributeOrTheText) {
  tree f = build_decl(function_decl, get_identifier("f"), int_type);
  function_section(f);
  // The length 6 counts the closing zero of ".init". With no declaration, as in the last call, the
  // plain text section is used.
  as_decl(f)->section_name = string_of(".init", 6);
  function_section(f);
  function_section(nullptr);
  EXPECT_EQ(text(), "\t.text\n.section\t.init,\"ax\",@progbits\n\t.text\n");
}

TEST_F(SectionTest, NamesAreWrittenWithoutTheStarAndMarkedReferenced) {
  // A leading star marks a name to be written as it stands and is dropped from the output. Writing
  // a name also sets the flag on its identifier, looked up without the star; "y" is never written
  // and stays unmarked.
  assemble_name(asm_out_file, "*.LC3");
  std::fputc(' ', asm_out_file);
  assemble_name(asm_out_file, "x.4");
  EXPECT_EQ(text(), ".LC3 x.4");
  EXPECT_TRUE(get_identifier(".LC3")->static_flag);
  EXPECT_TRUE(get_identifier("x.4")->static_flag);
  EXPECT_FALSE(get_identifier("y")->static_flag);
}

TEST_F(SectionTest, InternalLabelsAreDefinedAndReferencedWithAPeriod) {
  char buf[internal_label_buffer_size];
  // The buffer form keeps the star, as it is meant to become a symbol name; the direct definition
  // below goes to the file without it.
  asm_generate_internal_label(buf, "LC", 12);
  EXPECT_STREQ(buf, "*.LC12");
  asm_output_internal_label(asm_out_file, "Lfe", 1);
  EXPECT_EQ(text(), ".Lfe1:\n");
}

TEST_F(SectionTest, ExternalsAreOfferedOnceAndLibcallsMadeGlobalOnce) {
  tree e = variable("e", int_type);
  as_decl(e)->external = 1;
  rtx sym = mem_address(as_decl(e)->rtl);
  // The mark is kept on the symbol itself and is set for external declarations, not for the local
  // variable below.
  assemble_external(e);
  EXPECT_TRUE(symbol_external_written(sym));
  tree local = variable("l", int_type);
  assemble_external(local);
  EXPECT_FALSE(symbol_external_written(mem_address(as_decl(local)->rtl)));

  rtx fun = gen_rtx(SYMBOL_REF, SImode, "__divdi3");
  assemble_external_libcall(fun);
  // The second call finds the symbol already marked, so a single .globl line results.
  assemble_external_libcall(fun);
  EXPECT_EQ(text(), "\t.globl\t__divdi3\n");
}

} // namespace
} // namespace output_test
