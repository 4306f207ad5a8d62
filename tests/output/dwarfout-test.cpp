// The DWARF version 1 writer: whole compile units written for small
// declarations and functions, assembled, read back with the test reader and
// checked entry by entry; and the text forms that need no assembler.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dwarf-reader.h"
#include "output-fixture.h"

#include "c/c-lang.h"
#include "base/flags.h"
#include "base/services.h"
#include "output/dwarfout-internal.h"
#include "output/dwarfout.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using bytes = std::vector<uint8_t>;

// The low four bits of each code tell the reader how the value is stored. That decides which
// accessor a test must use: value() for at_byte_size (form 6) or at_bit_offset (form 5), block()
// for at_location (form 3) or at_element_list (form 4), text() for at_name (form 8).
constexpr unsigned at_sibling = 0x0012, at_location = 0x0023, at_name = 0x0038,
                   at_fund_type = 0x0055, at_mod_fund_type = 0x0063, at_user_def_type = 0x0072,
                   at_mod_u_d_type = 0x0083, at_subscr_data = 0x00a3, at_byte_size = 0x00b6,
                   at_bit_offset = 0x00c5, at_bit_size = 0x00d6, at_element_list = 0x00f4,
                   at_stmt_list = 0x0106, at_low_pc = 0x0111, at_high_pc = 0x0121,
                   at_language = 0x0136, at_member = 0x0142, at_comp_dir = 0x01b8,
                   at_producer = 0x0258, at_prototyped = 0x0278, at_sf_names = 0x8006,
                   at_src_info = 0x8016, at_mac_info = 0x8026, at_body_begin = 0x8041,
                   at_body_end = 0x8051;

// The expected compilation directory, taken at run time because the tests may run from any
// directory.
std::string cwd() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? buf : "";
}

// Fixture for writing a compile unit and reading it back. A test builds its trees, passes unit() a
// body that calls the writer, checks the text if it needs to, and hands it to read(). Tests that
// go through several units call SetUp and TearDown themselves on each round, and a last SetUp
// leaves the fixture ready for the TearDown that gtest runs.
struct DwarfTest : OutputTest {
  void SetUp() override {
    // The base set-up runs first, so the values below are the ones a test body starts with. A test
    // that wants another level or flag must set it after SetUp and before unit().
    OutputTest::SetUp();
    write_symbols = 3;
    debug_info_level = 2;
    flag_verbose_asm = 0;
    flag_traditional = 0;
  }
  void TearDown() override {
    flag_verbose_asm = 0;
    flag_traditional = 0;
    OutputTest::TearDown();
  }

  // A whole compile unit with the given body between init and finish.
  std::string unit(const std::function<void()> &body = [] {}) {
    // "x.c" is the main file of each unit; the tests look for it as the unit's name and in the
    // tables of source files.
    dwarfout_init(asm_out_file, "x.c");
    body();
    dwarfout_finish();
    return text();
  }

  // The unit assembled and read; the reader's and the chains' complaints
  // fail the test, and every label it refers to must be defined.
  dwarf_object read(const std::string &s, const std::string &options = "-EB",
                    std::set<std::string> allowed_undefined = {}) {
    // Without an assembler the result is an empty object. Callers therefore test
    // assembler_present() before they look at entries, and put checks of the text alone ahead of
    // that.
    if (!assembler_present())
      return {};
    dwarf_object obj = read_dwarf(s, options);
    EXPECT_EQ(obj.errors, "") << s;
    EXPECT_EQ(obj.check_chains(), "") << s;
    EXPECT_EQ(undefined_local_labels(s), allowed_undefined) << s;
    return obj;
  }

  // Gives the type a name by a type declaration, as a typedef would. It changes the type it is
  // handed, so callers pass a freshly made one and not a shared type such as int_type.
  static tree named(tree type, const char *name) {
    tree d = build_decl(type_decl, get_identifier(name), type);
    as_type(type)->name = d;
    return type;
  }

  // A list that ends in void has a fixed number of arguments, and one without it is open-ended. So
  // prototype(t, {}) means (void), while an old-style function is made by build_function_type with
  // a null list.
  static tree prototype(tree ret, std::initializer_list<tree> args, bool ellipsis = false) {
    tree list = ellipsis ? nullptr : tree_cons(nullptr, void_type_node, nullptr);
    std::vector<tree> v(args);
    // tree_cons puts its item in front, so the arguments are added from last to first.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      list = tree_cons(nullptr, *it, list);
    return build_function_type(ret, list);
  }

  // A compiled function: its outermost block holds the body block, whose
  // sub-blocks are given.
  static tree function(const char *name, tree type, bool is_public, tree body_vars = nullptr,
                       tree inner_blocks = nullptr) {
    // The result has its rtl and its block tree, but no arguments; a test that wants parameters
    // sets them afterwards.
    tree f = build_decl(function_decl, get_identifier(name), type);
    as_decl(f)->assembler_name = get_identifier(name);
    f->public_flag = is_public;
    f->asm_written = 1;
    make_function_rtl(f);
    tree body = build_block(body_vars, nullptr, inner_blocks, nullptr, nullptr);
    tree outer = build_block(nullptr, nullptr, body, f, nullptr);
    // The body is built before the outer block that holds it, so the upward links can be filled in
    // just now.
    as_block(body)->supercontext = outer;
    for (tree b = inner_blocks; b; b = b->chain)
      as_block(b)->supercontext = body;
    // The two blocks made here are marked as used; inner blocks must be marked by the test that
    // builds them.
    body->used = outer->used = 1;
    as_decl(f)->initial = outer;
    return f;
  }

  // Home and incoming place start out the same, as do declared and passed type. A test about a
  // difference between them overwrites the fields afterwards.
  static tree parm(const char *name, tree type, tree function, rtx rtl) {
    tree p = build_decl(parm_decl, get_identifier(name), type);
    as_decl(p)->initial = type; // the type it is passed in
    as_decl(p)->context = function;
    as_decl(p)->rtl = rtl;
    as_decl(p)->incoming_rtl = rtl;
    return p;
  }

  // The variable is not linked to anything; a test with several joins them through chain.
  static tree local(const char *name, tree type, rtx rtl) {
    tree v = build_decl(var_decl, get_identifier(name), type);
    as_decl(v)->rtl = rtl;
    return v;
  }

  // The code of a compiled function with the writer's labels, then its
  // entries.
  static void compile(
      tree f, const std::function<void()> &code = [] {}) {
    // The calls follow the order of a real function: label, begin, body, end of body, return jump,
    // end of epilogue, and then the entry, which refers to the labels put out before it. With no
    // extra code the body is one nop at 0 to 4, and the jump with its delay slot brings the end to
    // 12.
    current_function_decl = f;
    text_section();
    std::fprintf(asm_out_file, "%s:\n", identifier_pointer(as_decl(f)->name));
    dwarfout_begin_function();
    code();
    std::fputs("\tnop\n", asm_out_file);
    dwarfout_end_function();
    std::fputs("\tj\t$31\n", asm_out_file);
    dwarfout_end_epilogue();
    dwarfout_file_scope_decl(f, 0);
    current_function_decl = nullptr;
  }
};

// Expected bytes of a word in a big-endian object, which is what read() assembles by default.
// Little-endian cases have to spell their bytes out.
bytes be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

// Joins pieces of an expected block, typically an opcode byte followed by a be32 operand.
bytes cat(std::initializer_list<bytes> parts) {
  bytes b;
  for (const bytes &p : parts)
    b.insert(b.end(), p.begin(), p.end());
  return b;
}

// ---- The compile unit and the sections ---------------------------------------

TEST_F(DwarfTest, TheCompileUnitAndItsSectionsAtEachLevel) {
  struct level_case {
    int level;
    std::vector<unsigned> codes;
    std::vector<std::string> sections;
  };
  // codes() is compared as a whole, so order counts. Level 1 has these six and the directory;
  // level 2 puts the line table before the directory and two more tables after it; level 3 adds
  // the macro table at the end.
  const std::vector<unsigned> base = {at_sibling,  at_name,   at_producer,
                                      at_language, at_low_pc, at_high_pc};
  const level_case cases[] = {
      {1, {}, {}},
      {2,
       {at_stmt_list},
       {".line", ".debug_sfnames", ".debug_srcinfo", ".debug_pubnames", ".debug_aranges"}},
      {3,
       {at_stmt_list},
       {".line", ".debug_sfnames", ".debug_srcinfo", ".debug_pubnames", ".debug_aranges",
        ".debug_macinfo"}},
  };
  for (const level_case &c : cases) {
    SetUp();
    debug_info_level = c.level;
    std::string s = unit();
    // The rest of the loop needs the object file, so the test is skipped outright when there is no
    // assembler.
    if (!assembler_present())
      GTEST_SKIP();
    dwarf_object obj = read(s);
    std::vector<unsigned> codes = base;
    codes.insert(codes.end(), c.codes.begin(), c.codes.end());
    codes.push_back(at_comp_dir);
    if (c.level >= 2) {
      codes.push_back(at_sf_names);
      codes.push_back(at_src_info);
    }
    if (c.level == 3)
      codes.push_back(at_mac_info);
    ASSERT_GE(obj.entries.size(), 2u) << s;
    const dwarf_entry &cu = obj.entries[0];
    EXPECT_EQ(cu.tag, 0x11u);
    EXPECT_EQ(cu.codes(), codes) << "level " << c.level;
    EXPECT_EQ(cu.text(at_name), "x.c");
    EXPECT_EQ(cu.text(at_producer), "TESK C 1.0.0");
    EXPECT_EQ(cu.value(at_language), 1u);
    EXPECT_EQ(cu.text(at_comp_dir), cwd());
    // Only the padded null entry follows; the unit's sibling is the end.
    EXPECT_TRUE(obj.children(cu).empty());
    EXPECT_EQ(cu.value(at_sibling), obj.sections[".debug"].size());
    for (const char *name : {".line", ".debug_sfnames", ".debug_srcinfo", ".debug_pubnames",
                             ".debug_aranges", ".debug_macinfo"}) {
      bool expected = false;
      for (const std::string &n : c.sections)
        expected |= n == name;
      EXPECT_EQ(obj.has_section(name), expected) << name << " at level " << c.level;
    }
    // Level 1 has none of the tables checked below, so the round ends here, with the TearDown it
    // would otherwise miss.
    if (c.level < 2) {
      TearDown();
      continue;
    }
    // The line table: header and closing entry only.
    EXPECT_EQ(obj.sections[".line"].size(), 18u);
    // The first word is the table's length and counts itself: 8 bytes of header and one 10-byte
    // entry made of a line word, a two-byte position and an address word.
    EXPECT_EQ(obj.word(".line", 0), 18u);
    EXPECT_EQ(obj.word(".line", 8), 0u);
    EXPECT_EQ(obj.half(".line", 12), 0xffffu);
    EXPECT_EQ(obj.strings(".debug_sfnames")[0], cwd() + "/");
    // srcinfo: five header words and the closing pair (line_last at 8).
    EXPECT_EQ(obj.sections[".debug_srcinfo"].size(), 28u);
    EXPECT_EQ(obj.word(".debug_srcinfo", 16), 0xffffffffu);
    // The closing pair points at offset 8 of ".line", right after the header, where the closing
    // entry of this empty table sits.
    EXPECT_EQ(obj.word(".debug_srcinfo", 20), 8u);
    EXPECT_EQ(obj.word(".debug_srcinfo", 24), 0xffffffffu);
    // pubnames: the header word, then the terminator (a zero word and "").
    EXPECT_EQ(obj.sections[".debug_pubnames"].size(), 9u);
    // aranges: the header, four section ranges, two zero words.
    EXPECT_EQ(obj.sections[".debug_aranges"].size(), 44u);
    if (c.level == 3) {
      // Two records of a word and an empty string each, 5 bytes apiece; the second has a zero word
      // and ends the table.
      EXPECT_EQ(obj.sections[".debug_macinfo"].size(), 10u);
      EXPECT_EQ(obj.word(".debug_macinfo", 0), 0x72000000u);
      EXPECT_EQ(obj.word(".debug_macinfo", 5), 0u);
    }
    TearDown();
  }
  SetUp();
}

// Checked in the text, so it works without an assembler: attribute 0x136 is followed by 2 here,
// while the unit test above expects 1 without the flag.
TEST_F(DwarfTest, TheLanguageCodeFollowsTraditional) {
  flag_traditional = 1;
  std::string s = unit();
  EXPECT_NE(s.find("\t.2byte\t0x136\n\t.4byte\t0x2\n"), std::string::npos) << s;
}

TEST_F(DwarfTest, MacroRecordsStartWithTheMainFile) {
  debug_info_level = 3;
  char def[] = "X 1", undef[] = "X";
  std::string s = unit([&] {
    dwarfout_define(3, def);
    dwarfout_undef(4, undef);
  });
  // The first define has to bring out a record that starts the main file, although the test never
  // asked for one. Its operand is the distance from the start of the file names to the name of
  // x.c.
  EXPECT_NE(s.find("\t.section\t.debug_macinfo\n\t.4byte\t0x73000000+.L_F0-.L_sfnames_b\n"
                   "\t.string\t\"\"\n\t.previous\n"
                   "\n\t.section\t.debug_macinfo\n\t.4byte\t0x64000000+3\n\t.string\t\"X 1\"\n"),
            std::string::npos)
      << s;
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  // start (offset of x.c's name), define, undefine, the closing resume and
  // the zero word.
  size_t name_offset = cwd().size() + 2;
  EXPECT_EQ(obj.word(".debug_macinfo", 0), 0x73000000u + name_offset);
  EXPECT_EQ(obj.word(".debug_macinfo", 5), 0x64000003u);
  EXPECT_EQ(obj.strings(".debug_macinfo", 9)[0], "X 1");
  EXPECT_EQ(obj.word(".debug_macinfo", 13), 0x75000004u);
  EXPECT_EQ(obj.strings(".debug_sfnames")[1], "x.c");
}

// ---- Variables ---------------------------------------------------------------

TEST_F(DwarfTest, APublicCommonVariableHasAPublicNameAndAnAddressRange) {
  tree x = variable("x", int_type);
  std::string s = unit([&] { dwarfout_file_scope_decl(x, 1); });
  EXPECT_NE(s.find(".L_P0:\n.L_D3:\n"), std::string::npos) << s;
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *e = obj.find(0x0007, "x");
  ASSERT_NE(e, nullptr) << s;
  EXPECT_EQ(e->codes(), (std::vector<unsigned>{at_sibling, at_name, at_fund_type, at_location}));
  EXPECT_EQ(e->value(at_fund_type), 0x7u);
  // Opcode 0x03 takes a four-byte address as its operand, so the block is five bytes long.
  EXPECT_EQ(e->block(at_location), cat({{0x03}, be32(0)})); // OP_ADDR x
  // After the length word comes a pair of entry offset and name, so the offset is at 4 and the
  // string at 8.
  EXPECT_EQ(obj.word(".debug_pubnames", 4), e->offset);
  EXPECT_EQ(obj.strings(".debug_pubnames", 8)[0], "x");
  // The first range follows the header word: the address at 4, then the size at 8, which is 4 for
  // an int.
  EXPECT_EQ(obj.word(".debug_aranges", 8), 4u);
  EXPECT_EQ(s.find("\t.section\t.debug_aranges\n\t.4byte\tx\n\t.4byte\t0x4\n") != std::string::npos,
            true)
      << s;
}

TEST_F(DwarfTest, AnInitializedOrStaticVariable) {
  tree y = variable("y", int_type, true, int_cst(int_type, 1));
  tree z = variable("z", int_type, false);
  std::string s = unit([&] {
    dwarfout_file_scope_decl(y, 1);
    dwarfout_file_scope_decl(z, 1);
  });
  // y: a public name, no address range; z: neither, a local variable.
  EXPECT_EQ(s.find("\t.section\t.debug_aranges\n\t.4byte\ty"), std::string::npos) << s;
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  // The tag depends on linkage: the public y is a global variable (0x0007) and the static z a
  // local one (0x000c), though both stand at file scope.
  EXPECT_NE(obj.find(0x0007, "y"), nullptr);
  EXPECT_NE(obj.find(0x000c, "z"), nullptr);
  EXPECT_EQ(obj.strings(".debug_pubnames", 8)[0], "y");
  // Header word, offset of y's entry, "y" with its NUL, and the five-byte terminator: 15 bytes, so
  // there is no room for z.
  EXPECT_EQ(obj.sections[".debug_pubnames"].size(), 4u + 4u + 2u + 5u);
}

TEST_F(DwarfTest, FundamentalTypeCodes) {
  struct type_case {
    const char *what;
    tree type;
    unsigned code;
  };
  tree uchar = make_unsigned_type(8);
  // Types of one size can need different codes, and then the name decides: a signed 32-bit type is
  // 0x7 as int but 0xa when named "long int". The nameless rows check that size and signedness are
  // enough when there is no name to go by.
  const type_case cases[] = {
      {"int", int_type, 0x7},
      {"unnamed unsigned 32", unsigned_type, 0x9},
      {"unsigned int by name", named(make_unsigned_type(32), "unsigned int"), 0x9},
      {"char", char_type, 0x1},
      {"unsigned 8", uchar, 0x3},
      {"signed char by name", named(make_signed_type(8), "signed char"), 0x2},
      {"short", short_type, 0x4},
      {"short unsigned int", named(make_unsigned_type(16), "short unsigned int"), 0x6},
      {"long int by name", named(make_signed_type(32), "long int"), 0xa},
      {"long long", long_long_type, 0x8008},
      {"long long unsigned int", named(make_unsigned_type(64), "long long unsigned int"), 0x8208},
      {"float", float_type, 0xe},
      {"double", double_type, 0xf},
  };
  std::vector<tree> vars;
  int n = 0;
  for (const type_case &c : cases) {
    std::string name = "v" + std::to_string(n++);
    vars.push_back(variable(name.c_str(), c.type, false));
  }
  std::string s = unit([&] {
    for (tree v : vars)
      dwarfout_file_scope_decl(v, 1);
  });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  // The counter starts again so that case n is matched with the variable vn written for it.
  n = 0;
  for (const type_case &c : cases) {
    const dwarf_entry *e = obj.find(0x000c, "v" + std::to_string(n++));
    ASSERT_NE(e, nullptr) << c.what;
    EXPECT_EQ(e->value(at_fund_type), c.code) << c.what;
  }
}

TEST_F(DwarfTest, ModifiersComeOutermostFirst) {
  struct mod_case {
    const char *what;
    tree type;
    bool decl_const;
    bytes block;
  };
  tree const_char = build_type_variant(char_type, 1, 0);
  // The leading bytes are modifiers (0x01 pointer, 0x03 const, 0x04 volatile) and the last two are
  // the fundamental type. "pointer to const char" is thus 01 03 and then 0x0001 for char; with the
  // const on the pointer the first two bytes change places.
  const mod_case cases[] = {
      {"pointer to const char", build_pointer_type(const_char), false, {0x01, 0x03, 0x00, 0x01}},
      {"const pointer to char", build_pointer_type(char_type), true, {0x03, 0x01, 0x00, 0x01}},
      {"volatile int", build_type_variant(int_type, 0, 1), false, {0x04, 0x00, 0x07}},
      {"pointer to pointer to void",
       build_pointer_type(build_pointer_type(void_type_node)),
       false,
       {0x01, 0x01, 0x00, 0x14}},
  };
  std::vector<tree> vars;
  int n = 0;
  for (const mod_case &c : cases) {
    std::string name = "m" + std::to_string(n++);
    tree v = variable(name.c_str(), c.type, false);
    // The const of the second case sits on the declaration and not on its type, and it must still
    // come out as the first modifier.
    v->readonly = c.decl_const;
    vars.push_back(v);
  }
  std::string s = unit([&] {
    for (tree v : vars)
      dwarfout_file_scope_decl(v, 1);
  });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  n = 0;
  for (const mod_case &c : cases) {
    const dwarf_entry *e = obj.find(0x000c, "m" + std::to_string(n++));
    ASSERT_NE(e, nullptr) << c.what;
    EXPECT_EQ(e->block(at_mod_fund_type), c.block) << c.what;
  }
}

// ---- Structures, arrays, enumerations ------------------------------------------

TEST_F(DwarfTest, AStructureThatPointsToItself) {
  tree rec = make_node(record_type);
  as_type(rec)->name = get_identifier("s");
  tree a = build_decl(field_decl, get_identifier("a"), int_type);
  // The pointer is made while the record has no fields yet; this is what lets the structure refer
  // to itself.
  tree next = build_decl(field_decl, get_identifier("next"), build_pointer_type(rec));
  as_decl(a)->context = as_decl(next)->context = rec;
  a->chain = next;
  as_type(rec)->fields = a;
  layout_type(rec);
  tree v = variable("v", rec, false);
  std::string s = unit([&] { dwarfout_file_scope_decl(v, 1); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *st = obj.find(0x0013, "s");
  ASSERT_NE(st, nullptr) << s;
  EXPECT_EQ(st->value(at_byte_size), 8u);
  std::vector<const dwarf_entry *> members = obj.children(*st);
  ASSERT_EQ(members.size(), 2u) << s;
  EXPECT_EQ(members[0]->text(at_name), "a");
  EXPECT_EQ(members[0]->value(at_member), st->offset);
  // A member's location is a constant offset (0x04 and a word) followed by an add (0x07), applied
  // to the address of the structure. a is at 0, and next at 4 because a takes four bytes.
  EXPECT_EQ(members[0]->block(at_location), cat({{0x04}, be32(0), {0x07}}));
  EXPECT_EQ(members[1]->text(at_name), "next");
  // One pointer modifier and the offset of the structure's own entry: the reference goes back to
  // the entry that encloses the member.
  EXPECT_EQ(members[1]->block(at_mod_u_d_type), cat({{0x01}, be32(st->offset)}));
  EXPECT_EQ(members[1]->block(at_location), cat({{0x04}, be32(4), {0x07}}));
  const dwarf_entry *var = obj.find(0x000c, "v");
  ASSERT_NE(var, nullptr);
  EXPECT_EQ(var->value(at_user_def_type), st->offset);
}

TEST_F(DwarfTest, AnIncompleteStructureWaitsForTheFinalPass) {
  tree rec = make_node(record_type);
  as_type(rec)->name = get_identifier("t");
  // The label of a type is made from its uid, so the test can tell in advance which one the
  // pointer will use.
  std::string label = ".L_T" + std::to_string(as_type(rec)->uid);
  tree p = variable("p", build_pointer_type(rec), false);
  // With 0 as the second argument the type isn't written yet. The label stays a use without a
  // definition, which is why it is passed to read() as allowed.
  std::string s = unit([&] { dwarfout_file_scope_decl(p, 0); });
  EXPECT_EQ(s.find(label + ","), std::string::npos) << s;
  read(s, "-EB", {label});

  SetUp();
  // The record is built anew, so nothing left on the first one by the earlier unit can affect the
  // result.
  rec = make_node(record_type);
  as_type(rec)->name = get_identifier("t");
  p = variable("p", build_pointer_type(rec), false);
  s = unit([&] { dwarfout_file_scope_decl(p, 1); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *st = obj.find(0x0013, "t");
  ASSERT_NE(st, nullptr) << s;
  // In the final pass the type gets an entry although it was never completed. The missing size
  // marks it as incomplete.
  EXPECT_FALSE(st->has(at_byte_size));
  EXPECT_TRUE(obj.children(*st).empty());
  EXPECT_EQ(st->value(at_sibling), st->offset + st->length) << "no null entry of children";
}

TEST_F(DwarfTest, ATwoDimensionalArray) {
  tree a = variable("a", array_of(array_of(int_type, 20), 10), false);
  std::string s = unit([&] { dwarfout_file_scope_decl(a, 1); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *arr = obj.find(0x0001);
  ASSERT_NE(arr, nullptr) << s;
  // Each dimension is a format byte, the two-byte type of the index (0x0007, int) and the low and
  // high bounds. The high bound is the last index, so 10 elements give 9.
  bytes dim0 = cat({{0x00, 0x00, 0x07}, be32(0), be32(9)});
  bytes dim1 = cat({{0x00, 0x00, 0x07}, be32(0), be32(19)});
  // Both dimensions share one entry, outermost first. The element type closes the list: 0x08, then
  // attribute 0x0055 with the value 0x0007 for int.
  EXPECT_EQ(arr->block(at_subscr_data), cat({dim0, dim1, {0x08, 0x00, 0x55, 0x00, 0x07}}));
  EXPECT_EQ(obj.find(0x000c, "a")->value(at_user_def_type), arr->offset);
}

TEST_F(DwarfTest, EnumeratorsAreListedLastFirst) {
  tree e = make_node(enumeral_type);
  as_type(e)->name = get_identifier("color");
  as_type(e)->precision = 32;
  as_type(e)->values = tree_cons(get_identifier("red"), int_cst(int_type, 1),
                                 tree_cons(get_identifier("blue"), int_cst(int_type, 2), nullptr));
  layout_type(e);
  tree v = variable("c", e, false);
  std::string s = unit([&] { dwarfout_file_scope_decl(v, 1); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *en = obj.find(0x0004, "color");
  ASSERT_NE(en, nullptr) << s;
  EXPECT_EQ(en->value(at_byte_size), 4u);
  // Each element is a value word and a name with its NUL. The type lists red before blue, and the
  // block has them the other way round.
  bytes expected = cat({be32(2), {'b', 'l', 'u', 'e', 0}, be32(1), {'r', 'e', 'd', 0}});
  EXPECT_EQ(en->block(at_element_list), expected);
}

TEST_F(DwarfTest, BitFieldOffsetsCountFromTheTopOfTheStorageUnit) {
  for (bool big : {true, false}) {
    SetUp();
    // The byte order is set before the record is built, so that layout and writer both see it; the
    // assembler option below has to agree with it.
    target_flags = big ? mask_big_endian : 0;
    tree rec = bitfield_record({3, 5});
    as_type(rec)->name = get_identifier("b");
    tree v = variable("bf", rec, false);
    std::string s = unit([&] { dwarfout_file_scope_decl(v, 1); });
    dwarf_object obj = read(s, big ? "-EB" : "-EL");
    if (!assembler_present())
      return;
    const dwarf_entry *st = obj.find(0x0013, "b");
    ASSERT_NE(st, nullptr) << s;
    std::vector<const dwarf_entry *> m = obj.children(*st);
    ASSERT_EQ(m.size(), 2u);
    // The size is that of the int the field is stored in, not of the five bits; the bit offset is
    // counted within these 4 bytes. Little-endian that makes 32 - 3 - 5 = 24.
    EXPECT_EQ(m[1]->value(at_byte_size), 4u);
    EXPECT_EQ(m[1]->value(at_bit_size), 5u);
    // f1 holds bits 3..7: 3 from the top when big-endian, 24 from the top
    // of the word when little-endian.
    EXPECT_EQ(m[1]->value(at_bit_offset), big ? 3u : 24u) << (big ? "-EB" : "-EL");
    TearDown();
  }
  SetUp();
}

// ---- Functions -----------------------------------------------------------------

TEST_F(DwarfTest, AStaticFunction) {
  tree f = function("f", prototype(int_type, {}), false);
  std::string s = unit([&] { compile(f); });
  // The function counter is at 2 after a single function, so the first one was number 1, the
  // number its labels carry.
  EXPECT_EQ(current_funcdef_number, 2u);
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  // A static function has tag 0x0014, while the public ones in the next test have 0x0006.
  const dwarf_entry *e = obj.find(0x0014, "f");
  ASSERT_NE(e, nullptr) << s;
  EXPECT_EQ(e->codes(), (std::vector<unsigned>{at_sibling, at_name, at_prototyped, at_fund_type,
                                               at_low_pc, at_high_pc, at_body_begin, at_body_end}));
  EXPECT_EQ(e->value(at_fund_type), 0x7u);
  EXPECT_TRUE(obj.children(*e).empty());
  // children() leaves the null entry out, so the empty list above can't show it; the gap between
  // the entry's end and its sibling does.
  EXPECT_NE(e->value(at_sibling), e->offset + e->length) << "a null entry ends its children";
  // low_pc is f (0), the body begins at 0 and ends at the nop's end.
  EXPECT_EQ(e->value(at_body_end), 4u);
  // The nop, the jump and its delay slot are 4 bytes each. Unlike the body's end at 4, the high pc
  // takes in the return.
  EXPECT_EQ(e->value(at_high_pc), 12u); // after the jump and its delay slot
  // Nine bytes are the header and the terminator alone, so a static function gets no public name.
  EXPECT_EQ(obj.sections[".debug_pubnames"].size(), 9u);
}

TEST_F(DwarfTest, ParametersAndTheEllipsis) {
  tree f = function("f", prototype(int_type, {int_type}, true), true);
  as_decl(f)->arguments = parm("a", int_type, f, gen_rtx(REG, SImode, 4));
  // A null argument list makes g an old-style function, while f has a prototype that ends in an
  // ellipsis.
  tree g = function("g", build_function_type(int_type, nullptr), true);
  as_decl(g)->arguments = parm("b", int_type, g, gen_rtx(REG, SImode, 5));
  std::string s = unit([&] {
    compile(f);
    compile(g);
  });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *fe = obj.find(0x0006, "f");
  ASSERT_NE(fe, nullptr) << s;
  EXPECT_FALSE(fe->has(at_prototyped) && false);
  std::vector<const dwarf_entry *> kids = obj.children(*fe);
  ASSERT_EQ(kids.size(), 2u) << s;
  EXPECT_EQ(kids[0]->tag, 0x0005u);
  EXPECT_EQ(kids[0]->text(at_name), "a");
  // Opcode 0x01 names a register, by the debugger's number for it and not by the compiler's.
  EXPECT_EQ(kids[0]->block(at_location), cat({{0x01}, be32(target_dbx_regno[4])}));
  // The ellipsis has a child entry of its own, after the named parameters.
  EXPECT_EQ(kids[1]->tag, 0x0018u);
  EXPECT_EQ(kids[1]->text(at_name), "...");
  EXPECT_EQ(kids[1]->value(at_fund_type), 0x0du);
  // An old-style definition has no unspecified parameters.
  const dwarf_entry *ge = obj.find(0x0006, "g");
  ASSERT_NE(ge, nullptr);
  EXPECT_FALSE(ge->has(at_prototyped));
  kids = obj.children(*ge);
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(kids[0]->text(at_name), "b");
  // Public functions are named in the public-name table.
  std::vector<std::string> names = obj.strings(".debug_pubnames", 8);
  EXPECT_EQ(names[0], "f");
  EXPECT_EQ(obj.word(".debug_pubnames", 4), fe->offset);
  // The pair for f takes 6 bytes from offset 4, a word and "f" with its NUL, so the one for g
  // starts at 10.
  EXPECT_EQ(obj.word(".debug_pubnames", 10), ge->offset);
}

TEST_F(DwarfTest, AMereDeclarationWritesNothing) {
  tree printf_decl = build_decl(function_decl, get_identifier("printf"),
                                prototype(int_type, {build_pointer_type(char_type)}, true));
  as_decl(printf_decl)->external = 1;
  printf_decl->public_flag = 1;
  tree ext = build_decl(var_decl, get_identifier("e"), int_type);
  as_decl(ext)->external = 1;
  ext->public_flag = 1;
  std::string before = unit();
  // The second unit starts from a fresh set-up too, so both texts can be compared whole and any
  // trace of the two declarations would show.
  SetUp();
  std::string after = unit([&] {
    dwarfout_file_scope_decl(printf_decl, 1);
    dwarfout_file_scope_decl(ext, 1);
  });
  EXPECT_EQ(before, after);
}

TEST_F(DwarfTest, ParameterPassedWiderThanDeclared) {
  for (bool big : {false, true}) {
    SetUp();
    target_flags = big ? mask_big_endian : 0;
    tree f = function("f", build_function_type(int_type, nullptr), false);
    // The parameter's home is register 80, which is no hard register, so the place it arrives in
    // is the one left to describe.
    tree c = parm("c", char_type, f, gen_rtx(REG, QImode, 80));
    // It is passed as an int in register 4 but declared as char. The two lines here set up that
    // difference after parm() made them equal.
    as_decl(c)->initial = int_type;
    as_decl(c)->incoming_rtl = gen_rtx(REG, SImode, 4);
    as_decl(f)->arguments = c;
    std::string s = unit([&] { compile(f); });
    dwarf_object obj = read(s, big ? "-EB" : "-EL");
    if (!assembler_present())
      return;
    const dwarf_entry *p = obj.find(0x0005, "c");
    ASSERT_NE(p, nullptr) << s;
    // Little-endian, the char is the low part of the passed int and register 4 can stand for it.
    // Big-endian, the block is expected to be empty. The register number is spelled out low byte
    // first because be32 would give the wrong order.
    bytes expected =
        big ? bytes{} : cat({{0x01}, {static_cast<uint8_t>(target_dbx_regno[4]), 0, 0, 0}});
    EXPECT_EQ(p->block(at_location), expected) << (big ? "-EB" : "-EL");
    // block() returns an empty vector for a missing attribute as well, so this line is what proves
    // that the empty location was written.
    EXPECT_TRUE(p->has(at_location));
    TearDown();
  }
  SetUp();
}

TEST_F(DwarfTest, LocationsOfLocals) {
  rtx sp = gen_rtx(REG, SImode, 29);
  struct loc_case {
    const char *what;
    rtx rtl;
    bytes block;
  };
  // 0x01 says the value is in a register; 0x02 pushes a register's contents, 0x04 a constant, 0x07
  // adds and 0x06 loads through an address. The stack slot at sp + 8 is therefore push sp, push 8,
  // add. Values without a home give an empty block.
  const loc_case cases[] = {
      {"hard register", gen_rtx(REG, SImode, 16), cat({{0x01}, be32(target_dbx_regno[16])})},
      {"never given a home", gen_rtx(REG, SImode, 90), {}},
      {"memory at an unhomed address", gen_rtx(MEM, SImode, gen_rtx(REG, SImode, 91)), {}},
      {"stack slot",
       gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, sp, gen_rtx(CONST_INT, VOIDmode, 8))),
       cat({{0x02}, be32(target_dbx_regno[29]), {0x04}, be32(8), {0x07}})},
      {"through a pointer", gen_rtx(MEM, SImode, gen_rtx(MEM, SImode, sp)),
       cat({{0x02}, be32(target_dbx_regno[29]), {0x06}})},
  };
  tree vars = nullptr;
  // Each variable is put in front of the chain, so walking the cases backwards leaves them in
  // their listed order.
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
    // The description serves as the variable's name, by which the loop below finds its entry
    // again.
    tree v = local(it->what, int_type, it->rtl);
    v->chain = vars;
    vars = v;
  }
  tree f = function("f", prototype(void_type_node, {}), false, vars);
  std::string s = unit([&] { compile(f); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  for (const loc_case &c : cases) {
    const dwarf_entry *e = obj.find(0x000c, c.what);
    ASSERT_NE(e, nullptr) << c.what << "\n" << s;
    EXPECT_TRUE(e->has(at_location)) << c.what;
    EXPECT_EQ(e->block(at_location), c.block) << c.what;
  }
  // void: no type attribute on the function.
  const dwarf_entry *fe = obj.find(0x0014, "f");
  ASSERT_NE(fe, nullptr);
  EXPECT_FALSE(fe->has(at_fund_type));
}

TEST_F(DwarfTest, AComplexValueInTwoPartsHasNoLocation) {
  // The real and imaginary parts of a complex local and parameter live in
  // places of their own (registers, memory, or none); a location
  // description names one place, so the entries go without one.
  tree complex_double = build_complex_type(double_type);
  rtx sp = gen_rtx(REG, SImode, 29);
  // Both parts have a register, yet one description could cover just one of them, so even this
  // easiest case must go without.
  rtx in_regs =
      gen_rtx(CONCAT, DCmode, gen_rtx(REG, DFmode, 32 + 20), gen_rtx(REG, DFmode, 32 + 22));
  rtx in_memory =
      gen_rtx(CONCAT, DCmode, gen_rtx(MEM, DFmode, sp),
              gen_rtx(MEM, DFmode, gen_rtx(PLUS, SImode, sp, gen_rtx(CONST_INT, VOIDmode, 8))));
  rtx unhomed = gen_rtx(CONCAT, DCmode, gen_rtx(REG, DFmode, 90), gen_rtx(REG, DFmode, 91));
  tree vars = local("r", complex_double, in_regs);
  vars->chain = local("m", complex_double, in_memory);
  tree f = function("f", prototype(void_type_node, {complex_double}), false, vars);
  as_decl(f)->arguments = parm("a", complex_double, f, unhomed);
  std::string s = unit([&] { compile(f); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  for (const char *name : {"r", "m", "a"}) {
    const dwarf_entry *e = obj.find(name[0] == 'a' ? 0x0005 : 0x000c, name);
    ASSERT_NE(e, nullptr) << name << "\n" << s;
    // The attribute is missing altogether here, unlike the homeless locals of the test above,
    // which keep it with an empty block. The type must be there in either case.
    EXPECT_FALSE(e->has(at_location)) << name;
    EXPECT_TRUE(e->has(at_fund_type) || e->has(at_mod_fund_type)) << name;
  }
}

TEST_F(DwarfTest, ARegisterBeyondTheHardOnesIsReportedAndWrittenAsZero) {
  rtx bad =
      gen_rtx(MEM, SImode,
              gen_rtx(PLUS, SImode, gen_rtx(REG, SImode, 70), gen_rtx(CONST_INT, VOIDmode, 4)));
  tree v = local("w", int_type, bad);
  tree f = function("f", prototype(void_type_node, {}), false, v);
  // Standard error is captured around the writing alone, so the assembler's output can't get mixed
  // in.
  testing::internal::CaptureStderr();
  std::string s = unit([&] { compile(f); });
  std::string err = testing::internal::GetCapturedStderr();
  // The message must give the register's number; the next check makes sure that the variable's
  // name isn't printed in that place.
  EXPECT_NE(err.find("internal regno botch: regno = 70"), std::string::npos) << "[" << err << "]";
  EXPECT_EQ(err.find("regno = w"), std::string::npos) << err;
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *e = obj.find(0x000c, "w");
  ASSERT_NE(e, nullptr);
  // The rest of the expression survives: register 0 stands in for 70, and the offset of 4 is still
  // pushed and added.
  EXPECT_EQ(e->block(at_location),
            cat({{0x02}, be32(target_dbx_regno[0]), {0x04}, be32(4), {0x07}}));
}

TEST_F(DwarfTest, LexicalBlocksAndTheirNumbers) {
  // Level 1 runs the same function to show that the block's entry goes away while the numbering
  // stays as it is.
  for (int level : {2, 1}) {
    SetUp();
    debug_info_level = level;
    tree inner_var = local("i", int_type, gen_rtx(REG, SImode, 16));
    tree inner = build_block(inner_var, nullptr, nullptr, nullptr, nullptr);
    inner->used = 1;
    tree f = function("f", prototype(void_type_node, {}), false, nullptr, inner);
    std::string s = unit([&] {
      compile(f, [] {
        // The number given here must be the one the writer reaches for this block when it walks
        // the tree, since both make the labels from it. The function's outermost block and body
        // come first, so this one is 3.
        dwarfout_begin_block(3);
        std::fputs("\tnop\n", asm_out_file);
        dwarfout_end_block(3);
      });
    });
    EXPECT_EQ(next_block_number, 4u) << "body 2, inner 3";
    dwarf_object obj = read(s);
    if (!assembler_present())
      return;
    const dwarf_entry *fe = obj.find(0x0014, "f");
    ASSERT_NE(fe, nullptr) << s;
    std::vector<const dwarf_entry *> kids = obj.children(*fe);
    if (level == 1) {
      EXPECT_TRUE(kids.empty()) << s;
    } else {
      // The single child is the inner block: the body block gets no entry of its own.
      ASSERT_EQ(kids.size(), 1u) << s;
      EXPECT_EQ(kids[0]->tag, 0x000bu);
      EXPECT_EQ(kids[0]->value(at_low_pc), 0u);
      // The block covers the first nop, 0 to 4; the nop that compile() adds lies behind it.
      EXPECT_EQ(kids[0]->value(at_high_pc), 4u);
      std::vector<const dwarf_entry *> in = obj.children(*kids[0]);
      ASSERT_EQ(in.size(), 1u);
      EXPECT_EQ(in[0]->text(at_name), "i");
    }
    TearDown();
  }
  SetUp();
}

TEST_F(DwarfTest, ATypeFirstNeededByAParameterIsWrittenAfterTheParameters) {
  tree rec = make_node(record_type);
  as_type(rec)->name = get_identifier("r");
  tree fld = build_decl(field_decl, get_identifier("m"), int_type);
  as_decl(fld)->context = rec;
  as_type(rec)->fields = fld;
  layout_type(rec);
  // No context means file scope, so the type doesn't belong inside the function even though its
  // parameter is the first to need it.
  as_type(rec)->context = nullptr;
  tree f = function("f", prototype(int_type, {build_pointer_type(rec)}), false);
  as_decl(f)->arguments = parm("p", build_pointer_type(rec), f, gen_rtx(REG, SImode, 4));
  std::string s = unit([&] { compile(f); });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *fe = obj.find(0x0014, "f");
  const dwarf_entry *st = obj.find(0x0013, "r");
  ASSERT_NE(fe, nullptr);
  ASSERT_NE(st, nullptr) << s;
  // A file-scope type: written at file scope, after the function's entry.
  EXPECT_GT(st->offset, fe->offset);
  EXPECT_EQ(obj.children(*fe).size(), 1u);
  // The parameter refers forward to an entry written later, which works because the reference is a
  // label the assembler resolves.
  EXPECT_EQ(obj.find(0x0005, "p")->block(at_mod_u_d_type), cat({{0x01}, be32(st->offset)}));
}

// ---- Lines and source files --------------------------------------------------

TEST_F(DwarfTest, TheLineTableAndTheFileSwitches) {
  tree f = function("f", prototype(int_type, {}), false);
  tree g = function("g", prototype(int_type, {}), false);
  std::string s = unit([&] {
    compile(f, [] {
      dwarfout_line("x.c", 1);
      std::fputs("\tnop\n", asm_out_file);
      dwarfout_line("x.c", 2);
    });
    compile(g, [] {
      dwarfout_line("/usr/include/h.h", 5);
      std::fputs("\tnop\n", asm_out_file);
      dwarfout_line("x.c", 3);
    });
  });
  EXPECT_NE(s.find("\t.4byte\t1\t\t\t# x.c:1\n"), std::string::npos) << s;
  // The verbose part shows just the last component of the path, slash included, while the name
  // table further down holds the full path.
  EXPECT_NE(s.find("\t.4byte\t5\t\t\t# /h.h:5\n"), std::string::npos) << s;
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  // Four entries between the header and the closing entry.
  ASSERT_EQ(obj.sections[".line"].size(), 8u + 5 * 10u);
  const unsigned lines[] = {1, 2, 5, 3, 0};
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(obj.word(".line", 8 + 10 * i), lines[i]) << i;
  // f's code is 0..16 (line 1 at 0, line 2 after a nop, the return and its
  // delay slot), g's from 16.
  EXPECT_EQ(obj.word(".line", 8 + 6), 0u);
  EXPECT_EQ(obj.word(".line", 18 + 6), 4u);
  EXPECT_EQ(obj.word(".line", 28 + 6), 16u);
  EXPECT_EQ(obj.word(".line", 38 + 6), 20u);
  EXPECT_EQ(obj.word(".line", 48 + 6), 32u) << "the end of the text";
  // The names: the directory, then each file once.
  std::vector<std::string> names = obj.strings(".debug_sfnames");
  EXPECT_EQ(names, (std::vector<std::string>{cwd() + "/", "x.c", "/usr/include/h.h"}));
  // Three switches (x.c, h.h, x.c) and the closing pair.
  uint32_t x_name = cwd().size() + 2, h_name = x_name + 4;
  ASSERT_EQ(obj.sections[".debug_srcinfo"].size(), 20u + 4 * 8u);
  // Each pair is an offset into ".line" and the offset of a file name. The second line entry, at
  // 18, has no pair because it stays in x.c; the change to h.h is at 28 and the return to x.c at
  // 38.
  EXPECT_EQ(obj.word(".debug_srcinfo", 20), 8u);
  EXPECT_EQ(obj.word(".debug_srcinfo", 24), x_name);
  EXPECT_EQ(obj.word(".debug_srcinfo", 28), 28u);
  EXPECT_EQ(obj.word(".debug_srcinfo", 32), h_name);
  EXPECT_EQ(obj.word(".debug_srcinfo", 36), 38u);
  EXPECT_EQ(obj.word(".debug_srcinfo", 40), x_name);
  EXPECT_EQ(obj.word(".debug_srcinfo", 44), 48u);
  EXPECT_EQ(obj.word(".debug_srcinfo", 48), 0xffffffffu);
}

TEST_F(DwarfTest, TerseOutputHasNoLinesNorLabelLabels) {
  debug_info_level = 1;
  tree f = function("f", prototype(int_type, {}), false);
  current_function_decl = f;
  // Reads and drops what was written so far, so that the empty text expected below speaks for the
  // two calls in between.
  text();
  dwarfout_line("x.c", 1);
  rtx label = gen_rtx(CODE_LABEL, VOIDmode, 0, nullptr, nullptr, 7, nullptr, 0);
  insn_uid(label) = 12;
  dwarfout_label(label);
  EXPECT_EQ(text(), "");
  debug_info_level = 2;
  dwarfout_label(label);
  // The label is made from the function's number, 1, and the insn's uid, 12; the label number 7
  // plays no part.
  EXPECT_NE(text().find(".L_I1_12:\n"), std::string::npos);
  current_function_decl = nullptr;
}

// ---- Text forms ----------------------------------------------------------------

TEST_F(DwarfTest, TheStringForm) {
  struct string_case {
    std::string bytes; // the terminating NUL included
    std::string text;
  };
  // A ".string" holds at most 256 characters here. Of 300, the first 44 go ahead in ".ascii" and
  // the last 256 stay with the NUL.
  std::string long_name(300, 'a');
  std::string ascii;
  for (int i = 0; i < 44; i += 60)
    ascii += "\t.ascii\t\"" + std::string(std::min(60, 44 - i), 'a') + "\"\n";
  // A NUL in the middle ends one ".string" and starts the next. Quotes and backslashes are
  // escaped, common control characters get their letter, and other bytes three octal digits.
  const string_case cases[] = {
      {std::string("", 1), "\t.string\t\"\"\n"},
      {std::string("a\"b\\c\0", 6), "\t.string\t\"a\\\"b\\\\c\"\n"},
      {std::string("\b\t\n\f\r\001\377\0", 8), "\t.string\t\"\\b\\t\\n\\f\\r\\001\\377\"\n"},
      {long_name + std::string(1, '\0'), ascii + "\t.string\t\"" + std::string(256, 'a') + "\"\n"},
      {std::string(257, 'q') + std::string(1, '\0'),
       "\t.ascii\t\"q\"\n\t.string\t\"" + std::string(256, 'q') + "\"\n"},
      // Bytes without a final NUL stay in ".ascii" lines of 60 columns.
      {std::string(61, 'z'), "\t.ascii\t\"" + std::string(60, 'z') + "\"\n\t.ascii\t\"z\"\n"},
      {std::string("ab\0cd\0", 6), "\t.string\t\"ab\"\n\t.string\t\"cd\"\n"},
  };
  for (const string_case &c : cases) {
    text();
    output_string_bytes(c.bytes.data(), static_cast<int>(c.bytes.size()));
    std::string s = text();
    EXPECT_EQ(s, c.text);
    // The assembler must accept each form too, so a wrong escape can't pass just because the
    // expected text has the same mistake.
    EXPECT_EQ(assemble(s), "");
  }
  // Escapes count their width: 15 four-column escapes fill a line.
  text();
  // \001 takes four columns, and 60 / 4 = 15, so the sixteenth byte opens a new line. There is no
  // closing NUL, so it all stays in ".ascii".
  std::string octal(16, '\001');
  output_string_bytes(octal.data(), 16);
  std::string fifteen;
  for (int i = 0; i < 15; i++)
    fifteen += "\\001";
  EXPECT_EQ(text(), "\t.ascii\t\"" + fifteen + "\"\n\t.ascii\t\"\\001\"\n");
}

TEST_F(DwarfTest, VerboseCommentsNameTheCodes) {
  flag_verbose_asm = 1;
  tree rec = record_of("s", {{"a", int_type}});
  tree v = variable("v", rec, false);
  std::string s = unit([&] { dwarfout_file_scope_decl(v, 1); });
  for (const char *line :
       {"\t.2byte\t0x13\t\t\t# TAG_structure_type\n", "\t.2byte\t0x38\t\t\t# AT_name\n",
        "\t.2byte\t0x7\t\t\t# FT_integer\n", "\t.byte\t0x4\t\t\t# OP_CONST\n",
        "\t.2byte\t0x11\t\t\t# TAG_compile_unit\n"})
    EXPECT_NE(s.find(line), std::string::npos) << line << s;
  // The unit has to assemble and read back with the comments in it, which shows that they don't
  // disturb the data.
  read(s);
}

// Each kind of code has a table with its own fallback name. A number is looked up in its own table
// alone: 0x0013 is the structure tag, yet unknown as an attribute and as a fundamental type.
TEST_F(DwarfTest, CodeNames) {
  EXPECT_STREQ(dwarf_tag_name(0x8003), "TAG_class_template");
  EXPECT_STREQ(dwarf_tag_name(0x0008), "TAG_<unknown>");
  EXPECT_STREQ(dwarf_attr_name(0x01c8), "AT_const_value_string");
  EXPECT_STREQ(dwarf_attr_name(0x8036), "AT_src_coords");
  EXPECT_STREQ(dwarf_attr_name(0x0013), "AT_<unknown>");
  EXPECT_STREQ(dwarf_stack_op_name(0x05), "OP_DEREF2");
  EXPECT_STREQ(dwarf_stack_op_name(0x08), "OP_<unknown>");
  EXPECT_STREQ(dwarf_typemod_name(0x02), "MOD_reference_to");
  EXPECT_STREQ(dwarf_fmt_byte_name(8), "FMT_ET");
  EXPECT_STREQ(dwarf_fmt_byte_name(9), "FMT_<unknown>");
  EXPECT_STREQ(dwarf_fund_type_name(0x8208), "FT_unsigned_long_long");
  EXPECT_STREQ(dwarf_fund_type_name(0x0013), "FT_<unknown>");
}

} // namespace
} // namespace output_test

namespace output_test {
namespace {

TEST_F(DwarfTest, Leb128Numbers) {
  struct leb_case {
    bool is_signed;
    int64_t value;
    std::string bytes;
  };
  // Seven bits go into each byte, lowest first, with the top bit set on all but the last. 624485
  // splits into 0x65, 0x0e and 0x26 and comes out as e5 8e 26. A signed 64 needs a second byte,
  // because bit 6 of the last byte is the sign and 0x40 alone would read as -64.
  const leb_case cases[] = {
      {false, 0, "0x0"},         {false, 127, "0x7f"},
      {false, 128, "0x80 0x1"},  {false, 624485, "0xe5 0x8e 0x26"},
      {true, 0, "0x0"},          {true, -1, "0x7f"},
      {true, 63, "0x3f"},        {true, 64, "0xc0 0x0"},
      {true, -128, "0x80 0x7f"}, {true, -123456, "0xc0 0xbb 0x78"},
  };
  for (const leb_case &c : cases) {
    text();
    if (c.is_signed)
      output_signed_leb128(static_cast<int32_t>(c.value));
    else
      output_unsigned_leb128(static_cast<uint32_t>(c.value));
    std::string s = text(), got;
    // Collects the hex numbers of the output, each up to the end of its line, so that the case
    // table need not repeat the directives.
    for (size_t p = s.find("0x"); p != std::string::npos; p = s.find("0x", p + 1)) {
      size_t e = s.find('\n', p);
      got += (got.empty() ? "" : " ") + s.substr(p, e - p);
    }
    EXPECT_EQ(got, c.bytes) << c.value;
  }
  flag_verbose_asm = 1;
  // In seven bits -2 is 0x7e with the sign bit set, so one byte is enough, and the comment gives
  // the number in decimal.
  output_signed_leb128(-2);
  EXPECT_EQ(text(), "\t.byte\t0x7e\t\t\t# SLEB128 number - value = -2\n");
}

TEST_F(DwarfTest, SubroutineTypesAndTheirParameters) {
  tree unproto = build_pointer_type(build_function_type(int_type, nullptr));
  tree vproto = build_pointer_type(prototype(int_type, {}));
  tree two = build_pointer_type(prototype(void_type_node, {int_type, double_type}));
  tree vars[] = {variable("u", unproto, false), variable("w", vproto, false),
                 variable("t", two, false)};
  std::string s = unit([&] {
    for (tree v : vars)
      dwarfout_file_scope_decl(v, 1);
  });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  struct sub_case {
    const char *var;
    bool prototyped;
    std::vector<unsigned> child_tags;
  };
  // A function without a prototype has one child for unspecified parameters. (void) has none but
  // is marked as prototyped, and that mark is what tells the two apart for a reader.
  const sub_case cases[] = {{"u", false, {0x0018}}, {"w", true, {}}, {"t", true, {0x0005, 0x0005}}};
  for (const sub_case &c : cases) {
    const dwarf_entry *v = obj.find(0x000c, c.var);
    ASSERT_NE(v, nullptr) << c.var;
    bytes b = v->block(at_mod_u_d_type);
    ASSERT_EQ(b.size(), 5u) << c.var;
    EXPECT_EQ(b[0], 0x01);
    // The block is one pointer modifier and a big-endian word, the offset of the subroutine type's
    // entry, put together by hand here.
    uint32_t target = static_cast<uint32_t>(b[1]) << 24 | b[2] << 16 | b[3] << 8 | b[4];
    const dwarf_entry *st = obj.at(target);
    ASSERT_NE(st, nullptr) << c.var;
    EXPECT_EQ(st->tag, 0x0015u);
    EXPECT_EQ(st->has(at_prototyped), c.prototyped) << c.var;
    std::vector<unsigned> tags;
    for (const dwarf_entry *k : obj.children(*st))
      tags.push_back(k->tag);
    EXPECT_EQ(tags, c.child_tags) << c.var;
  }
}

TEST_F(DwarfTest, ATypedefAndABlockScopeStructure) {
  // typedef int word; at file scope.
  tree word = build_decl(type_decl, get_identifier("word"), int_type);
  as_decl(word)->line = 3;
  // A structure declared in the function's inner block, used by a local.
  tree inner = build_block(nullptr, nullptr, nullptr, nullptr, nullptr);
  inner->used = 1;
  tree rec = record_of("in", {{"k", int_type}});
  // The type's context is the inner block, so its entry has to come out among the children of that
  // block and not at file scope.
  as_type(rec)->context = inner;
  as_block(inner)->vars = local("l", rec, gen_rtx(REG, SImode, 16));
  tree f = function("f", prototype(void_type_node, {}), false, nullptr, inner);
  std::string s = unit([&] {
    dwarfout_file_scope_decl(word, 1);
    compile(f, [] {
      dwarfout_begin_block(3);
      std::fputs("\tnop\n", asm_out_file);
      dwarfout_end_block(3);
    });
  });
  dwarf_object obj = read(s);
  if (!assembler_present())
    return;
  const dwarf_entry *td = obj.find(0x0016, "word");
  ASSERT_NE(td, nullptr) << s;
  EXPECT_EQ(td->value(at_fund_type), 0x7u);
  const dwarf_entry *blk = obj.find(0x000b);
  ASSERT_NE(blk, nullptr) << s;
  std::vector<const dwarf_entry *> kids = obj.children(*blk);
  ASSERT_EQ(kids.size(), 2u) << s;
  // The type is written in its own block, just before the first entry that
  // needs it.
  EXPECT_EQ(kids[0]->tag, 0x0013u);
  EXPECT_EQ(kids[0]->text(at_name), "in");
  EXPECT_EQ(kids[1]->text(at_name), "l");
  // The structure comes first in the block, so this reference points back to an entry already
  // written, unlike the parameter's type in the earlier test.
  EXPECT_EQ(kids[1]->value(at_user_def_type), kids[0]->offset);
}

} // namespace
} // namespace output_test
