// The function's start and end, and the saved state of enclosing functions.
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "function-test-support.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

// Overlapping matches count too, since the search resumes one character after the last hit: "aa"
// is found twice in "aaa". The warning tests use this to check an exact number of messages, not
// just that one appeared.
int count_of(const std::string &text, const std::string &what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
    n++;
  return n;
}

// start leaves the function open, so a test can emit insns or change the result before calling
// expand_function_end itself; expand does both ends and returns the chain as text. Neither runs
// instantiate_virtual_regs, so expected texts still show the virtual base registers: 68 under the
// incoming arguments and 69 under the local slots. The first free pseudo is 72.
class FunctionStartTest : public FunctionTest {
protected:
  void start(tree fn) {
    // Setting current_function_decl is the caller's job and comes before either start routine
    // runs. Tests also read the function's result decl back through it afterwards.
    current_function_decl = fn;
    init_function_start(fn, "input.c", 3);
    expand_function_start(fn, 0);
  }
  std::string expand(tree fn) {
    start(fn);
    expand_function_end("input.c", 9, 0);
    return chain_text(get_insns());
  }
};

TEST_F(FunctionStartTest, ParametersAtLevelZeroLiveInTheirArgumentSlots) {
  // a is stored into its word of the register-argument area; b's home there
  // is not aligned for a double, so it gets a local slot.
  std::string t = expand(make_function("f", int_type, {{"a", int_type}, {"b", double_type}}));
  EXPECT_EQ(t, "line 3\n"
               "note NOTE_INSN_DELETED\n"
               "insn (set (mem:SI (reg:SI 68)) (reg:SI 4 a0))\n"
               "insn (set (mem:DF (reg:SI 69)) (reg:DF 6 a2))\n"
               "note NOTE_INSN_FUNCTION_BEG\n"
               "note NOTE_INSN_DELETED\n"
               "note NOTE_INSN_FUNCTION_END\n"
               "line 9\n"
               "label\n");
  // a takes bytes 0 to 3, bytes 4 to 7 are padding, and b takes bytes 8 to 15, which is why it
  // arrives in a2: 16 bytes in all.
  EXPECT_EQ(current_function_args_size, 16);
  EXPECT_EQ(rtx_text(as_decl(as_decl(current_function_decl)->result)->rtl), "(reg/i:SI 2 v0)");
}

TEST_F(FunctionStartTest, ExpandedAndInstantiated) {
  // int f(int a, double b) { int x; x = a; return x; } at level 0, with a
  // call needing 16 bytes of outgoing arguments.
  tree fn = make_function("f", int_type, {{"a", int_type}, {"b", double_type}});
  start(fn);
  // b's 8-byte slot was already laid out by start, so x lands at frame offset 8, directly after
  // it.
  rtx x = assign_stack_local(SImode, 4, 0);
  rtx a = as_decl(as_decl(fn)->arguments)->rtl;
  rtx t = gen_reg_rtx(SImode);
  emit_move_insn(t, a);
  emit_move_insn(x, t);
  rtx result = as_decl(as_decl(fn)->result)->rtl;
  emit_move_insn(result, x);
  // This must be set before instantiate_virtual_regs, because the outgoing area lies below the
  // locals and shifts them. With 16 bytes, b's slot at offset 0 becomes $fp + 16 and x at offset 8
  // becomes $fp + 24.
  current_function_outgoing_args_size = 16;
  expand_function_end("input.c", 9, 0);
  instantiate_virtual_regs(fn, get_insns());
  EXPECT_EQ(chain_text(get_insns()),
            "line 3\n"
            "note NOTE_INSN_DELETED\n"
            "insn (set (mem:SI (reg:SI 0 $0)) (reg:SI 4 a0))\n"
            "insn (set (mem:DF (plus:SI (reg:SI 30 $fp) (const_int 16))) (reg:DF 6 a2))\n"
            "note NOTE_INSN_FUNCTION_BEG\n"
            "note NOTE_INSN_DELETED\n"
            "insn (set (reg:SI 72) (mem:SI (reg:SI 0 $0)))\n"
            "insn (set (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 24))) (reg:SI 72))\n"
            "insn (set (reg/i:SI 2 v0) (mem:SI (plus:SI (reg:SI 30 $fp) (const_int 24))))\n"
            "note NOTE_INSN_FUNCTION_END\n"
            "line 9\n"
            "label\n");
  // a was fetched before instantiation and is printed after it, so this holds only if the
  // parameter's MEM was rewritten in place. Insns and decls that share the rtx then see the same
  // address.
  EXPECT_EQ(rtx_text(a), "(mem:SI (reg:SI 0 $0))") << "the parameter's home is instantiated";
}

TEST_F(FunctionStartTest, OptimisedParametersLiveInPseudosWithStackEquivalences) {
  // Both settings are needed to move parameters into pseudos: SetUp leaves optimize at 0 and
  // obey_regdecls at 1, under which they stay in memory.
  optimize = 1;
  obey_regdecls = 0;
  std::string t = expand(make_function(
      "f", int_type,
      {{"a", int_type}, {"b", int_type}, {"c", int_type}, {"d", int_type}, {"e", int_type}}));
  // The first four words arrive in a0 to a3 and the fifth is loaded from offset 16 of the argument
  // area. That load carries a REG_EQUIV note naming its stack home, while the four register copies
  // carry none.
  EXPECT_EQ(t, "line 3\n"
               "note NOTE_INSN_DELETED\n"
               "insn (set (reg/v:SI 72) (reg:SI 4 a0))\n"
               "insn (set (reg/v:SI 73) (reg:SI 5 a1))\n"
               "insn (set (reg/v:SI 74) (reg:SI 6 a2))\n"
               "insn (set (reg/v:SI 75) (reg:SI 7 a3))\n"
               "insn (set (reg/v:SI 76) (mem:SI (plus:SI (reg:SI 68) (const_int 16)))) "
               "[REG_EQUIV (mem:SI (plus:SI (reg:SI 68) (const_int 16)))]\n"
               "note NOTE_INSN_FUNCTION_BEG\n"
               "note NOTE_INSN_DELETED\n"
               "note NOTE_INSN_FUNCTION_END\n"
               "line 9\n"
               "label\n");
  // One past the highest parameter pseudo: five parameters take 72 to 76. The next check indexes
  // parm_reg_stack_loc by that same register number.
  EXPECT_EQ(max_parm_reg_num(), 77);
  EXPECT_EQ(rtx_text(parm_reg_stack_loc[76]), "(mem:SI (plus:SI (reg:SI 68) (const_int 16)))");
  // Five 4-byte words make 20 bytes, which is rounded up to a multiple of 8.
  EXPECT_EQ(current_function_args_size, 24);
}

TEST_F(FunctionStartTest, AddressTakenParameterKeepsAStackHomeWhenOptimising) {
  optimize = 1;
  obey_regdecls = 0;
  tree fn = make_function("f", int_type, {{"a", int_type}});
  // The mark has to be in place before expand, since the choice between a pseudo and a stack home
  // is made while the function start is expanded.
  as_decl(fn)->arguments->addressable = 1;
  std::string t = expand(fn);
  EXPECT_NE(t.find("insn (set (mem:SI (reg:SI 68)) (reg:SI 4 a0))\n"), std::string::npos) << t;
  EXPECT_EQ(rtx_text(as_decl(as_decl(fn)->arguments)->rtl), "(mem:SI (reg:SI 68))");
}

// The four ints fill offsets 0 to 15, so e owns the word at 16. A big-endian short sits in the
// high-addressed half of that word, at 16 + 4 - 2 = 18; a little-endian one sits at 16.
TEST_F(FunctionStartTest, NarrowStackArgumentIsPaddedBelowOnBigEndian) {
  struct {
    int flags;
    const char *home;
  } cases[] = {{mask_big_endian, "(mem:HI (plus:SI (reg:SI 68) (const_int 18)))"},
               {0, "(mem:HI (plus:SI (reg:SI 68) (const_int 16)))"}};
  for (auto &c : cases) {
    // SetUp runs again for each case to clear what the previous function left behind. It also
    // zeroes target_flags, so the case's flags must be assigned after it.
    SetUp();
    target_flags = c.flags;
    tree fn = make_function(
        "f", int_type,
        {{"a", int_type}, {"b", int_type}, {"c", int_type}, {"d", int_type}, {"e", short_type}});
    expand(fn);
    EXPECT_EQ(rtx_text(as_decl(tree_last(as_decl(fn)->arguments))->incoming_rtl), c.home);
  }
}

// An 8-byte record arrives split over a0 and a1, and both words are stored back to back at offsets
// 0 and 4. The decl can then refer to the whole record as one BLKmode MEM, and i follows at offset
// 8.
TEST_F(FunctionStartTest, StructureInRegistersIsStoredIntoItsHome) {
  tree s = make_record_type(8);
  tree fn = make_function("f", void_type_node, {{"s", s}, {"i", int_type}});
  std::string t = expand(fn);
  EXPECT_NE(t.find("insn (set (mem/s:SI (reg:SI 68)) (reg:SI 4 a0))\n"
                   "insn (set (mem/s:SI (plus:SI (reg:SI 68) (const_int 4))) (reg:SI 5 a1))\n"
                   "insn (set (mem:SI (plus:SI (reg:SI 68) (const_int 8))) (reg:SI 6 a2))\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(rtx_text(as_decl(as_decl(fn)->arguments)->rtl), "(mem/s:BLK (reg:SI 68))");
}

// Even an empty parameter list reports a full register-argument area: 16 bytes, or four 4-byte
// words, by default, and 32 under mask_64bit, where the words are 8 bytes.
TEST_F(FunctionStartTest, ArgumentAreaSizeHasAFloor) {
  struct {
    int flags;
    int size;
  } cases[] = {{0, 16}, {mask_64bit, 32}};
  for (auto &c : cases) {
    SetUp();
    target_flags = c.flags;
    expand(make_function("f", void_type_node, {}));
    EXPECT_EQ(current_function_args_size, c.size);
  }
}

// The choice depends on both the flags and the type. Under mask_single_float a double moves to v0
// while a float stays in $f0, and soft float sends the double to v0 as well. A void function gets
// no result rtx at all.
TEST_F(FunctionStartTest, ReturnValueRegister) {
  struct {
    int flags;
    tree *type;
    const char *reg;
  } cases[] = {
      {0, &double_type, "(reg/i:DF 32 $f0)"},
      {mask_soft_float, &double_type, "(reg/i:DF 2 v0)"},
      {mask_single_float, &double_type, "(reg/i:DF 2 v0)"},
      {mask_single_float, &float_type, "(reg/i:SF 32 $f0)"},
      {0, &int_type, "(reg/i:SI 2 v0)"},
  };
  for (auto &c : cases) {
    SetUp();
    target_flags = c.flags;
    // Only the start is expanded, because the result's rtx is already chosen there.
    start(make_function("f", *c.type, {}));
    EXPECT_EQ(rtx_text(as_decl(as_decl(current_function_decl)->result)->rtl), c.reg);
  }
  SetUp();
  start(make_function("f", void_type_node, {}));
  EXPECT_EQ(as_decl(as_decl(current_function_decl)->result)->rtl, nullptr);
}

// The address of the return area uses up a0, so the declared parameter a shifts to a1. That
// address is kept in pseudo 72, the result decl is a BLKmode MEM through it, and the end of the
// function copies it to v0 for the caller.
TEST_F(FunctionStartTest, StructureReturnTakesTheHiddenAddressFirst) {
  optimize = 1;
  obey_regdecls = 0;
  tree s = make_record_type(12);
  std::string t = expand(make_function("f", s, {{"a", int_type}}));
  EXPECT_EQ(current_function_returns_struct, 1);
  EXPECT_EQ(t, "line 3\n"
               "note NOTE_INSN_DELETED\n"
               "insn (set (reg/v:SI 72) (reg:SI 4 a0))\n"
               "insn (set (reg/v:SI 73) (reg:SI 5 a1))\n"
               "note NOTE_INSN_FUNCTION_BEG\n"
               "note NOTE_INSN_DELETED\n"
               "note NOTE_INSN_FUNCTION_END\n"
               "line 9\n"
               "label\n"
               "insn (set (reg/i:SI 2 v0) (reg/v:SI 72))\n"
               "insn (use (reg/i:SI 2 v0))\n");
  EXPECT_EQ(rtx_text(as_decl(as_decl(current_function_decl)->result)->rtl),
            "(mem/s:BLK (reg/v:SI 72))");
}

// The int arrives whole in pseudo 73 and is narrowed into c's own register 72 only after i has
// been copied out of a1. Narrowing earlier could let the conversion's code disturb an argument
// register that has not been read yet.
TEST_F(FunctionStartTest, OldStyleCharParameterIsConvertedAfterAllArrive) {
  optimize = 1;
  obey_regdecls = 0;
  tree fn = make_function("f", int_type, {{"c", func_test::char_type}, {"i", int_type}}, false);
  // make_function sets the passed type equal to the declared type, so it has to be overridden
  // here, before expansion, to make the two differ.
  as_decl(as_decl(fn)->arguments)->initial = int_type; // passed as int
  std::string t = expand(fn);
  EXPECT_EQ(t, "line 3\n"
               "note NOTE_INSN_DELETED\n"
               "insn (set (reg:SI 73) (reg:SI 4 a0))\n"
               "insn (set (reg/v:SI 74) (reg:SI 5 a1))\n"
               "insn (set (reg/v:QI 72) (subreg:QI (reg:SI 73) 0))\n"
               "note NOTE_INSN_FUNCTION_BEG\n"
               "note NOTE_INSN_DELETED\n"
               "note NOTE_INSN_FUNCTION_END\n"
               "line 9\n"
               "label\n");
}

TEST_F(FunctionStartTest, PseudoResultIsCopiedToTheReturnRegister) {
  start(make_function("f", int_type, {}));
  tree res = as_decl(current_function_decl)->result;
  // Replacing the rtx between start and end makes the result live in pseudo 72 instead of v0. The
  // end must then add a copy after the return label, plus a USE that keeps v0 live up to the
  // function's exit.
  as_decl(res)->rtl = gen_reg_rtx(SImode);
  expand_function_end("input.c", 9, 0);
  std::string t = chain_text(get_insns());
  EXPECT_NE(t.find("label\ninsn (set (reg/i:SI 2 v0) (reg:SI 72))\ninsn (use (reg/i:SI 2 v0))\n"),
            std::string::npos)
      << t;
}

// Both options must be on for the message to appear. The third parameter has no name and must stay
// silent, which the total count of "warning" verifies along with the marked first one.
TEST_F(FunctionStartTest, UnusedParameterWarnsOnlyUnderWAndWunused) {
  struct {
    int extra, unused, warnings;
  } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
  for (auto &c : cases) {
    SetUp();
    extra_warnings = c.extra;
    warn_unused = c.unused;
    tree fn = make_function("f", int_type,
                            {{"used", int_type}, {"unused", int_type}, {nullptr, int_type}});
    // arguments points at the head of the parameter chain, so this marks the first parameter and
    // leaves the second one unused.
    as_decl(fn)->arguments->used = 1; // the front end marks used parameters
    testing::internal::CaptureStderr();
    expand(fn);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(err, "unused parameter `unused'"), c.warnings) << err;
    EXPECT_EQ(count_of(err, "warning"), c.warnings) << err;
  }
}

TEST_F(FunctionStartTest, AggregateReturnWarning) {
  warn_aggregate_return = 1;
  testing::internal::CaptureStderr();
  // The warning is issued while the function is being started, so no expand_function_end is needed
  // to see it.
  start(make_function("f", make_record_type(4), {}));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count_of(err, "function returns an aggregate"), 1) << err;
}

TEST_F(FunctionStartTest, NestedFunctionSavesItsChainAndBuildsTheDisplay) {
  tree outer = make_function("outer", void_type_node, {});
  tree middle = make_function("middle", void_type_node, {});
  tree inner = make_function("inner", void_type_node, {});
  // The context links give the nesting outer, middle, inner. Neither enclosing function is started
  // or pushed; the links alone are enough to build the display.
  as_decl(middle)->context = outer;
  as_decl(inner)->context = middle;
  start(inner);
  EXPECT_EQ(current_function_needs_context, 1);
  ASSERT_EQ(list_length(context_display), 2);
  std::string t = chain_text(get_insns());
  // At -O0 the innermost entry is the chain's stack slot itself; the outer
  // one is loaded from offset 0 of the middle function's frame.
  EXPECT_NE(t.find("insn (set (mem:SI (reg:SI 69)) (reg:SI 2 v0))\n"), std::string::npos) << t;
  EXPECT_NE(t.find("insn (set (reg:SI 72) (mem:SI (reg:SI 69)))\n"
                   "insn (set (reg:SI 73) (mem:SI (reg:SI 72)))\n"),
            std::string::npos)
      << t;
  // The display runs from the outermost function inwards. Operand 1 of an entry's value is the rtx
  // for that function's frame: pseudo 73, loaded through middle's frame, for outer, and the saved
  // chain slot itself for middle.
  tree first = context_display;
  EXPECT_EQ(tree_purpose(first), outer);
  EXPECT_EQ(rtx_text(tree_operand_rtx(tree_value(first), 1)), "(reg:SI 73)");
  EXPECT_EQ(rtx_text(tree_operand_rtx(tree_value(first->chain), 1)), "(mem:SI (reg:SI 69))");
  EXPECT_EQ(tree_purpose(first->chain), middle);
  // sibling was given no context, so there is no enclosing frame to look up. The null result is
  // printed as "(nil)".
  EXPECT_EQ(rtx_text(lookup_static_chain(make_function("sibling", void_type_node, {}))), "(nil)");
}

TEST_F(FunctionStartTest, UnusedNonlocalLabelLosesItsHandler) {
  start(make_function("f", void_type_node, {}));
  nonlocal_goto_handler_slot = gen_reg_rtx(SImode);
  nonlocal_goto_stack_level = gen_reg_rtx(SImode);
  tree kept = make_node(label_decl), dropped = make_node(label_decl);
  rtx kept_label = label_rtx(kept), dropped_label = label_rtx(dropped);
  // The list reads dropped, then kept, while nonlocal_label_rtx_list conses its result and so
  // returns kept first.
  nonlocal_labels = tree_cons(nullptr, dropped, tree_cons(nullptr, kept, nullptr));
  rtx list = nonlocal_label_rtx_list();
  EXPECT_EQ(xexp(list, 0), kept_label) << "in reverse list order";
  EXPECT_EQ(xexp(xexp(list, 1), 0), dropped_label);

  // Emitting the label is what separates the two cases: dropped's label is present in this
  // function's insn chain and kept's is not. delete_handlers removes the first from
  // nonlocal_labels and clears its preserved flag, and leaves the second listed.
  emit_label(dropped_label);
  set_label_preserved(dropped_label, true);
  // One insn writes the handler slot and the next reads the saved stack level, so mentioning
  // either register in either role is covered. The USE that follows mentions neither and must
  // survive.
  emit_insn(gen_rtx(SET, VOIDmode, nonlocal_goto_handler_slot, const0_rtx));
  emit_insn(gen_rtx(SET, VOIDmode, gen_reg_rtx(SImode), nonlocal_goto_stack_level));
  rtx other = emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  delete_handlers();
  EXPECT_EQ(list_length(nonlocal_labels), 1);
  EXPECT_EQ(tree_value(nonlocal_labels), kept);
  EXPECT_FALSE(label_preserved(dropped_label));
  int deleted = 0;
  // Deleted insns are still linked into the chain and only carry a flag, so they can be counted by
  // walking it.
  for (rtx insn = get_insns(); insn; insn = insn_next(insn))
    if (insn_kind_p(get_code(insn)) && get_code(insn) == INSN && insn_deleted(insn))
      deleted++;
  EXPECT_EQ(deleted, 2);
  EXPECT_FALSE(insn_deleted(other));
}

// ---- Nested functions ----------------------------------------------------------------------

TEST_F(FunctionStartTest, TheNextFunctionStartsFromNothingThePreviousLeft) {
  // State that one function's passes leave in their modules is put back at
  // the next function's start, not only at the next translation unit's.
  expand(make_function("f", int_type, {{"a", int_type}}));
  // The array gives reg_renumber a non-null value to be cleared; its contents are not read here.
  static int16_t renumbered[1];
  frame_pointer_needed = 1;
  caller_save_needed = 1;
  reload_in_progress = 1;
  n_basic_blocks = 7;
  reg_renumber = renumbered;
  rtx_equal_function_value_matters = 0;
  for (int level : {0, 2}) {
    optimize = level;
    // The value 7 matches neither expected result, so a start that left the variable alone would
    // fail at both levels. It becomes 1 at level 0 and 0 at level 2.
    cse_not_expected = 7;
    start(make_function("g", int_type, {}));
    EXPECT_EQ(cse_not_expected, level == 0) << level;
  }
  EXPECT_EQ(frame_pointer_needed, 0);
  EXPECT_EQ(caller_save_needed, 0);
  EXPECT_EQ(reload_in_progress, 0);
  EXPECT_EQ(n_basic_blocks, 0);
  EXPECT_EQ(reg_renumber, nullptr);
  EXPECT_EQ(rtx_equal_function_value_matters, 1);
}

// Adds nothing to the fixture but a suite name of its own for the tests of push_function_context
// and pop_function_context.
class FunctionContextTest : public FunctionStartTest {};

TEST_F(FunctionContextTest, TheReturnAddressCopyBelongsToItsOwnFunction) {
  // Each function copies the return address at its own start; a nested
  // function neither uses the enclosing function's copy nor leaves its own.
  tree outer = make_function("outer", void_type_node, {});
  start(outer);
  rtx outer_copy = gen_reg_rtx(SImode);
  return_address_value = outer_copy;
  // The push must come while outer's state is still current, because start(nested) overwrites the
  // same global variables.
  push_function_context();
  tree nested = make_function("nested", void_type_node, {});
  as_decl(nested)->context = outer;
  start(nested);
  EXPECT_EQ(return_address_value, nullptr);
  // A different register is left here on purpose: the check after the pop can then tell outer's
  // copy from the nested function's.
  return_address_value = gen_reg_rtx(SImode);
  expand_function_end("input.c", 4, 0);
  pop_function_context();
  EXPECT_EQ(return_address_value, outer_copy);
}

TEST_F(FunctionContextTest, PopRestoresTheOuterFunctionWhereItStopped) {
  tree outer = make_function("outer", int_type, {{"a", int_type}});
  start(outer);
  rtx slot = assign_stack_local(SImode, 4, 0);
  assign_stack_temp(SImode, 4, 0);
  rtx r = gen_reg_rtx(SImode);
  rtx label = gen_label_rtx();
  rtx last = emit_insn(gen_rtx(USE, VOIDmode, r));
  current_function_calls_alloca = 1;
  current_function_outgoing_args_size = 24;
  // These snapshots are taken after the last change to outer and before the push, so they describe
  // the exact point at which its expansion has to resume.
  int frame = frame_offset, regs = max_reg_num(), uid = get_max_uid();
  rtx parm_rtl = as_decl(as_decl(outer)->arguments)->rtl;
  rtx slots = stack_slot_list;
  temp_slot *temps = temp_slots;

  tree nested = make_function("nested", int_type, {{"b", int_type}});
  as_decl(nested)->context = outer;
  push_function_context();
  // The newest suspended function is at the head of outer_function_chain, and the lookup by decl
  // must return that very record.
  EXPECT_EQ(find_function_data(outer), outer_function_chain);
  start(nested);
  // Frame offsets restart for the nested function: its 4-byte chain slot is the whole frame so
  // far, since b stays in its argument slot without optimisation.
  EXPECT_EQ(frame_offset, 4) << "the nested function's own chain slot";
  EXPECT_EQ(get_insns() != nullptr && get_last_insn() != last, true);
  rtx inner_label = gen_label_rtx();
  // This grows the nested function's frame and slot list, so the checks after the pop would notice
  // if either leaked into outer.
  assign_stack_local(DImode, 8, 0);
  expand_function_end("input.c", 5, 0);
  pop_function_context();

  EXPECT_EQ(current_function_decl, outer);
  EXPECT_EQ(outer_function_chain, nullptr);
  EXPECT_EQ(get_last_insn(), last);
  EXPECT_EQ(frame_offset, frame);
  EXPECT_EQ(max_reg_num(), regs);
  EXPECT_EQ(get_max_uid(), uid);
  EXPECT_EQ(stack_slot_list, slots);
  EXPECT_EQ(temp_slots, temps);
  EXPECT_EQ(current_function_calls_alloca, 1);
  EXPECT_EQ(current_function_outgoing_args_size, 24);
  EXPECT_EQ(current_function_needs_context, 0);
  EXPECT_EQ(as_decl(as_decl(outer)->arguments)->rtl, parm_rtl);
  // The test does not set this flag itself; it is 1 as a result of the push and pop around a
  // nested function.
  EXPECT_EQ(current_function_contains_functions, 1);
  // Label numbers are deliberately not rewound, unlike register numbers and insn uids. Labels of
  // the nested and outer functions end up in one assembly output, so a reused number would define
  // the same label twice.
  EXPECT_GT(code_label_number(gen_label_rtx()), code_label_number(inner_label));
  EXPECT_GT(code_label_number(inner_label), code_label_number(label));
  // slot may be first or second in the list, because assign_stack_temp made another slot after it.
  // Either position is accepted.
  EXPECT_EQ(slot, xexp(stack_slot_list, 0) == slot ? slot : xexp(xexp(stack_slot_list, 1), 0));
}

TEST_F(FunctionContextTest, EverySavedVariableComesBack) {
  tree outer = make_function("outer", void_type_node, {});
  start(outer);
  int *ints[] = {&current_function_pops_args,
                 &current_function_returns_struct,
                 &current_function_returns_pcc_struct,
                 &current_function_needs_context,
                 &current_function_calls_setjmp,
                 &current_function_calls_longjmp,
                 &current_function_calls_alloca,
                 &current_function_has_nonlocal_label,
                 &current_function_has_nonlocal_goto,
                 &current_function_args_size,
                 &current_function_pretend_args_size,
                 &current_function_varargs,
                 &current_function_stdarg,
                 &max_parm_reg,
                 &current_function_outgoing_args_size,
                 &frame_offset,
                 &function_call_count,
                 &temp_slot_level,
                 &current_function_uses_const_pool,
                 &current_function_uses_pic_offset_table};
  rtx *rtxes[] = {&nonlocal_goto_handler_slot,
                  &nonlocal_goto_stack_level,
                  &current_function_arg_offset_rtx,
                  &current_function_return_rtx,
                  &cleanup_label,
                  &return_label,
                  &save_expr_regs,
                  &stack_slot_list,
                  &parm_birth_insn,
                  &tail_recursion_label,
                  &tail_recursion_reentry,
                  &current_function_internal_arg_pointer,
                  &arg_pointer_save_area,
                  &last_parm_insn,
                  &current_function_epilogue_delay_list};
  tree *trees[] = {&nonlocal_labels, &rtl_expr_chain, &context_display, &trampoline_list};
  // One counter runs through both the ints and the register numbers: the 20 ints take 100 to 119
  // and the 15 registers 120 to 134. All values differ, so two variables restored into each
  // other's place would be caught.
  int value = 100;
  for (int *v : ints)
    *v = value++;
  std::vector<rtx> rtx_values;
  for (rtx *v : rtxes) {
    *v = gen_rtx(REG, SImode, value++);
    rtx_values.push_back(*v);
  }
  std::vector<tree> tree_values;
  // The trees are compared by address later, so a fresh empty list node is enough to identify each
  // variable.
  for (tree *v : trees) {
    *v = make_node(tree_list);
    tree_values.push_back(*v);
  }
  rtx *homes = parm_reg_stack_loc;
  const char *name = current_function_name;

  push_function_context();
  tree nested = make_function("nested", void_type_node, {});
  as_decl(nested)->context = outer;
  // Starting and ending a real function in between overwrites the globals, so equal values
  // afterwards come from the restore.
  start(nested);
  expand_function_end("input.c", 4, 0);
  pop_function_context();

  // The count restarts from the same base and walks the array in the same order, which reproduces
  // the value given to each int. A variable added to a table is covered without further changes.
  value = 100;
  for (int *v : ints)
    EXPECT_EQ(*v, value++);
  for (size_t i = 0; i < std::size(rtxes); i++)
    EXPECT_EQ(*rtxes[i], rtx_values[i]) << i;
  for (size_t i = 0; i < std::size(trees); i++)
    EXPECT_EQ(*trees[i], tree_values[i]) << i;
  EXPECT_EQ(parm_reg_stack_loc, homes);
  EXPECT_EQ(current_function_name, name);
  EXPECT_EQ(current_function_decl, outer);
  EXPECT_EQ(current_function_contains_functions, 1);
}

// Suspended functions form a stack, innermost first: while inner is open the head is middle and
// its outer link is the outer function. The pops must therefore come in the reverse order of the
// pushes.
TEST_F(FunctionContextTest, TwoLevelsDeep) {
  tree outer = make_function("outer", void_type_node, {});
  tree middle = make_function("middle", void_type_node, {});
  tree inner = make_function("inner", void_type_node, {});
  as_decl(middle)->context = outer;
  as_decl(inner)->context = middle;
  start(outer);
  assign_stack_local(SImode, 4, 0);
  push_function_context();
  start(middle);
  assign_stack_local(DImode, 8, 0);
  int middle_frame = frame_offset;
  push_function_context();
  start(inner);
  EXPECT_EQ(find_function_data(outer), outer_function_chain->outer);
  EXPECT_EQ(find_function_data(middle), outer_function_chain);
  // inner is dropped without expand_function_end, as the pop needs only the saved record of
  // middle.
  pop_function_context();
  EXPECT_EQ(current_function_decl, middle);
  EXPECT_EQ(frame_offset, middle_frame);
  pop_function_context();
  EXPECT_EQ(current_function_decl, outer);
  // Just the one int local: outer is not nested and so has no chain slot, while middle's frame
  // holds such a slot besides its 8-byte local.
  EXPECT_EQ(frame_offset, 4);
}

// Nothing has been pushed, so the chain is empty. EXPECT_DEATH evaluates its statement in a child
// process, so the abort does not end the test run.
TEST_F(FunctionContextTest, FindingAFunctionThatIsNotSuspendedAborts) {
  // The report names the routine and what it did not find.
  EXPECT_DEATH(find_function_data(make_function("g", void_type_node, {})),
               "internal error: find_function_data: function is not suspended");
}

} // namespace
