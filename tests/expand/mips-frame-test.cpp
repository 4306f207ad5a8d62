// The frame layout, the prologue insns and the prologue and epilogue text.
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "function-test-support.h"
#include "insn-emit.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-frame.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "tree/tree.h"

using namespace func_test;

namespace {

// Sets the global facts a frame depends on, namely the live registers, target flags, outgoing
// argument bytes and alloca use, and checks what follows from them. compute_frame_size turns these
// facts into current_frame_info, which the table compares field by field. The tests of assembly
// text compute the layout first and then write the prologue or epilogue to a temporary stream,
// while the tests of prologue insns expand them into a sequence and compare its printed form. The
// layout is global and can outlive the facts it came from, so a test that changes facts midway has
// to clear it.
struct layout_case {
  const char *label;
  int flags;
  int locals;
  int outgoing;
  bool alloca;
  // Numbers from 32 on are floating registers, so 52 is $f20 and 63 is $f31.
  std::vector<int> live;
  mips_frame_layout want; // finalized is not compared
};

class FrameLayoutTest : public FunctionTest {};

TEST_F(FrameLayoutTest, Table) {
  const int r31 = 1 << 31;
  // A mask offset is the top slot seen from the frame's upper end: for locals with saved registers
  // 48 - 56 = -8. For floating registers it comes to 4 more, as in the fp64 row with 8 + 4 - 16 =
  // -4. $8 is live in one row but is missing from its mask, as it need not be preserved. For $31
  // under abicalls, 8 extra bytes and two saved words put it at 8 + 8 - 4 = 12 in a frame of 16.
  const layout_case cases[] = {
      {"empty leaf", 0, 0, 0, false, {}, {}},
      {"empty leaf, abicalls: no extra area either", mask_abicalls, 0, 0, false, {}, {}},
      {"only $31",
       0,
       0,
       0,
       false,
       {31},
       {8, 0, 0, 0, 4, 0, uint32_t(r31), 0, -8, 0, 0, 0, 0, 1, 0}},
      {"only $31, abicalls: $28 below it",
       mask_abicalls,
       0,
       0,
       false,
       {31},
       {16, 0, 0, 8, 8, 0, uint32_t(r31) | (1u << 28), 0, -4, 0, 12, 0, 0, 2, 0}},
      {"alloca without outgoing arguments",
       0,
       0,
       0,
       true,
       {},
       {16, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"alloca, gp64", mask_64bit, 0, 0, true, {}, {32, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"locals, arguments and saved registers",
       0,
       10,
       20,
       false,
       {16, 17, 31, 8},
       // vars 16, args 24, gp 12 -> 16; $31 top slot at 24+16+12-4
       {56, 16, 24, 0, 12, 0, uint32_t(r31) | (3u << 16), 0, -8, 0, 48, 0, 0, 3, 0}},
      {"pair mode saves $f20/$f21",
       0,
       0,
       0,
       false,
       {52},
       {8, 0, 0, 0, 0, 8, 0, 3u << 20, 0, -4, 0, 0, 0, 0, 1}},
      {"fp64: one 8-byte unit per register",
       mask_fp64,
       0,
       0,
       false,
       {52, 53},
       {16, 0, 0, 0, 0, 16, 0, 3u << 20, 0, -4, 0, 8, 0, 0, 2}},
      {"single float: one 4-byte unit per register",
       mask_single_float,
       0,
       0,
       false,
       {63},
       {8, 0, 0, 0, 0, 4, 0, 1u << 31, 0, -4, 0, 0, 0, 0, 1}},
  };
  for (const layout_case &c : cases) {
    target_flags = c.flags;
    // The array is global, so registers of the row before would otherwise be saved in this one
    // too.
    std::memset(regs_ever_live, 0, sizeof regs_ever_live);
    for (int r : c.live)
      regs_ever_live[r] = 1;
    current_function_outgoing_args_size = c.outgoing;
    current_function_calls_alloca = c.alloca;
    int32_t total = compute_frame_size(c.locals);
    // A reference to the layout the call has just filled; the return value merely repeats its
    // total.
    const mips_frame_layout &f = current_frame_info;
    SCOPED_TRACE(c.label);
    EXPECT_EQ(total, c.want.total_bytes);
    EXPECT_EQ(f.total_bytes, c.want.total_bytes);
    EXPECT_EQ(f.vars_bytes, c.want.vars_bytes);
    EXPECT_EQ(f.args_bytes, c.want.args_bytes);
    EXPECT_EQ(f.extra_bytes, c.want.extra_bytes);
    EXPECT_EQ(f.gp_save_bytes, c.want.gp_save_bytes);
    EXPECT_EQ(f.fp_save_bytes, c.want.fp_save_bytes);
    EXPECT_EQ(f.gp_mask, c.want.gp_mask);
    EXPECT_EQ(f.fp_mask, c.want.fp_mask);
    EXPECT_EQ(f.gp_mask_offset, c.want.gp_mask_offset);
    EXPECT_EQ(f.fp_mask_offset, c.want.fp_mask_offset);
    EXPECT_EQ(f.gp_top_slot_sp_offset, c.want.gp_top_slot_sp_offset);
    EXPECT_EQ(f.fp_top_slot_sp_offset, c.want.fp_top_slot_sp_offset);
    EXPECT_EQ(f.gp_count, c.want.gp_count);
    EXPECT_EQ(f.fp_count, c.want.fp_count);
  }
}

// Until reload is done more registers may come into use, so a layout computed earlier is
// provisional and must not be kept.
TEST_F(FrameLayoutTest, FinalOnlyAfterReload) {
  compute_frame_size(0);
  EXPECT_EQ(current_frame_info.finalized, 0);
  reload_completed = 1;
  compute_frame_size(0);
  EXPECT_NE(current_frame_info.finalized, 0);
}

// The prologue and epilogue of a function f, written around an empty body.
class PrologueTest : public FunctionTest {
protected:
  FILE *out = nullptr;
  // The stream serves both as the argument passed by the tests and as asm_out_file.
  // reload_completed is set so that the computed layouts count as final.
  void SetUp() override {
    FunctionTest::SetUp();
    out = std::tmpfile();
    asm_out_file = out;
    current_function_decl = make_function("f", int_type, {});
    reload_completed = 1;
  }
  void TearDown() override {
    std::fclose(out);
    asm_out_file = nullptr;
    FunctionTest::TearDown();
  }
  std::string text() { return stream_text(out); }
  // Returns the whole stream, so anything written before the epilogue is in the result as well.
  std::string epilogue_of(int locals) {
    function_epilogue(out, locals);
    return text();
  }
};

TEST_F(PrologueTest, LeafFunctionWithoutFrame) {
  compute_frame_size(0);
  function_prologue(out, 0);
  EXPECT_EQ(text(), "\t.file\t1 \"input.c\"\n"
                    "\t.ent\tf\n"
                    "f:\n"
                    "\t.frame\t$sp,0,$31\t\t# vars= 0, regs= 0/0, args= 0, extra= 0\n"
                    "\t.mask\t0x00000000,0\n"
                    "\t.fmask\t0x00000000,0\n");
}

TEST_F(PrologueTest, EmptyFrameFallingOffTheEndReturns) {
  // The last insn is an ordinary one, so control can run off the end and the epilogue has to
  // supply the return.
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  compute_frame_size(0);
  EXPECT_EQ(epilogue_of(0), "\tj\t$31\n\t.end\tf\n");
  EXPECT_EQ(current_frame_info.total_bytes, 0);
  EXPECT_EQ(current_frame_info.finalized, 0) << "the layout is reset after each function";
}

TEST_F(PrologueTest, EmptyFrameEndingInABarrierHasOnlyEnd) {
  // A barrier means that control never gets here, so no return is needed. The note behind it must
  // not hide the barrier from the search for the last real insn.
  emit_barrier();
  emit_note(nullptr, NOTE_INSN_DELETED);
  compute_frame_size(0);
  EXPECT_EQ(epilogue_of(0), "\t.end\tf\n");
}

// Two saved words make a frame of 8, with $31 in the upper slot at 4 and $16 at 0. Bits 31 and 16
// give the mask 0x80010000, and its offset is 4 - 8 = -4.
TEST_F(PrologueTest, SavedReturnAddress) {
  regs_ever_live[31] = 1;
  regs_ever_live[16] = 1;
  compute_frame_size(0);
  function_prologue(out, 0);
  function_epilogue(out, 0);
  std::string t = text();
  EXPECT_NE(t.find("\t.frame\t$sp,8,$31\t\t# vars= 0, regs= 2/0, args= 0, extra= 0\n"
                   "\t.mask\t0x80010000,-4\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("\tlw\t$31,4($sp)\n"
                   "\tlw\t$16,0($sp)\n"
                   "\taddu\t$sp,$sp,8\n"
                   "\tj\t$31\n"
                   "\t.end\tf\n"),
            std::string::npos)
      << t;
}

// In the first case $31 takes 4 bytes, rounded up to 8, so that the pair at $f20 starts on an
// 8-byte boundary and the frame is 16. The other cases have no integer area and start at 0.
TEST_F(PrologueTest, FloatingSaveAreaAboveTheIntegerOne) {
  struct {
    int flags;
    std::vector<int> live;
    const char *restores;
  } cases[] = {
      {0, {31, 52}, "\tlw\t$31,0($sp)\n\tl.d\t$f20,8($sp)\n\taddu\t$sp,$sp,16\n"},
      {mask_single_float, {63, 62}, "\tl.s\t$f31,4($sp)\n\tl.s\t$f30,0($sp)\n\taddu\t$sp,$sp,8\n"},
      {mask_fp64, {53}, "\tl.d\t$f21,0($sp)\n\taddu\t$sp,$sp,8\n"},
  };
  for (auto &c : cases) {
    // A new stream for each case, so that a match cannot come from the text of an earlier one.
    std::fclose(out);
    out = std::tmpfile();
    target_flags = c.flags;
    std::memset(regs_ever_live, 0, sizeof regs_ever_live);
    for (int r : c.live)
      regs_ever_live[r] = 1;
    compute_frame_size(0);
    std::string t = epilogue_of(0);
    EXPECT_NE(t.find(c.restores), std::string::npos) << t;
  }
}

TEST_F(PrologueTest, StatisticsLine) {
  target_flags = mask_stats;
  regs_ever_live[31] = 1;
  current_function_outgoing_args_size = 16;
  compute_frame_size(8);
  testing::internal::CaptureStderr();
  epilogue_of(8);
  std::string err = testing::internal::GetCapturedStderr();
  // The stack figure is 8 for locals, 16 for arguments and 4 for $31, rounded up to 8, which makes
  // 32.
  EXPECT_EQ(err, "f                    fp=n leaf=n alloca=n setjmp=n stack=  32 arg= 16 reg= 1/0 "
                 "delay=  1/  0L   1/  0J refs=  0/  0/  0\n");
}

// $sp is first set from $fp, and the reloads then go through $sp. That lets the last load
// overwrite $fp without losing the base address.
TEST_F(PrologueTest, FramePointerIsRestoredFromItself) {
  regs_ever_live[31] = 1;
  frame_pointer_needed = 1;
  compute_frame_size(0);
  function_prologue(out, 0);
  function_epilogue(out, 0);
  std::string t = text();
  EXPECT_NE(t.find("\t.frame\t$fp,8,$31"), std::string::npos) << t;
  EXPECT_NE(t.find("\tmove\t$sp,$fp\t\t\t# sp not trusted here\n"
                   "\tlw\t$31,4($sp)\n"
                   "\tlw\t$fp,0($sp)\n"),
            std::string::npos)
      << t;
}

TEST_F(PrologueTest, FrameSizesAroundSixteenBits) {
  struct {
    int locals;
    const char *tail;
  } cases[] = {
      {32767 - 7, "\taddu\t$sp,$sp,32760\n\tj\t$31\n"},
      {32768, "\tli\t$12,0x00008000\t# 32768\n"
              "\taddu\t$sp,$sp,$12\n\tj\t$31\n"},
  };
  for (auto &c : cases) {
    std::fclose(out);
    out = std::tmpfile();
    // Kept equal to the size passed as an argument, so that both sources of the frame size agree.
    frame_offset = c.locals;
    compute_frame_size(c.locals);
    std::string t = epilogue_of(c.locals);
    EXPECT_NE(t.find(c.tail), std::string::npos) << t;
  }
}

TEST_F(PrologueTest, FarSaveAreaUsesThirteenAsBase) {
  regs_ever_live[31] = 1;
  compute_frame_size(40000);
  // $31 at 40000 + 4: above 16 bits, addressed from $13 = $sp + the frame size.
  std::string t = epilogue_of(40000);
  // The frame is 40000 plus 4 rounded up to 8, so 40008 or 0x9c48. $13 holds $sp + 40008, and -8
  // from there reaches $31's slot at 40000, which is too far for an offset from $sp.
  EXPECT_NE(t.find("\tli\t$12,0x00009c48\t# 40008\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\taddu\t$13,$12,$sp\n\tlw\t$31,-8($13)\n"), std::string::npos) << t;
}

// $28 has a slot, which is why the frame is 16 and $31 lies at 12, but no load of it may appear in
// the epilogue. The .cpload line stands in a noreorder region so that the assembler does not move
// its expansion.
TEST_F(PrologueTest, AbicallsSavesButDoesNotRestoreTheGlobalPointer) {
  target_flags = mask_abicalls;
  regs_ever_live[31] = 1;
  compute_frame_size(0);
  function_prologue(out, 0);
  function_epilogue(out, 0);
  std::string t = text();
  EXPECT_NE(t.find("\t.set\tnoreorder\n\t.cpload\t$25\n\t.set\treorder\n"
                   "\tsubu\t$sp,$sp,16\n"
                   "\t.cprestore 0\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("\tlw\t$31,12($sp)\n\taddu\t$sp,$sp,16\n"), std::string::npos) << t;
  EXPECT_EQ(t.find("\tlw\t$28"), std::string::npos) << t;
}

TEST_F(PrologueTest, DelayListFillsTheRestoreDelayWhenOnlyReturnAddressIsSaved) {
  regs_ever_live[31] = 1;
  compute_frame_size(0);
  // Makes the insn without linking it into the chain; it is reached through the delay list alone.
  rtx filler = make_insn_raw(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 2), const0_rtx));
  current_function_epilogue_delay_list = gen_rtx(INSN_LIST, VOIDmode, filler, nullptr);
  // The filler stands between the load of $31 and the jump that uses it, and the stack adjustment
  // goes into the jump's delay slot, where it still executes. This order holds only under
  // noreorder, since the assembler would otherwise rearrange it.
  EXPECT_EQ(epilogue_of(0), "\t.set\tnoreorder\n"
                            "\tlw\t$31,0($sp)\n"
                            "\tmove\t$2,$0\n"
                            "\tj\t$31\n"
                            "\taddu\t$sp,$sp,8\n"
                            "\t.set\treorder\n"
                            "\t.end\tf\n");
}

// Both regions are left open on purpose. The epilogue must close them before it writes anything
// else, hence position 0, and count one error for each.
TEST_F(PrologueTest, UnclosedSetRegionsAreClosedAndCounted) {
  set_noreorder = 1;
  set_noat = 1;
  int errors = errorcount;
  compute_frame_size(0);
  std::string t = epilogue_of(0);
  EXPECT_EQ(t.find("\t.set\tat\n\t.set\treorder\n"), 0u) << t;
  EXPECT_EQ(errorcount, errors + 2);
  EXPECT_EQ(set_noreorder, 0);
  EXPECT_EQ(set_noat, 0);
  // Puts the count back, as the two errors were provoked and must not show up in later tests.
  errorcount = errors;
}

TEST_F(PrologueTest, PrologueInsnsForAVarargsFunction) {
  // int f(int a, ...): the argument registers from a's on are homed in
  // the incoming argument area, then the frame is made.
  current_function_decl = make_function("f", int_type, {{"a", int_type}}, true, true);
  regs_ever_live[31] = 1;
  reload_completed = 1;
  // Collects the insns apart from the function's chain. The text has to be taken before
  // end_sequence, after which get_insns() gives the outer chain again.
  start_sequence();
  mips_expand_prologue();
  std::string t = chain_text(get_insns());
  end_sequence();
  // The offsets 0 to 12 count from the incoming $sp, so these stores have to come before the
  // subtraction. Afterwards $31 is saved at 0 of the new frame.
  EXPECT_EQ(t, "insn (set (mem:SI (reg:SI 29 sp)) (reg:SI 4 a0))\n"
               "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 4))) (reg:SI 5 a1))\n"
               "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 8))) (reg:SI 6 a2))\n"
               "insn (set (mem:SI (plus:SI (reg:SI 29 sp) (const_int 12))) (reg:SI 7 a3))\n"
               "insn (set (reg:SI 29 sp) (minus:SI (reg:SI 29 sp) (const_int 8)))\n"
               "insn (set (mem:SI (reg:SI 29 sp)) (reg:SI 31 ra))\n");
}

// The two bytes arrive in the upper half of $4 on a big-endian target. The shift by 32 - 16 = 16
// bits moves them to the lower half; with no frame to make, it is the only insn.
TEST_F(PrologueTest, SmallStructureIsRightJustifiedAgain) {
  target_flags = mask_big_endian;
  tree s = make_record_type(2);
  as_type(s)->align = 8;
  current_function_decl = make_function("f", void_type_node, {{"s", s}});
  start_sequence();
  mips_expand_prologue();
  std::string t = chain_text(get_insns());
  end_sequence();
  EXPECT_EQ(t, "insn (set (reg:SI 4 a0) (ashiftrt:SI (reg:SI 4 a0) (const_int 16)))\n");
}

TEST_F(PrologueTest, PrologueInsnsForALargeFrameWithFramePointer) {
  regs_ever_live[31] = 1;
  frame_pointer_needed = 1;
  // mips_expand_prologue takes no argument, so the size of the locals comes from here.
  frame_offset = 40000;
  start_sequence();
  mips_expand_prologue();
  std::string t = chain_text(get_insns());
  end_sequence();
  // 40008 is 40000 plus two saved words. $13 is the value $sp had on entry, so -4 and -8 are the
  // top two words of the frame. $fp is stored before it is given its new value.
  EXPECT_EQ(t, "insn (set (reg:SI 12 t4) (const_int 40008))\n"
               "insn (set (reg:SI 29 sp) (minus:SI (reg:SI 29 sp) (reg:SI 12 t4)))\n"
               "insn (set (reg:SI 13 t5) (plus:SI (reg:SI 12 t4) (reg:SI 29 sp)))\n"
               "insn (set (mem:SI (plus:SI (reg:SI 13 t5) (const_int -4))) (reg:SI 31 ra))\n"
               "insn (set (mem:SI (plus:SI (reg:SI 13 t5) (const_int -8))) (reg:SI 30 $fp))\n"
               "insn (set (reg:SI 30 $fp) (reg:SI 29 sp))\n");
}

TEST_F(PrologueTest, EpiloguePredicates) {
  reload_completed = 0;
  EXPECT_EQ(simple_epilogue_p(), 0) << "never before reload";
  reload_completed = 1;
  EXPECT_EQ(simple_epilogue_p(), 1);
  EXPECT_EQ(target_epilogue_delay_slots(), 1);
  // A layout computed after reload counts as final and would be used again, so it is cleared for
  // the changed registers to be seen. The same holds for the later resets.
  current_frame_info = zero_frame_info;
  regs_ever_live[31] = 1;
  EXPECT_EQ(simple_epilogue_p(), 0);
  EXPECT_EQ(target_epilogue_delay_slots(), 1) << "only $31 restored";
  current_frame_info = zero_frame_info;
  // $31 is still live from above, so two registers are restored now and the single delay slot is
  // no longer offered.
  regs_ever_live[16] = 1;
  EXPECT_EQ(target_epilogue_delay_slots(), 0);

  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 29)), 1);
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 16)), 1) << "call-saved";
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 2)), 0);
  // Neither the PLUS nor its first operand matters; $16 is found as the address inside the MEM.
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(PLUS, SImode, gen_rtx(REG, SImode, 2),
                                             gen_rtx(MEM, SImode, gen_rtx(REG, SImode, 16)))),
            1)
      << "found inside operands";
  // The frame is still small here, so $12 plays no part in the epilogue. After the locals grow to
  // 40000 the same question gets the other answer.
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 12)), 0);
  current_frame_info = zero_frame_info;
  frame_offset = 40000;
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 12)), 1) << "the large-frame register";
  EXPECT_EQ(epilogue_reg_mentioned_p(gen_rtx(REG, SImode, 13)), 1);
}

} // namespace
