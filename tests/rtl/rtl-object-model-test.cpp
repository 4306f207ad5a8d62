// The code and mode tables, allocation, copying by format, and the logarithms.
#include "rtl_core_test.h"

#include <cstring>

namespace {

using ObjectModel = RtlTest;

TEST_F(ObjectModel, CodeTablesAreCompletedByInitRtl) {
  EXPECT_STREQ(rtx_name[PLUS], "plus");
  EXPECT_STREQ(rtx_name[NE], "ne");
  EXPECT_STREQ(rtx_name[LO_SUM], "lo_sum");
  // Pins the numeric value, so inserting or removing a code ahead of LO_SUM fails here.
  EXPECT_EQ(LO_SUM, 115);
  EXPECT_EQ(rtx_length[PC], 0);
  EXPECT_EQ(rtx_length[CC0], 0);
  EXPECT_EQ(rtx_length[RETURN], 0);
  // The length is the number of letters in the format string: "e0ww" has four, hence 4.
  EXPECT_EQ(rtx_length[CONST_DOUBLE], 4);
  EXPECT_STREQ(rtx_format[CONST_DOUBLE], "e0ww");
  EXPECT_EQ(rtx_length[INLINE_HEADER], 16);
  // The tables have a slot one past the last real code, and its length is 0.
  EXPECT_EQ(rtx_length[num_rtx_codes], 0);
  EXPECT_EQ(rtx_class[IF_THEN_ELSE], '3');
  EXPECT_EQ(rtx_class[ZERO_EXTRACT], 'b');
  EXPECT_EQ(rtx_class[CALL_INSN], 'i');
  EXPECT_EQ(rtx_class[LTU], '<');
}

TEST_F(ObjectModel, ModeTablesAndChains) {
  EXPECT_EQ(num_machine_modes, 32);
  EXPECT_STREQ(mode_name[CC_REV_FPmode], "CC_REV_FP");
  // The unit of a complex mode is one of its two parts: 8 bytes for DCmode. XCmode, at 24 bytes,
  // has parts of 12.
  EXPECT_EQ(mode_unit_size[DCmode], 8);
  EXPECT_EQ(mode_size[XCmode], 24);
  // Indexed by mode class, so the order must follow the numbering of the classes.
  const machine_mode narrowest[] = {VOIDmode, QImode, QFmode, PSImode, CCmode, CQImode, SCmode};
  for (int c = 0; c < max_mode_class; c++)
    EXPECT_EQ(class_narrowest_mode[c], narrowest[c]) << "class " << c;

  std::vector<machine_mode> cc;
  for (machine_mode m = class_narrowest_mode[cc_class]; m != VOIDmode; m = mode_wider_mode[m]) {
    cc.push_back(m);
    EXPECT_EQ(mode_size[m], 4);
    EXPECT_EQ(mode_class[m], cc_class);
  }
  // These modes are all 4 bytes wide, so size cannot order them and the exact sequence is checked
  // instead.
  EXPECT_EQ(cc, (std::vector<machine_mode>{CCmode, CC_EQmode, CC_FPmode, CC_0mode, CC_REV_FPmode}));

  // Every chain visits its class in increasing size.
  for (int c = 1; c < max_mode_class; c++) {
    int last = 0;
    for (machine_mode m = class_narrowest_mode[c]; m != VOIDmode; m = mode_wider_mode[m]) {
      EXPECT_EQ(mode_class[m], c);
      // Neighbours may be equally wide, as the condition code modes are, so this cannot ask for a
      // strict increase.
      EXPECT_GE(mode_size[m], last);
      last = mode_size[m];
    }
  }
}

TEST_F(ObjectModel, RecordLayout) {
  EXPECT_EQ(sizeof(rtunion), 8u);
  EXPECT_EQ(offsetof(rtx_def, fld), 8u);
  rtx x = rtx_alloc(CONST_INT);
  EXPECT_EQ(x->mode, VOIDmode);
  EXPECT_EQ(x->code, CONST_INT);
  EXPECT_FALSE(x->u_flag || x->v_flag || x->s_flag || x->i_flag || x->mark_flag);
  // The two words of a VOIDmode const_double are separate 32-bit slots.
  rtx d = rtx_alloc(CONST_DOUBLE);
  // Both words are written before either is read back, so slots that overlapped would spoil one of
  // the values.
  const_double_low(d) = -1;
  const_double_high(d) = 7;
  EXPECT_EQ(const_double_low(d), -1);
  EXPECT_EQ(const_double_high(d), 7);
}

TEST_F(ObjectModel, RtxFreeOfTheLastRtxReusesItsStorage) {
  rtx a = rtx_alloc(PLUS);
  rtx_free(a);
  // Nothing is allocated between the free and this call, and the code, hence the size, is the
  // same, so the address must repeat.
  rtx b = rtx_alloc(PLUS);
  EXPECT_EQ(a, b);
}

TEST_F(ObjectModel, RtvecAllocClearsItsElements) {
  rtvec v = rtvec_alloc(3);
  EXPECT_EQ(v->count, 3);
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(v->elements[i], nullptr);
}

TEST_F(ObjectModel, CopyRtxSharesOnlyWhatMayBeShared) {
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "x");
  rtx cplus = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym, cint(4)));
  // A constant made of a symbol and an integer is shared as a whole. The one below, which holds a
  // label reference, is copied at both levels instead.
  EXPECT_EQ(copy_rtx(cplus), cplus);

  rtx label = gen_label_rtx();
  rtx clab = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, label_ref(label), cint(4)));
  rtx c2 = copy_rtx(clab);
  EXPECT_NE(c2, clab);
  EXPECT_NE(xexp(c2, 0), xexp(clab, 0));
  EXPECT_EQ(label_ref_label(xexp(xexp(c2, 0), 0)), label); // 'u' copies the word
  EXPECT_TRUE(rtx_equal_p(c2, clab));

  const rtx shared[] = {
      cint(5), pc_rtx, cc0_rtx, reg(SImode, 80), sym, label, gen_rtx(SCRATCH, SImode)};
  for (rtx x : shared)
    EXPECT_EQ(copy_rtx(x), x) << rtx_name[x->code];
}

TEST_F(ObjectModel, CopyRtxCopiesVectorsAndFourFlags) {
  rtx mem = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(SImode, 80), cint(8)));
  set_mem_volatile(mem, true);
  set_mem_in_aggregate(mem, true);
  set_mem_readonly(mem, true);
  mem->i_flag = 1;
  set_rtx_visited(mem, true);
  mem->dep_cost_one = 1;
  rtx par = gen_rtx(PARALLEL, VOIDmode,
                    gen_rtvec(2, set(reg(SImode, 81), mem), gen_rtx(CLOBBER, VOIDmode, cint(0))));
  rtx copy = copy_rtx(par);
  ASSERT_NE(copy, par);
  // The vector must be a new one too, or a later change to an element of the copy would show in
  // the original.
  EXPECT_NE(xvec(copy, 0), xvec(par, 0));
  rtx cmem = set_src(xvecexp(copy, 0, 0));
  EXPECT_NE(cmem, mem);
  EXPECT_NE(xexp(cmem, 0), xexp(mem, 0));
  EXPECT_TRUE(mem_volatile(cmem));
  EXPECT_TRUE(mem_in_aggregate(cmem));
  EXPECT_TRUE(mem_readonly(cmem));
  EXPECT_TRUE(cmem->i_flag);
  // The visited mark and dep_cost_one are cleared in the copy, unlike the four flags above.
  // rtx_equal_p still finds the two equal.
  EXPECT_FALSE(rtx_visited(cmem));
  EXPECT_FALSE(cmem->dep_cost_one);
  EXPECT_TRUE(rtx_equal_p(copy, par));
}

TEST_F(ObjectModel, CopyMostRtxKeepsMayShareAndCopiesScratchAndConst) {
  rtx keep = gen_rtx(PLUS, SImode, reg(SImode, 80), cint(1));
  rtx x = gen_rtx(MULT, SImode, keep, keep);
  // Both operands are the same pointer as the second argument, which is kept by identity while the
  // MULT around it is copied.
  rtx c = copy_most_rtx(x, keep);
  EXPECT_NE(c, x);
  EXPECT_EQ(xexp(c, 0), keep);
  EXPECT_EQ(xexp(c, 1), keep);

  rtx scratch = gen_rtx(SCRATCH, SImode);
  // copy_rtx returns a SCRATCH itself; here a new one is made. The CONST below is likewise copied,
  // though its symbol stays shared.
  EXPECT_NE(copy_most_rtx(scratch, nullptr), scratch);
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "y");
  rtx cplus = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym, cint(4)));
  rtx cc = copy_most_rtx(cplus, nullptr);
  EXPECT_NE(cc, cplus);
  EXPECT_EQ(xexp(xexp(cc, 0), 0), sym);
  // Notes ('n') are copied as words.
  rtx note = emit_note("a.c", 3);
  rtx nc = copy_most_rtx(note, nullptr);
  EXPECT_EQ(note_line_or_kind(nc), 3);
}

TEST(Log2, ExactAndFloor) {
  struct {
    uint32_t x;
    int exact, floor;
  } cases[] = {
      {0, -1, -1},
      {1, 0, 0},
      {2, 1, 1},
      {6, -1, 2},
      {0x80000000u, 31, 31},
      {0xffffffffu, -1, 31},
      {0x40000001u, -1, 30},
  };
  // For 6, binary 110, the highest set bit is bit 2, so the floor is 2, but a second bit is set
  // and there is no exact logarithm, hence -1. Zero has no bit set and gives -1 for both.
  for (const auto &c : cases) {
    EXPECT_EQ(exact_log2_wide(c.x), c.exact) << c.x;
    EXPECT_EQ(floor_log2_wide(c.x), c.floor) << c.x;
  }
}

} // namespace
