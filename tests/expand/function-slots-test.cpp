// Stack slots and the recycling of temporary slots.
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "function-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

class SlotsTest : public FunctionTest {};

TEST_F(SlotsTest, LocalsGrowUpwardFromTheVirtualFrameRegister) {
  struct {
    machine_mode mode;
    int size, align;
    const char *address;
    int frame_after;
  } cases[] = {
      {QImode, 1, 0, "(reg:SI 69)", 1},
      {SImode, 4, 0, "(plus:SI (reg:SI 69) (const_int 4))", 8},
      {DFmode, 8, 0, "(plus:SI (reg:SI 69) (const_int 8))", 16},
      {BLKmode, 3, 0, "(plus:SI (reg:SI 69) (const_int 16))", 19},
      {BLKmode, 3, -1, "(plus:SI (reg:SI 69) (const_int 24))", 32},
      {HImode, 2, 64, "(plus:SI (reg:SI 69) (const_int 32))", 34},
  };
  for (auto &c : cases) {
    rtx slot = assign_stack_local(c.mode, c.size, c.align);
    EXPECT_EQ(rtx_text(mem_address(slot)), c.address);
    EXPECT_EQ(get_mode(slot), c.mode);
    EXPECT_EQ(frame_offset, c.frame_after);
    EXPECT_EQ(xexp(stack_slot_list, 0), slot);
  }
  EXPECT_EQ(get_frame_size(), 34);
}

TEST_F(SlotsTest, NarrowValueSitsAtTheHighEndOnBigEndian) {
  target_flags = mask_big_endian;
  frame_offset = 1;
  rtx slot = assign_stack_local(QImode, 4, 0);
  EXPECT_EQ(rtx_text(mem_address(slot)), "(plus:SI (reg:SI 69) (const_int 4))");
  EXPECT_EQ(frame_offset, 5);
}

TEST_F(SlotsTest, AfterInstantiationSlotsAreAddressedFromTheFramePointer) {
  struct {
    int flags;
    const char *address;
  } cases[] = {{0, "(plus:SI (reg:SI 30 $fp) (const_int 20))"},
               {mask_abicalls, "(plus:SI (reg:SI 30 $fp) (const_int 28))"}};
  for (auto &c : cases) {
    SetUp();
    target_flags = c.flags;
    current_function_outgoing_args_size = 16;
    assign_stack_local(SImode, 4, 0);
    tree fn = make_function("f", void_type_node, {});
    current_function_decl = fn;
    instantiate_virtual_regs(fn, get_insns());
    EXPECT_EQ(rtx_text(mem_address(assign_stack_local(SImode, 4, 0))), c.address);
  }
}

TEST_F(SlotsTest, FreedTemporaryOfTheSameModeAndSizeIsReused) {
  rtx a = assign_stack_temp(SImode, 4, 0);
  free_temp_slots();
  rtx b = assign_stack_temp(SImode, 4, 0);
  EXPECT_EQ(a, b);
  free_temp_slots();
  rtx df = assign_stack_temp(DFmode, 8, 0);
  free_temp_slots();
  rtx di = assign_stack_temp(DImode, 8, 0);
  EXPECT_NE(df, di) << "a DImode temporary does not take a DFmode slot";
  EXPECT_EQ(frame_offset, 24) << "the DFmode slot and the DImode one are aligned to 8";
}

TEST_F(SlotsTest, BestFitBlockIsSplitWhenEnoughRemains) {
  rtx big = assign_stack_temp(BLKmode, 40, 0);
  free_temp_slots();
  rtx part = assign_stack_temp(BLKmode, 12, 0);
  EXPECT_EQ(part, big);
  temp_slot *used = find_temp_slot_from_address(mem_address(part));
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->size, 16);
  temp_slot *rest = temp_slots;
  EXPECT_FALSE(rest->busy);
  EXPECT_EQ(rest->size, 24);
  EXPECT_EQ(rest->frame_position, used->frame_position + 16);
  EXPECT_EQ(rtx_text(mem_address(rest->mem)), "(plus:SI (reg:SI 69) (const_int 16))");
  EXPECT_EQ(xexp(stack_slot_list, 0), rest->mem);

  // The two free neighbours merge back, and a 40-byte request fits exactly.
  free_temp_slots();
  rtx again = assign_stack_temp(BLKmode, 40, 0);
  EXPECT_EQ(again, big);
  EXPECT_EQ(frame_offset, 40);
}

TEST_F(SlotsTest, NoSplitWhenNothingUsableRemains) {
  assign_stack_temp(BLKmode, 40, 0);
  free_temp_slots();
  assign_stack_temp(BLKmode, 36, 0);
  int records = 0;
  for (temp_slot *p = temp_slots; p; p = p->next)
    records++;
  EXPECT_EQ(records, 1);
  EXPECT_EQ(temp_slots->size, 40);
}

TEST_F(SlotsTest, KeptTemporaryLivesUntilItsLevelIsPopped) {
  push_temp_slots();
  rtx kept = assign_stack_temp(SImode, 4, 1);
  rtx plain = assign_stack_temp(SImode, 4, 0);
  free_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(plain)), nullptr);
  EXPECT_NE(find_temp_slot_from_address(mem_address(kept)), nullptr);
  pop_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(kept)), nullptr);
  EXPECT_EQ(temp_slot_level, 0);
}

TEST_F(SlotsTest, KeepTwoBelongsToTheTargetLevel) {
  target_temp_slot_level = 0;
  push_temp_slots();
  push_temp_slots();
  rtx t = assign_stack_temp(SImode, 4, 2);
  pop_temp_slots();
  pop_temp_slots();
  EXPECT_NE(find_temp_slot_from_address(mem_address(t)), nullptr);
  free_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(t)), nullptr);
}

TEST_F(SlotsTest, PreservedValueOutlivesItsLevel) {
  push_temp_slots();
  rtx value = assign_stack_temp(SImode, 4, 0);
  rtx other = assign_stack_temp(SImode, 4, 0);
  mark_temp_addr_taken(other);
  preserve_temp_slots(value);
  pop_temp_slots();
  EXPECT_NE(find_temp_slot_from_address(mem_address(value)), nullptr);
  EXPECT_NE(find_temp_slot_from_address(mem_address(other)), nullptr)
      << "an address-taken neighbour moves out with it";
  free_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(value)), nullptr);
}

TEST_F(SlotsTest, FurtherAddressesFindTheSlot) {
  frame_offset = 8;
  rtx t = assign_stack_temp(SImode, 4, 0);
  rtx r1 = gen_reg_rtx(SImode), r2 = gen_reg_rtx(SImode);
  update_temp_slot_address(mem_address(t), r1);
  update_temp_slot_address(r1, r2);
  temp_slot *p = find_temp_slot_from_address(mem_address(t));
  EXPECT_EQ(find_temp_slot_from_address(r1), p);
  EXPECT_EQ(find_temp_slot_from_address(r2), p);
  EXPECT_EQ(find_temp_slot_from_address(gen_reg_rtx(SImode)), nullptr);
  EXPECT_EQ(find_temp_slot_from_address(copy_rtx(mem_address(t))), p)
      << "busy slots never overlap, so an equal address is the same slot";
}

// A member of a structure in a temporary is addressed from the slot's
// address (or a register recorded for it) plus its offset, and an element
// of an array member from such an address plus an index.
TEST_F(SlotsTest, AddressesInsideASlotFindIt) {
  frame_offset = 8;
  rtx before = assign_stack_temp(SImode, 4, 1);
  rtx s = assign_stack_temp(BLKmode, 12, 1);
  rtx after = assign_stack_temp(SImode, 4, 1);
  temp_slot *p = find_temp_slot_from_address(mem_address(s));
  ASSERT_NE(p, nullptr);
  rtx base = gen_reg_rtx(SImode);
  update_temp_slot_address(mem_address(s), base);
  rtx index = gen_reg_rtx(SImode);
  // A register that holds the address of the member at offset 8 covers the
  // slot from 8 bytes below it to 4 above, and no further.
  rtx member = gen_reg_rtx(SImode);
  update_temp_slot_address(plus_constant_wide(mem_address(s), 8), member);
  struct {
    rtx addr;
    temp_slot *want;
  } cases[] = {
      {plus_constant_wide(mem_address(s), 4), p},
      {plus_constant_wide(mem_address(s), 11), p},
      {plus_constant_wide(mem_address(s), 16), find_temp_slot_from_address(mem_address(after))},
      {plus_constant_wide(mem_address(s), -8), find_temp_slot_from_address(mem_address(before))},
      {plus_constant_wide(mem_address(s), -4), nullptr},
      {plus_constant_wide(base, 8), p},
      {plus_constant_wide(base, 12), nullptr},
      {gen_rtx(PLUS, SImode, base, index), p},
      {gen_rtx(PLUS, SImode, index, base), p},
      {plus_constant_wide(gen_rtx(PLUS, SImode, base, index), 4), p},
      {gen_rtx(PLUS, SImode, index, gen_reg_rtx(SImode)), nullptr},
      {plus_constant_wide(member, -8), p},
      {plus_constant_wide(member, 3), p},
      {plus_constant_wide(member, 4), nullptr},
  };
  for (auto &c : cases)
    EXPECT_EQ(find_temp_slot_from_address(c.addr), c.want) << rtx_text(c.addr);
}

// A call's structure value is a kept temporary of the level around the
// call; a member read from it and handed out of an inner level keeps the
// whole slot, so that the next call cannot build its value there.
TEST_F(SlotsTest, PreservedMemberKeepsItsStructure) {
  push_temp_slots();
  rtx s = assign_stack_temp(BLKmode, 12, 1);
  rtx reg = gen_reg_rtx(SImode);
  update_temp_slot_address(mem_address(s), reg);
  rtx member = gen_rtx(MEM, SImode, plus_constant_wide(reg, 8));
  preserve_temp_slots(member);
  pop_temp_slots();
  ASSERT_NE(find_temp_slot_from_address(mem_address(s)), nullptr);
  EXPECT_NE(mem_address(assign_stack_temp(BLKmode, 12, 1)), mem_address(s));
}

TEST_F(SlotsTest, RtlExprTemporariesAreFreedWithTheirRtlExpr) {
  tree e = make_node(rtl_expr);
  start_sequence_for_rtl_expr(e);
  rtx t = assign_stack_temp(SImode, 4, 0);
  end_sequence();
  free_temp_slots();
  EXPECT_NE(find_temp_slot_from_address(mem_address(t)), nullptr);
  free_temps_for_rtl_expr(e);
  EXPECT_EQ(find_temp_slot_from_address(mem_address(t)), nullptr);
}

// A value read through a pointer of unknown origin may point into any slot
// whose address was taken: those slots are kept with it, at a level and
// when the value comes out of an rtl_expr (a statement expression whose
// value is a member of its local structure, read through a pointer).
TEST_F(SlotsTest, ValueThroughAPointerKeepsAddressTakenSlots) {
  rtx through_pointer = gen_rtx(MEM, SImode, plus_constant_wide(gen_reg_rtx(SImode), 4));
  push_temp_slots();
  rtx taken = assign_stack_temp(BLKmode, 16, 1);
  rtx plain = assign_stack_temp(BLKmode, 16, 1);
  mark_temp_addr_taken(taken);
  preserve_temp_slots(through_pointer);
  pop_temp_slots();
  EXPECT_NE(find_temp_slot_from_address(mem_address(taken)), nullptr);
  EXPECT_EQ(find_temp_slot_from_address(mem_address(plain)), nullptr);

  tree e = make_node(rtl_expr);
  start_sequence_for_rtl_expr(e);
  rtx local = assign_stack_temp(BLKmode, 16, 1);
  rtx other = assign_stack_temp(BLKmode, 16, 1);
  mark_temp_addr_taken(local);
  end_sequence();
  preserve_rtl_expr_result(through_pointer, e);
  free_temps_for_rtl_expr(e);
  EXPECT_NE(find_temp_slot_from_address(mem_address(local)), nullptr);
  EXPECT_EQ(find_temp_slot_from_address(mem_address(other)), nullptr);
}

TEST_F(SlotsTest, VariableSizeTemporaryAborts) {
  EXPECT_DEATH(assign_stack_temp(BLKmode, -1, 0), "");
}

TEST_F(SlotsTest, OuterFunctionFrame) {
  tree outer = make_function("outer", void_type_node, {});
  current_function_decl = outer;
  assign_stack_local(SImode, 4, 0);
  push_function_context();
  tree inner = make_function("inner", void_type_node, {});
  as_decl(inner)->context = outer;
  current_function_decl = inner;
  init_function_start(inner, "input.c", 1);
  rtx slot = assign_outer_stack_local(DImode, 8, 0, outer_function_chain);
  EXPECT_EQ(rtx_text(slot), "(mem:DI (plus:SI (reg:SI 69) (const_int 8)))");
  EXPECT_EQ(outer_function_chain->frame_offset, 16);
  EXPECT_EQ(xexp(outer_function_chain->stack_slot_list, 0), slot);
  EXPECT_EQ(frame_offset, 0);
  pop_function_context();
  EXPECT_EQ(frame_offset, 16);
}

// A nest of levels, each with a variable's slot and a statement's temporary:
// every statement gives back only its own temporaries, every level only its
// slots, and what is given back is taken again before new room is made (a
// variable takes the slot the statement before it gave back).
TEST_F(SlotsTest, DeepNestFreesLevelByLevel) {
  constexpr int depth = 40;
  rtx kept[depth];
  rtx statement = nullptr;
  for (int i = 0; i < depth; i++) {
    push_temp_slots();
    kept[i] = assign_stack_temp(SImode, 4, 1);
    statement = assign_stack_temp(SImode, 4, 0);
    preserve_temp_slots(nullptr);
    free_temp_slots();
    EXPECT_EQ(find_temp_slot_from_address(mem_address(statement)), nullptr);
  }
  int frame = frame_offset;
  EXPECT_EQ(frame, 4 * (depth + 1)) << "each statement took the slot the last one gave back";
  for (int i = depth - 1; i >= 0; i--) {
    for (int j = 0; j < depth; j++)
      EXPECT_EQ(find_temp_slot_from_address(mem_address(kept[j])) != nullptr, j <= i);
    pop_temp_slots();
  }
  EXPECT_EQ(assign_stack_temp(SImode, 4, 0), statement) << "the newest free slot is taken";
  EXPECT_EQ(frame_offset, frame);
}

// The slots of a function suspended while another is compiled are the same
// when it resumes: busy ones are still busy, free ones still taken first.
TEST_F(SlotsTest, SlotsOfASuspendedListAreKeptApart) {
  rtx statement = assign_stack_temp(SImode, 4, 0);
  rtx block = assign_stack_temp(BLKmode, 16, 0);
  free_temp_slots();
  rtx busy = assign_stack_temp(SImode, 4, 0);
  EXPECT_EQ(busy, statement);
  temp_slot *suspended = temp_slots;
  temp_slots = nullptr;
  rtx other = assign_stack_temp(SImode, 4, 0);
  EXPECT_NE(other, statement);
  free_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(other)), nullptr);
  temp_slots = suspended;
  EXPECT_NE(find_temp_slot_from_address(mem_address(busy)), nullptr);
  EXPECT_EQ(assign_stack_temp(BLKmode, 16, 0), block);
  free_temp_slots();
  EXPECT_EQ(find_temp_slot_from_address(mem_address(busy)), nullptr);
  EXPECT_EQ(assign_stack_temp(SImode, 4, 0), statement);
}

// Leaving a level frees the slots that belong to it when it is left, however
// they came to belong there (taken there, moved out of a deeper level by
// preserve_temp_slots, or kept out of an rtl_expr), and no slot of an
// enclosing level; what is freed is taken again.
TEST_F(SlotsTest, PopFreesTheSlotsThatBelongToItsLevel) {
  push_temp_slots();
  rtx vars[100];
  for (rtx &v : vars)
    v = assign_stack_temp(SImode, 4, 1);
  int frame = 0;
  rtx first = nullptr;
  for (int round = 0; round < 3; round++) {
    push_temp_slots();
    rtx t = assign_stack_temp(DImode, 8, 1);
    if (round == 0) {
      first = t;
      frame = frame_offset;
    }
    EXPECT_EQ(t, first) << "round " << round << " takes the slot the last round gave back";
    pop_temp_slots();
    EXPECT_EQ(find_temp_slot_from_address(mem_address(t)), nullptr);
  }
  EXPECT_EQ(frame_offset, frame);

  push_temp_slots();
  rtx preserved = assign_stack_temp(SImode, 4, 0);
  preserve_temp_slots(preserved);
  tree e = make_node(rtl_expr);
  start_sequence_for_rtl_expr(e);
  rtx owned = assign_stack_temp(HImode, 2, 1);
  end_sequence();
  pop_temp_slots();
  EXPECT_NE(find_temp_slot_from_address(mem_address(preserved)), nullptr);
  EXPECT_NE(find_temp_slot_from_address(mem_address(owned)), nullptr);
  preserve_rtl_expr_result(owned, e);
  for (rtx v : vars)
    EXPECT_NE(find_temp_slot_from_address(mem_address(v)), nullptr);

  pop_temp_slots();
  for (rtx x : {preserved, owned})
    EXPECT_EQ(find_temp_slot_from_address(mem_address(x)), nullptr);
  for (rtx v : vars)
    EXPECT_EQ(find_temp_slot_from_address(mem_address(v)), nullptr);
  EXPECT_EQ(assign_stack_temp(SImode, 4, 0), preserved) << "the newest free slot is taken";
}

} // namespace
