// Register classes: the class tables and move costs, the register sets
// after the options, global register variables, the natural register modes
// and the preference queries.

#include <gtest/gtest.h>

#include "base/flags.h"
#include "base/services.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"

namespace {

class RegClassTest : public testing::Test {
protected:
  void SetUp() override {
    static bool started = false;
    if (!started) {
      started = true;
      init_obstacks();
      init_rtl();
      init_emit_once(0);
    }
    configure(0);
    errorcount = 0;
  }
  // Tests here change switches, fixed registers and global registers, so the tables are rebuilt
  // under the default switches afterwards.
  void TearDown() override { configure(0); }
  // The tables as start-up builds them under the given switches.
  static void configure(int flags, const char *isa = nullptr) {
    // The switches and the two strings are set before override_options, and the register tables
    // are built after it, so that they follow the options. init_regs comes after init_reg_sets
    // because it derives the sets and the count of non-fixed registers from the arrays.
    target_flags = flags;
    mips_isa_string = isa;
    mips_cpu_string = nullptr;
    optimize = 0;
    override_options();
    init_reg_sets();
    init_regs();
    regclass_init();
  }
};

constexpr int C = LIM_REG_CLASSES;

TEST_F(RegClassTest, SizesAndNesting) {
  // Indexed by class number. The total of 68 is 32 general, 32 floating, then HI, LO, HILO and ST
  // with one each; the 2 of MD_REGS are HI and LO again.
  const int sizes[] = {0, 32, 32, 1, 1, 1, 2, 1, 68};
  for (int c = 0; c < n_reg_classes; c++)
    EXPECT_EQ(reg_class_size[c], sizes[c]) << reg_class_names[c];

  // Sub- and superclass lists, each ended by LIM_REG_CLASSES.
  const std::vector<int> sub[n_reg_classes] = {
      {},
      {},
      {},
      {},
      {},
      {},
      {HI_REG, LO_REG},
      {},
      {GR_REGS, FP_REGS, HI_REG, LO_REG, HILO_REG, MD_REGS, ST_REGS}};
  // The vectors are compared in order, so MD_REGS has to come before ALL_REGS in the lists of
  // HI_REG and LO_REG. NO_REGS appears in no list and has none of its own, even though
  // reg_class_subset_p counts it as a subset.
  const std::vector<int> super[n_reg_classes] = {
      {},         {ALL_REGS}, {ALL_REGS}, {MD_REGS, ALL_REGS}, {MD_REGS, ALL_REGS}, {ALL_REGS},
      {ALL_REGS}, {ALL_REGS}, {}};
  for (int c = 0; c < n_reg_classes; c++) {
    std::vector<int> got_sub, got_super;
    for (const int *p = reg_class_subclasses[c]; *p != C; p++)
      got_sub.push_back(*p);
    for (const int *p = reg_class_superclasses[c]; *p != C; p++)
      got_super.push_back(*p);
    EXPECT_EQ(got_sub, sub[c]) << reg_class_names[c];
    EXPECT_EQ(got_super, super[c]) << reg_class_names[c];
  }
}

TEST_F(RegClassTest, UnionsOfClassPairs) {
  struct row {
    int a, b, subunion, superunion;
  };
  // The superunion is the smallest class holding both: HI_REG with LO_REG gives MD_REGS, but
  // HI_REG with HILO_REG needs ALL_REGS. The subunion is a class lying within the union. When
  // neither class holds the other and no larger class fits, the higher-numbered one is expected,
  // not the bigger: GR_REGS with ST_REGS gives ST_REGS, one register against 32. Swapped pairs
  // check that the order of the arguments does not matter.
  const row rows[] = {
      {GR_REGS, GR_REGS, GR_REGS, GR_REGS},   {GR_REGS, NO_REGS, GR_REGS, GR_REGS},
      {NO_REGS, NO_REGS, NO_REGS, NO_REGS},   {HI_REG, LO_REG, MD_REGS, MD_REGS},
      {LO_REG, HI_REG, MD_REGS, MD_REGS},     {GR_REGS, FP_REGS, FP_REGS, ALL_REGS},
      {FP_REGS, GR_REGS, FP_REGS, ALL_REGS},  {HI_REG, HILO_REG, HILO_REG, ALL_REGS},
      {HILO_REG, MD_REGS, MD_REGS, ALL_REGS}, {HI_REG, MD_REGS, MD_REGS, MD_REGS},
      {GR_REGS, ST_REGS, ST_REGS, ALL_REGS},  {ALL_REGS, FP_REGS, ALL_REGS, ALL_REGS},
      {MD_REGS, GR_REGS, MD_REGS, ALL_REGS},
  };
  for (const row &r : rows) {
    EXPECT_EQ(reg_class_subunion[r.a][r.b], r.subunion)
        << reg_class_names[r.a] << " " << reg_class_names[r.b];
    EXPECT_EQ(reg_class_superunion[r.a][r.b], r.superunion)
        << reg_class_names[r.a] << " " << reg_class_names[r.b];
  }
}

TEST_F(RegClassTest, MoveCostTables) {
  // Rows are the source class and columns the destination, and the table is not symmetric:
  // HILO_REG to GR_REGS costs 6, the reverse 12. The diagonal is 2 except for MD_REGS and
  // ALL_REGS, where a move within the class costs 12.
  const int expected[n_reg_classes][n_reg_classes] = {
      {2, 12, 12, 12, 12, 12, 12, 12, 12},  {12, 2, 4, 6, 6, 12, 6, 12, 12},
      {12, 4, 2, 12, 12, 12, 12, 12, 12},   {12, 6, 12, 2, 12, 12, 12, 12, 12},
      {12, 6, 12, 12, 2, 12, 12, 12, 12},   {12, 6, 12, 12, 12, 2, 12, 12, 12},
      {12, 6, 12, 12, 12, 12, 12, 12, 12},  {12, 12, 12, 12, 12, 12, 12, 2, 12},
      {12, 12, 12, 12, 12, 12, 12, 12, 12},
  };
  for (int i = 0; i < n_reg_classes; i++)
    for (int j = 0; j < n_reg_classes; j++) {
      EXPECT_EQ(move_cost(i, j), expected[i][j])
          << reg_class_names[i] << " to " << reg_class_names[j];
      // may_move_cost is zero when the destination class contains the source. HI_REG to MD_REGS is
      // therefore 0 although move_cost gives 12, while MD_REGS to HI_REG keeps its 12.
      bool subset =
          i == NO_REGS || j == ALL_REGS || i == j || ((i == HI_REG || i == LO_REG) && j == MD_REGS);
      EXPECT_EQ(may_move_cost(i, j), subset ? 0 : expected[i][j])
          << reg_class_names[i] << " to " << reg_class_names[j];
    }
  EXPECT_EQ(class_move_cost(GR_REGS, HILO_REG), 12);
  EXPECT_EQ(class_move_cost(HILO_REG, GR_REGS), 6);
}

TEST_F(RegClassTest, MemoryCopyCostFollowsTheProcessor) {
  EXPECT_EQ(mem_copy_cost(), 4);
  // The processor is a global, so it is saved and put back. A failed EXPECT does not leave the
  // test, so the restoring line is still reached.
  int32_t saved = target_cpu;
  target_cpu = target_fact_bits::cpu_r4000;
  EXPECT_EQ(mem_copy_cost(), 6);
  target_cpu = target_fact_bits::cpu_r6000;
  EXPECT_EQ(mem_copy_cost(), 6);
  target_cpu = saved;
}

TEST_F(RegClassTest, SubsetAndIntersection) {
  EXPECT_EQ(reg_class_subset_p(HI_REG, MD_REGS), 1);
  EXPECT_EQ(reg_class_subset_p(HILO_REG, MD_REGS), 0);
  EXPECT_EQ(reg_class_subset_p(NO_REGS, ST_REGS), 1);
  EXPECT_EQ(reg_class_subset_p(GR_REGS, FP_REGS), 0);
  EXPECT_EQ(reg_classes_intersect_p(MD_REGS, LO_REG), 1);
  EXPECT_EQ(reg_classes_intersect_p(GR_REGS, FP_REGS), 0);
  // Against ALL_REGS the answer is 1 even for the empty NO_REGS, which shares no register with it;
  // against GR_REGS it is 0.
  EXPECT_EQ(reg_classes_intersect_p(NO_REGS, ALL_REGS), 1);
  EXPECT_EQ(reg_classes_intersect_p(NO_REGS, GR_REGS), 0);
}

TEST_F(RegClassTest, NonFixedCountFollowsTheOptions) {
  // 8 of the 68 registers are fixed by default, which leaves 60.
  EXPECT_EQ(n_non_fixed_regs, 60);
  for (int r = 0; r < hard_register_count; r++)
    EXPECT_EQ(call_fixed_regs[r], fixed_regs[r]) << r;

  // Each case starts again from init_reg_sets, so the change made to one register does not carry
  // into the next. fix_register goes between the two calls: it edits the arrays, and init_regs
  // then brings the sets and the count into line with them.
  init_reg_sets();
  fix_register("$16", 1, 1);
  init_regs();
  EXPECT_EQ(n_non_fixed_regs, 59);
  EXPECT_TRUE(test_hard_reg_bit(fixed_reg_set, 16));
  EXPECT_TRUE(test_hard_reg_bit(call_used_reg_set, 16));
  EXPECT_TRUE(test_hard_reg_bit(call_fixed_reg_set, 16));

  init_reg_sets();
  // Neither fixed nor call-used: register 8, call-clobbered by default, becomes call-saved.
  fix_register("$8", 0, 0);
  init_regs();
  EXPECT_EQ(fixed_regs[8], 0);
  EXPECT_EQ(call_used_regs[8], 0);
  EXPECT_FALSE(test_hard_reg_bit(call_used_reg_set, 8));

  configure(mask_soft_float);
  // Soft float fixes all 32 floating registers as well, so 60 drops to 28.
  EXPECT_EQ(n_non_fixed_regs, 28);
  for (int r = fp_reg_first; r <= fp_reg_last; r++)
    EXPECT_TRUE(test_hard_reg_bit(fixed_reg_set, r)) << r;
}

TEST_F(RegClassTest, GlobalRegisterVariables) {
  testing::internal::CaptureStderr();
  globalize_reg(16);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(global_regs[16], 1);
  // The count falls by one for each register newly taken: 60 to 59 for 16, then 58 for 8. Naming 8
  // a second time warns but does not count it again.
  EXPECT_EQ(n_non_fixed_regs, 59);
  EXPECT_TRUE(fixed_regs[16] && call_used_regs[16] && call_fixed_regs[16]);

  testing::internal::CaptureStderr();
  globalize_reg(8);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zol: warning: call-clobbered register used for global register variable\n");
  EXPECT_EQ(n_non_fixed_regs, 58);
  EXPECT_TRUE(test_hard_reg_bit(fixed_reg_set, 8));
  EXPECT_TRUE(test_hard_reg_bit(call_fixed_reg_set, 8));

  testing::internal::CaptureStderr();
  globalize_reg(8);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zol: warning: register used for two global register variables\n");
  EXPECT_EQ(n_non_fixed_regs, 58);

  // A fixed register only becomes global.
  testing::internal::CaptureStderr();
  globalize_reg(29);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(global_regs[29], 1);
  EXPECT_EQ(n_non_fixed_regs, 58);
}

TEST_F(RegClassTest, RawModePerRegister) {
  for (int r = 0; r < 32; r++)
    EXPECT_EQ(reg_raw_mode[r], SImode) << r;
  // Floating registers work in even and odd pairs under these switches. The even one holds an
  // SFmode value, and the odd one is expected to have word_mode instead of a floating mode.
  for (int r = 32; r < 64; r += 2) {
    EXPECT_EQ(reg_raw_mode[r], SFmode) << r;
    EXPECT_EQ(reg_raw_mode[r + 1], word_mode) << r + 1;
  }
  for (int r : {64, 65, 66})
    EXPECT_EQ(reg_raw_mode[r], SImode) << r;
  EXPECT_EQ(reg_raw_mode[67], word_mode);
  EXPECT_EQ(choose_hard_reg_mode(2, 2), DImode);
  EXPECT_EQ(choose_hard_reg_mode(32, 2), DFmode);
  // A pair cannot start at an odd floating register, so no mode fits and the result is VOIDmode.
  EXPECT_EQ(choose_hard_reg_mode(33, 2), VOIDmode);
}

TEST_F(RegClassTest, PreferencesDefaultBeforeAnyRun) {
  EXPECT_EQ(reg_preferred_class(80), GR_REGS);
  EXPECT_EQ(reg_alternate_class(80), ALL_REGS);
}

TEST_F(RegClassTest, ClassRegisterCounts) {
  // SFmode is only 4 bytes but still takes a whole pair of floating registers, the same as the
  // 8-byte DFmode.
  EXPECT_EQ(class_reg_count_for_mode(FP_REGS, SFmode), 2);
  EXPECT_EQ(class_reg_count_for_mode(FP_REGS, DFmode), 2);
  EXPECT_EQ(class_reg_count_for_mode(GR_REGS, DImode), 2);
  EXPECT_EQ(class_reg_count_for_mode(HI_REG, SImode), 1);
  // With 64-bit general and floating registers an 8-byte value fits in one, so both counts drop
  // from 2 to 1.
  configure(mask_fp64 | mask_64bit, "3");
  EXPECT_EQ(class_reg_count_for_mode(FP_REGS, DFmode), 1);
  EXPECT_EQ(class_reg_count_for_mode(GR_REGS, DImode), 1);
}

} // namespace
