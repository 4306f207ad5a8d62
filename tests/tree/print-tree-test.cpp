// The tree dump.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tree/print-tree.h"
#include "tree-fixture.h"

namespace {

using tree_test::TreeTest;

// The dump with every node address replaced by "@".
std::string masked(const std::string &text) {
  // Only the hex digits right after a node's code are replaced, so names and values stay:
  // "<integer_cst 5f00 32>" becomes "<integer_cst @ 32>". Without this the expected texts would
  // change with each run.
  static const std::regex address("<([a-z_]+) [0-9a-f]+");
  return std::regex_replace(text, address, "<$1 @");
}

std::string dump(tree node) {
  // debug_tree writes to stderr, so the capture has to start before the call.
  testing::internal::CaptureStderr();
  debug_tree(node);
  return masked(testing::internal::GetCapturedStderr());
}

TEST_F(TreeTest, DumpOfASmallDeclaration) {
  // Both are set before x is made, because the declaration takes its file and line from them.
  input_filename = "t.c";
  lineno = 3;
  as_type(integer_type_node)->name = get_identifier("int");
  // The constant is given as a low and a high word. The high word of -1 extends the sign, which
  // makes 0x80000000 print as -2147483648.
  as_type(integer_type_node)->min = int_cst(integer_type_node, 0x80000000u, -1);
  as_type(integer_type_node)->max = int_cst(integer_type_node, 0x7fffffffu, 0);
  tree x = var("x", integer_type_node);
  as_decl(x)->size = as_type(integer_type_node)->size;
  as_decl(x)->align = 32;
  as_decl(x)->mode = SImode;
  x->used = 1;
  // The size node is shared with the type, so its second appearance is brief.
  EXPECT_EQ(dump(x), " <var_decl @ x\n"
                     "    type <integer_type @ int allocated from permanent_obstack\n"
                     "        permanent SI\n"
                     "        size <integer_cst @ constant permanent 32>\n"
                     "        align 32 symtab 0 precision 32\n"
                     "        min <integer_cst @ constant permanent -2147483648>\n"
                     "        max <integer_cst @ constant permanent 2147483647>>\n"
                     "    allocated from permanent_obstack\n"
                     "    used permanent SI file t.c line 3 size <integer_cst @ 32>\n"
                     "    align 32>\n");
}

std::string brief(tree node) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_node_brief(f, "v", node, 0);
  // The stream must be closed before buf is read, since open_memstream sets the buffer and length
  // only on a flush or close. The buffer then belongs to the caller, who frees it after the text
  // is copied.
  fclose(f);
  std::string out = masked(buf);
  free(buf);
  return out;
}

TEST_F(TreeTest, DumpOfIntegerAndRealConstants) {
  EXPECT_EQ(brief(int_cst(integer_type_node, 0xfffffffbu, -1)), "v <integer_cst @ -5>");
  // High word 1 and low word 0 make 2 to the 32nd. A value that is not just the sign extension of
  // its low word is printed in hex with both words.
  EXPECT_EQ(brief(int_cst(long_long_type, 0, 1)), "v <integer_cst @ 0x100000000>");
  EXPECT_EQ(brief(int_cst(integer_type_node, 7, 0)), "v <integer_cst @ 7>");
  EXPECT_EQ(brief(int_cst(long_long_type, 0, -1)), "v <integer_cst @ 0xffffffff00000000>");
  tree ov = int_cst(integer_type_node, 1, 0);
  set_tree_constant_overflow(ov, true);
  EXPECT_EQ(brief(ov), "v <integer_cst @ overflow 1>");

  tree dbl = make_node(real_type);
  as_type(dbl)->mode = DFmode;
  // The low word comes first. An exponent of all ones with a zero fraction is infinity; setting
  // the lowest fraction bit, as the next case does, makes it a NaN.
  uint32_t inf_words[2] = {0, 0x7ff00000u};
  EXPECT_EQ(brief(build_real(dbl, real_value_from_words(inf_words[0], inf_words[1]))),
            "v <real_cst @ Inf>");
  EXPECT_EQ(brief(build_real(dbl, real_value_from_words(1, 0x7ff00000u))), "v <real_cst @ Nan>");
  std::string half = brief(build_real(dbl, ereal_atof("0.5", DFmode)));
  // Only the leading digit is compared, so the number of digits and the exponent's form are left
  // open.
  EXPECT_EQ(half.rfind("v <real_cst @ 5.", 0), 0u) << half;
}

TEST_F(TreeTest, DumpOfAChainShowsItInFullOnlyAtTheSecondLevel) {
  tree a = var("a", integer_type_node);
  tree b = var("b", integer_type_node);
  tree c = var("c", integer_type_node);
  a->chain = b;
  b->chain = c;
  tree list = build_tree_list(nullptr, a);
  std::string out = dump(list);
  // a is printed at column 4, so its chain b in full at column 8, whose own
  // chain c is only named.
  EXPECT_NE(out.find("\n    value <var_decl @ a"), std::string::npos) << out;
  EXPECT_NE(out.find("\n        chain <var_decl @ b"), std::string::npos) << out;
  EXPECT_NE(out.find(" chain <var_decl @ c>"), std::string::npos) << out;
  // c must not get a line of its own at column 12, which a full dump at the third level would give
  // it.
  EXPECT_EQ(out.find("\n            chain <var_decl @ c"), std::string::npos) << out;
}

TEST_F(TreeTest, DumpOfACycleTerminates) {
  tree rec = make_node(record_type);
  as_type(rec)->name = get_identifier("s");
  // The record leads back to itself twice, through the pointer type of its field and through the
  // field's context. A node already shown is only named, which ends both loops and the list's own.
  tree field = build_decl(field_decl, get_identifier("next"), build_pointer_type(rec));
  as_decl(field)->context = rec;
  as_type(rec)->fields = field;
  tree list = build_tree_list(nullptr, rec);
  list->chain = list; // a list that contains itself
  std::string out = dump(list);
  EXPECT_NE(out.find("fields <field_decl @ next"), std::string::npos) << out;
  EXPECT_NE(out.find("chain <tree_list @>"), std::string::npos) << out;
  EXPECT_NE(out.find("context <record_type @ s>"), std::string::npos) << out;
}

TEST_F(TreeTest, DeepNodesAreBrief) {
  // A chain of nested negations: from column 25 on every node is brief.
  tree e = var("leaf", integer_type_node);
  // Each level indents by 4, so the nodes at columns 0 to 24 are printed in full and the eighth is
  // brief. The innermost negations and the leaf are never reached.
  for (int i = 0; i < 10; i++)
    e = build1(negate_expr, integer_type_node, e);
  std::string out = dump(e);
  EXPECT_NE(out.find("\n                        arg 0 <negate_expr @"), std::string::npos) << out;
  EXPECT_NE(out.find(" arg 0 <negate_expr @>"), std::string::npos) << out;
  EXPECT_EQ(out.find("leaf"), std::string::npos) << out;
}

TEST_F(TreeTest, DumpShowsRtlSlotsOfExpressions) {
  // Operand 2 of a save_expr is an rtx slot, so it has to be dumped as "rtl" and not followed as a
  // tree; an empty slot prints (nil).
  tree s = build(save_expr_code, integer_type_node, var("v", integer_type_node), nullptr, nullptr);
  std::string out = dump(s);
  EXPECT_NE(out.find("arg 0 <var_decl @ v"), std::string::npos) << out;
  EXPECT_NE(out.find("\n    rtl 2 (nil)\n"), std::string::npos) << out;

  // A with_cleanup_expr holds an rtx in operand 1 only; its cleanup is a tree.
  tree cleanup = var("cleanup", integer_type_node);
  tree w =
      build(with_cleanup_expr, integer_type_node, var("w", integer_type_node), nullptr, cleanup);
  out = dump(w);
  EXPECT_NE(out.find("\n    rtl 1 (nil)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("arg 2 <var_decl @ cleanup"), std::string::npos) << out;
}

TEST_F(TreeTest, IndentTo) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  // Column 0 adds nothing to the text, while column 3 starts a new line and pads it, hence a
  // single newline for two calls.
  indent_to(f, 0);
  indent_to(f, 3);
  fclose(f);
  EXPECT_STREQ(buf, "\n   ");
  free(buf);
}

} // namespace
