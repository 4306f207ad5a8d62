// Binding contours and local declarations: the storage each kind of
// variable gets, the stack save and restore around variable-sized objects,
// initial values and the unused-variable warning.
#include "stmt-test-support.h"

#include "base/flags.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expand/stmt.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/tree.h"

namespace stmt_test {
namespace {

// Opens binding contours, declares variables in them and closes them again, then looks at the RTL
// given to each declaration and at the text of the chain. The fixture makes declarations that have
// no RTL, through local and vla, so that expand_decl is what chooses their storage; var gives a
// declaration that already has a register. Flags such as obey_regdecls and flag_float_store are
// globals read during expansion and must be set before the declaration is expanded. A contour has
// to be open before expand_decl and is closed by expand_end_bindings, which also emits stack
// restores, cleanups and warnings.
struct BindTest : StmtTest {
  tree real_type = nullptr;
  void SetUp() override {
    StmtTest::SetUp();
    // The member hides the tree code of the same name, hence the leading colons. Mode, size in
    // bits and alignment are filled in by hand because a bare node has none of them.
    real_type = make_node(::real_type);
    as_type(real_type)->mode = SFmode;
    as_type(real_type)->size = build_int_2(32, 0);
    as_type(real_type)->align = 32;
  }
  // A local variable declaration with no RTL yet.
  tree local(const char *name, tree type) {
    tree d = build_decl(var_decl, get_identifier(name), type);
    // Mode, size and alignment are copied from the type here, as expand_decl works from the fields
    // of the declaration.
    as_decl(d)->mode = as_type(type)->mode;
    as_decl(d)->size = as_type(type)->size;
    as_decl(d)->align = as_type(type)->align;
    return d;
  }
  // A variable-sized array whose size in bits is the value of n.
  tree vla(const char *name) {
    tree d = build_decl(var_decl, get_identifier(name), int_type);
    as_decl(d)->mode = BLKmode;
    // The size is a variable rather than a constant, which makes it known only at run time. Each
    // call makes a new n, and so takes one more pseudo register.
    as_decl(d)->size = var("n", int_type);
    as_decl(d)->align = 32;
    return d;
  }
  // Lines of the listing that save the stack pointer into a register, and
  // that restore it from one.
  int saves() { return count_lines(true); }
  int restores() { return count_lines(false); }
  int count_lines(bool save) {
    std::string text = listing();
    int n = 0;
    size_t at = 0;
    while ((at = text.find("(set r", at)) != std::string::npos) {
      size_t end = text.find('\n', at);
      std::string line = text.substr(at, end - at);
      // A save copies r29 into some other register, so the line must end in r29 and must not begin
      // by setting it.
      bool is_save =
          line.size() > 6 && line.substr(line.size() - 5) == " r29)" && line.find("(set r29") != 0;
      // The trailing r asks for a plain register as the source, so an adjustment of r29 by an
      // expression is not counted as a restore.
      bool is_restore = line.find("(set r29 r") == 0;
      n += save ? is_save : is_restore;
      // When the last line has no newline, end is npos; the next find then starts there, fails and
      // ends the loop.
      at = end;
    }
    return n;
  }
};

TEST_F(BindTest, StorageByKindOfVariable) {
  // The rows are best read in pairs. With obey_regdecls set, only the register keyword moves the
  // variable from memory to a register; with it clear, an ordinary local gets a register anyway.
  // The volatile row also has the register keyword, which shows that volatile wins. The last two
  // rows differ only in flag_float_store.
  struct {
    const char *what;
    int obey_regdecls;
    int float_store;
    bool is_real;
    bool is_volatile;
    bool is_register;
    rtx_code expected;
  } rows[] = {
      {"ordinary local at -O0", 1, 0, false, false, false, MEM},
      {"register local at -O0", 1, 0, false, false, true, REG},
      {"ordinary local when optimising", 0, 0, false, false, false, REG},
      {"volatile local", 0, 0, false, true, true, MEM},
      {"float local", 0, 0, true, false, false, REG},
      {"float local under -ffloat-store", 0, 1, true, false, false, MEM},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    init_emit();
    init_stmt_for_function();
    obey_regdecls = row.obey_regdecls;
    flag_float_store = row.float_store;
    expand_start_bindings(0);
    tree d = local("v", row.is_real ? real_type : int_type);
    d->volatile_flag = row.is_volatile;
    as_decl(d)->regdecl = row.is_register;
    expand_decl(d);
    ASSERT_NE(as_decl(d)->rtl, nullptr);
    EXPECT_EQ(get_code(as_decl(d)->rtl), row.expected);
    if (row.expected == REG) {
      EXPECT_TRUE(reg_user_variable(as_decl(d)->rtl));
    }
    if (row.is_volatile) {
      EXPECT_TRUE(mem_volatile(as_decl(d)->rtl));
    }
    expand_end_bindings(nullptr, 0, 0);
  }
}

TEST_F(BindTest, StaticExternalAndErroneousDeclarations) {
  expand_start_bindings(0);
  tree s = local("s", int_type);
  s->static_flag = 1;
  tree e = local("e", int_type);
  as_decl(e)->external = 1;
  tree bad = local("bad", int_type);
  bad->type = error_mark_node;
  expand_decl(s);
  expand_decl(e);
  expand_decl(bad);
  // Static and external variables get no RTL from expand_decl. The erroneous one gets a
  // placeholder memory reference, so its RTL is not null.
  EXPECT_EQ(as_decl(s)->rtl, nullptr);
  EXPECT_EQ(as_decl(e)->rtl, nullptr);
  EXPECT_EQ(dump_line(as_decl(bad)->rtl), "(mem:BLK (const_int 0))");
  expand_end_bindings(nullptr, 0, 0);
}

TEST_F(BindTest, ArraySizedByItsInitializer) {
  obey_regdecls = 0;
  expand_start_bindings(0);
  tree a = local("a", int_type);
  as_decl(a)->mode = BLKmode;
  as_decl(a)->size = nullptr;
  as_decl(a)->initial = cst(1);
  expand_decl(a);
  rtx first = as_decl(a)->rtl;
  ASSERT_EQ(get_code(first), MEM);
  // With no size yet, no slot can be made, so the variable is a memory reference through a pseudo
  // register that is filled in later.
  rtx pointer = mem_address(first);
  ASSERT_EQ(get_code(pointer), REG);
  // The size is now known: a slot, whose address goes into the pointer.
  as_decl(a)->size = build_int_2(96, 0);
  expand_decl(a);
  EXPECT_EQ(get_code(as_decl(a)->rtl), MEM);
  EXPECT_EQ(as_decl(a)->align, 64);
  // r69 addresses the new slot and r72 is the pointer made by the first call. Setting r72 now
  // makes references already built through it reach the slot. The alignment has gone up from 32 to
  // 64 as well.
  EXPECT_EQ(listing(), "note NOTE_INSN_BLOCK_BEG\n(set r72 r69)\n");
  expand_end_bindings(nullptr, 0, 0);
}

TEST_F(BindTest, VariableSizedObjectSavesAndRestoresTheStack) {
  expand_start_bindings(0); // the function's outermost contour
  expand_start_bindings(0);
  tree a = vla("a");
  tree b = vla("b");
  expand_decl(a);
  expand_decl(b);
  // The second object does not save again: one saved value per contour is enough to release both.
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(get_code(as_decl(a)->rtl), MEM);
  EXPECT_EQ(as_decl(a)->align, 64);
  expand_end_bindings(nullptr, 1, 0);
  EXPECT_EQ(restores(), 1);
  std::string text = listing();
  // The save sits right after the inner contour's begin note.
  EXPECT_EQ(text.find("note NOTE_INSN_BLOCK_BEG\nnote NOTE_INSN_BLOCK_BEG\n(set r74 r29)\n"), 0u)
      << text;
  // The two sizes took r72 and r73, so the saved stack pointer is in r74. It must be put back
  // before the end note, as the space belongs to the block.
  EXPECT_NE(text.find("(set r29 r74)\nnote NOTE_INSN_BLOCK_END\n"), std::string::npos) << text;

  // A block that ends in a barrier restores nothing.
  init_emit();
  init_stmt_for_function();
  expand_start_bindings(0);
  expand_decl(vla("c"));
  // This shows that there was a saved value to restore, so the zero below comes from the barrier
  // and not from a missing save.
  EXPECT_EQ(saves(), 1);
  emit_jump(gen_label_rtx());
  expand_end_bindings(nullptr, 1, 0);
  EXPECT_EQ(restores(), 0);
}

TEST_F(BindTest, UnusedVariableWarning) {
  warn_unused = 1;
  tree used = local("used", int_type);
  used->used = 1;
  tree unused = local("unused", int_type);
  tree sys = local("sys", int_type);
  as_decl(sys)->in_system_header = 1;
  tree st = local("st", int_type);
  st->static_flag = 1;
  // expand_end_bindings walks the chain from the variable it is given, so linking the four here
  // puts them all to the test. A static variable is warned about like an ordinary one, while one
  // from a system header is left out.
  used->chain = unused;
  unused->chain = sys;
  sys->chain = st;
  expand_start_bindings(0);
  expand_end_bindings(used, 0, 0);
  std::string said = messages();
  EXPECT_NE(said.find("unused variable `unused'"), std::string::npos) << said;
  EXPECT_NE(said.find("unused variable `st'"), std::string::npos) << said;
  EXPECT_EQ(said.find("`used'"), std::string::npos) << said;
  EXPECT_EQ(said.find("`sys'"), std::string::npos) << said;
}

TEST_F(BindTest, InitialValues) {
  tree x = var("x", int_type);
  as_decl(x)->initial = cst(5);
  x->used = 0;
  expand_decl_init(x);
  // Storing the initial value must not count as a use, or an initialised but otherwise unused
  // variable would escape the warning.
  EXPECT_FALSE(x->used);
  tree bad = var("bad", int_type);
  as_decl(bad)->initial = error_mark_node;
  expand_decl_init(bad);
  tree braced = var("braced", int_type);
  as_decl(braced)->initial = tree_cons(nullptr, cst(1), nullptr);
  expand_decl_init(braced);
  // The erroneous initialiser stores 0 in r73, and the list emits nothing, which is why there is
  // no third set.
  EXPECT_EQ(listing(), "(set r72 5)\n(set r73 0)\n");
}

TEST_F(BindTest, ContoursNoteTheirBlocks) {
  expand_start_bindings(0);
  rtx begin = get_last_insn();
  expand_end_bindings(nullptr, 0, 0);
  // No block node: the begin note is deleted and no end note made.
  EXPECT_EQ(note_line_or_kind(begin), NOTE_INSN_DELETED);
  EXPECT_EQ(listing(), "");
  expand_start_bindings(1);
  expand_end_bindings(nullptr, 1, 0);
  tree block = make_node(::block);
  // The note is attached after the contour is closed, since the end note does not exist before
  // that.
  remember_end_note(block);
  ASSERT_NE(as_block(block)->end_note, nullptr);
  EXPECT_EQ(note_line_or_kind(as_block(block)->end_note), NOTE_INSN_BLOCK_END);
  // The exit label sits before the end note.
  EXPECT_EQ(listing(), "note NOTE_INSN_BLOCK_BEG\nL1:\nnote NOTE_INSN_BLOCK_END\n");
  EXPECT_EQ(stmt_state.block_stack, nullptr);
}

TEST_F(BindTest, UseOfEachVariableAtTheEndUnderObeyRegdecls) {
  tree r = var("r", int_type);
  tree s = var("s", int_type);
  r->chain = s;
  expand_start_bindings(0);
  expand_end_bindings(r, 0, 0);
  // The uses keep both registers live up to the end of the block. No notes show, because the
  // contour was closed with a second argument of 0.
  EXPECT_EQ(listing(), "(use r72)\n(use r73)\n");
}

TEST_F(BindTest, Cleanups) {
  // With no contour open there is nowhere to record a cleanup; the result 0 says so, and nothing
  // stays pending.
  EXPECT_EQ(expand_decl_cleanup(var("x", int_type), call("g")), 0);
  EXPECT_EQ(last_cleanup_this_contour(), nullptr);
  EXPECT_EQ(any_pending_cleanups(1), 0);
  expand_start_bindings(0);
  tree x = var("x", int_type);
  EXPECT_EQ(expand_decl_cleanup(x, call("undo")), 1);
  EXPECT_EQ(tree_purpose(last_cleanup_this_contour()), x);
  EXPECT_EQ(any_pending_cleanups(1), 1);
  expand_start_bindings(0);
  // Leaving the inner contour would run the enclosing contour's cleanup.
  EXPECT_EQ(last_cleanup_this_contour(), nullptr);
  // any_pending_cleanups also looks at the enclosing contours, so it still finds undo, while
  // last_cleanup_this_contour looks at the innermost one alone.
  EXPECT_EQ(any_pending_cleanups(1), 1);
  EXPECT_EQ(any_pending_cleanups(0), 1);
  // Closing the inner contour runs nothing: undo appears once in the listing, after body.
  expand_end_bindings(nullptr, 0, 0);
  expand_expr_stmt(call("body"));
  expand_end_bindings(nullptr, 0, 0);
  // The cleanup runs when the contour closes.
  EXPECT_EQ(listing(), "call (parallel (set r2 (call (mem body) 16)) (clobber r31))\ncall "
                       "(parallel (set r2 (call (mem undo) 16)) (clobber r31))\n");
}

} // namespace
} // namespace stmt_test
