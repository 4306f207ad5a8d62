// The flow dump: every item of a register line and the block lines, from
// life tables filled by hand.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"

namespace {

class FlowDump : public testing::Test {
protected:
  // GoogleTest builds a new fixture object for every test, so the static flag is what limits the
  // first three initialisers to one run per process. The steps below the guard run before each
  // test.
  void SetUp() override {
    static bool started = false;
    if (!started) {
      started = true;
      init_obstacks();
      init_rtl();
      init_emit_once(0);
    }
    target_flags = 0;
    init_emit();
    regclass_init();
    n_basic_blocks = 0;
  }
  // BlockLines points these globals at arrays on its own stack; clearing them keeps a later test
  // from reaching arrays that are gone.
  void TearDown() override {
    n_basic_blocks = 0;
    basic_block_head = basic_block_end = nullptr;
  }
  static std::string dump() {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    dump_flow_info(f);
    std::fclose(f);
    // The stream sets buf and len when it is flushed or closed, so the text is copied only after
    // fclose. The buffer belongs to the caller, hence the free.
    std::string text(buf, len);
    std::free(buf);
    return text;
  }
};

TEST_F(FlowDump, RegisterLines) {
  rtx r72 = gen_reg_rtx(SImode);
  rtx r73 = gen_reg_rtx(DImode);
  rtx r74 = gen_reg_rtx(SImode);
  gen_reg_rtx(SImode); // 75: never referenced, no line
  mark_reg_pointer(r74);
  (void)r72;
  (void)r73;
  // Numbers 72 to 75 are taken, so this is 76, the count in the dump's first line. It is set
  // before the allocation, which works from it.
  max_regno = max_reg_num();
  allocate_for_life_analysis();
  reg_n_refs[72] = 3;
  reg_live_length[72] = 5;
  reg_basic_block[72] = 0;
  reg_n_deaths[72] = 1;
  reg_n_calls_crossed[72] = 1;
  reg_n_refs[73] = 2;
  reg_live_length[73] = 4;
  // Only a block number of 0 or more is printed: -2 here and the untouched -1 of register 74 both
  // leave the block out. Likewise one death is silent while two give "dies in 2 places", and a
  // size appears for the 8-byte DImode register but not for the 4-byte ones.
  reg_basic_block[73] = -2;
  reg_n_deaths[73] = 2;
  reg_n_calls_crossed[73] = 3;
  reg_n_refs[74] = 1;
  reg_live_length[74] = 1;
  reg_n_deaths[74] = 1;
  EXPECT_EQ(dump(), "76 registers.\n"
                    "\nRegister 72 used 3 times across 5 insns in block 0; crosses 1 call.\n"
                    "\nRegister 73 used 2 times across 4 insns; dies in 2 places; crosses 3 "
                    "calls; 8 bytes.\n"
                    "\nRegister 74 used 1 times across 1 insns; pointer.\n"
                    "\n0 basic blocks.\n\n");
}

TEST_F(FlowDump, BlockLines) {
  rtx a = gen_rtx(INSN, VOIDmode, 3, nullptr, nullptr, nullptr, -1, nullptr, nullptr);
  rtx b = gen_rtx(INSN, VOIDmode, 9, nullptr, nullptr, nullptr, -1, nullptr, nullptr);
  // Insn b both ends block 0 and is the whole of block 1, so its number 9 appears three times.
  rtx heads[2] = {a, b}, ends[2] = {b, b};
  basic_block_head = heads;
  basic_block_end = ends;
  n_basic_blocks = 2;
  max_regno = 80;
  allocate_for_life_analysis();
  // The bits are set out of order, yet the dump lists them ascending. 31 is the last bit of the
  // first 32-bit word, and 79 the highest number below max_regno.
  set_regno_reg_set(basic_block_live_at_start[0], 4);
  set_regno_reg_set(basic_block_live_at_start[0], 79);
  set_regno_reg_set(basic_block_live_at_start[0], 31);
  EXPECT_EQ(dump(), "80 registers.\n"
                    "\n2 basic blocks.\n"
                    "\nBasic block 0: first insn 3, last 9.\n"
                    "\nRegisters live at start: 4 31 79\n"
                    "\nBasic block 1: first insn 9, last 9.\n"
                    "\nRegisters live at start:\n"
                    "\n");
}

TEST_F(FlowDump, TablesStartCleared) {
  max_regno = 70;
  n_basic_blocks = 1;
  allocate_for_life_analysis();
  // 70 registers at 32 bits a word need three words, since two hold only 64; three words of 4
  // bytes make 12.
  EXPECT_EQ(regset_size, 3);
  EXPECT_EQ(regset_bytes, 12);
  for (int r = 0; r < max_regno; r++) {
    EXPECT_EQ(reg_basic_block[r], -1);
    EXPECT_EQ(reg_n_refs[r], 0);
    EXPECT_FALSE(regno_reg_set_p(r, basic_block_live_at_start[0]));
    EXPECT_FALSE(regno_reg_set_p(r, regs_live_at_setjmp));
  }
}

} // namespace
