// Memory alias analysis: address conflicts, known register values and the
// dependence tests.

#include <vector>

#include "rtl/alias.h"
#include "rtl_algebra_util.h"

using namespace rtl_algebra_test;

namespace {

// Checks the alias analysis through its public queries. A test makes pseudos, may emit sets that
// carry notes, runs the analysis over the current insn chain, and then asks about conflicts,
// equality or dependence. The analysis fills tables indexed by register number, and the queries
// read them, so registers and insns have to exist before it runs. When the chain is empty the
// pseudos stay unknown, and the answers rest on the shape of the addresses alone.
class AliasTest : public ::testing::Test {
protected:
  void SetUp() override { start_function(); }

  // Pseudos from 72; alias analysis over the (possibly empty) chain.
  std::vector<rtx> pseudos(int n) {
    std::vector<rtx> regs;
    for (int i = 0; i < n; i++)
      regs.push_back(gen_reg_rtx(SImode));
    return regs;
  }
  // Call this after the pseudos are made and the insns emitted. The scan is sized by
  // max_reg_num(), and a register made later falls outside the known-value table.
  void analyse() {
    reg_scan(get_insns(), max_reg_num(), 0);
    init_alias_analysis();
  }
  // Emits (set dest src) with a note of the kind and datum.
  rtx set_with_note(rtx dest, rtx src, int kind, rtx datum) {
    // The new note goes in front of the insn's existing list, which becomes its tail, so notes
    // already there are kept. The kind is set on the finished node, and the datum may differ from
    // the source of the set.
    rtx insn = emit_insn(bin(SET, VOIDmode, dest, src));
    rtx note = gen_rtx(EXPR_LIST, VOIDmode, datum, insn_reg_note_list(insn));
    put_reg_note_kind(note, kind);
    insn_reg_note_list(insn) = note;
    return insn;
  }
};

// The sum is built directly as a PLUS, so the tests control the exact form of the address that the
// queries see.
rtx fp_plus(int offset) {
  return bin(PLUS, SImode, frame_pointer_rtx, ci(offset));
}

// One question and its answer. Sizes are in bytes, and a size of 0 stands for a reference of any
// extent. c moves y relative to x, so two 4-byte references to the same address with c = 4 do not
// touch. expected is 1 for a possible conflict and 0 for a proven miss.
struct conflict_case {
  const char *what;
  int xsize;
  rtx x;
  int ysize;
  rtx y;
  host_wide_int c;
  int expected;
};

// Runs each row as given and, if c is 0, again with the operands swapped. A row with a nonzero c
// is asked one way only, since swapping the operands would also turn the sign of the displacement.
// The trace names the row, and EXPECT lets the remaining rows run after a failure.
void check_conflicts(const std::vector<conflict_case> &cases) {
  for (const conflict_case &c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + show(c.x) + " / " + show(c.y));
    EXPECT_EQ(memrefs_conflict_p(c.xsize, c.x, c.ysize, c.y, c.c), c.expected);
    // The question is symmetric when the offset is zero.
    if (c.c == 0) {
      EXPECT_EQ(memrefs_conflict_p(c.ysize, c.y, c.xsize, c.x, 0), c.expected);
    }
  }
}

// The chain is empty here, so no pseudo has a known value and two different pseudos must be taken
// as possibly equal.
TEST_F(AliasTest, AddressConflicts) {
  std::vector<rtx> r = pseudos(4);
  analyse();
  rtx a = sym("a"), b = sym("b");
  // A symbol plus an integer is itself a constant address, so the sum is wrapped in CONST.
  rtx a4 = gen_rtx(CONST, SImode, bin(PLUS, SImode, a, ci(4)));
  rtx a8 = gen_rtx(CONST, SImode, bin(PLUS, SImode, a, ci(8)));
  rtx times4_r0 = bin(MULT, SImode, r[0], ci(4));
  // Rows come in pairs around the edge of an overlap: 4 bytes at fp+8 cover offsets 8 to 11 and
  // miss fp+12, while 8 bytes cover 8 to 15 and hit it. The scaled rows work the same way: 10*4 =
  // 40 and 11*4 = 44 are apart for 4 bytes but not for 8. An unknown register or factor gives 1,
  // because a miss cannot be proven.
  check_conflicts({
      {"frame offsets apart", 4, fp_plus(8), 4, fp_plus(12), 0, 0},
      {"wide frame reference covers the next", 8, fp_plus(8), 4, fp_plus(12), 0, 1},
      {"frame offsets below", 4, fp_plus(12), 4, fp_plus(8), 0, 0},
      {"same frame slot", 4, fp_plus(8), 4, fp_plus(8), 0, 1},
      {"frame pointer itself", 4, frame_pointer_rtx, 4, fp_plus(4), 0, 0},
      {"frame pointer overlapping", 8, frame_pointer_rtx, 4, fp_plus(4), 0, 1},
      {"stack against frame", 4, stack_pointer_rtx, 4, fp_plus(4), 0, 1},
      {"frame against symbol", 4, fp_plus(8), 4, a, 0, 0},
      {"frame against constant address", 4, fp_plus(8), 4, ci(100), 0, 0},
      {"frame against symbol plus offset", 4, fp_plus(8), 4, a4, 0, 0},
      {"frame against symbol plus register", 4, frame_pointer_rtx, 4, bin(PLUS, SImode, a, r[0]), 0,
       0},
      {"frame plus register against symbol", 4, bin(PLUS, SImode, frame_pointer_rtx, r[0]), 4, a, 0,
       1},
      {"frame pointer against register", 4, frame_pointer_rtx, 4, r[0], 0, 1},
      {"different symbols", 4, a, 4, b, 0, 0},
      {"same symbol", 4, a, 4, a, 0, 1},
      {"symbol offsets apart", 4, a4, 4, a8, 0, 0},
      {"symbol offsets overlapping", 8, a4, 4, a8, 0, 1},
      {"symbol against its offset", 4, a, 4, a4, 0, 0},
      {"symbol covering its offset", 8, a, 4, a4, 0, 1},
      {"symbols plus registers", 4, bin(PLUS, SImode, a, r[0]), 4, bin(PLUS, SImode, b, r[1]), 0,
       0},
      {"same symbol plus registers", 4, bin(PLUS, SImode, a, r[0]), 4, bin(PLUS, SImode, a, r[1]),
       0, 1},
      {"different pseudos", 4, r[0], 4, r[1], 0, 1},
      {"pseudo plus offsets apart", 4, bin(PLUS, SImode, r[0], ci(4)), 4,
       bin(PLUS, SImode, r[0], ci(8)), 0, 0},
      {"pseudo plus offsets overlapping", 4, bin(PLUS, SImode, r[0], ci(4)), 4,
       bin(PLUS, SImode, r[0], ci(6)), 0, 1},
      {"constant addresses apart", 4, ci(100), 4, ci(104), 0, 0},
      {"constant addresses overlapping", 4, ci(100), 4, ci(102), 0, 1},
      {"constant against symbol", 4, ci(100), 4, a, 0, 0},
      {"any size at a related address", 0, fp_plus(8), 4, fp_plus(100), 0, 1},
      {"any size at a symbol", 4, a4, 0, a8, 0, 1},
      {"high part", 4, un(HIGH, SImode, a), 4, bin(LO_SUM, SImode, r[0], a), 0, 1},
      {"high part of another symbol", 4, un(HIGH, SImode, a), 4, bin(LO_SUM, SImode, r[0], b), 0,
       0},
      {"scaled index, same register, offset a slot", 4, times4_r0, 4, times4_r0, 4, 0},
      {"scaled index, same register", 4, times4_r0, 4, times4_r0, 0, 1},
      {"scaled constants apart", 4, bin(MULT, SImode, ci(10), ci(4)), 4,
       bin(MULT, SImode, ci(11), ci(4)), 0, 0},
      {"scaled constants overlapping", 8, bin(MULT, SImode, ci(10), ci(4)), 4,
       bin(MULT, SImode, ci(11), ci(4)), 0, 1},
      {"different factors", 4, times4_r0, 4, bin(MULT, SImode, r[0], ci(8)), 0, 1},
      {"register factor", 4, bin(MULT, SImode, ci(10), r[1]), 4, bin(MULT, SImode, ci(11), r[1]), 0,
       1},
      {"zero factor", 4, bin(MULT, SImode, ci(10), ci(0)), 4, bin(MULT, SImode, ci(11), ci(0)), 0,
       1},
  });
  // Offsets wrap around the 32-bit address space instead of overflowing:
  // fp + INT32_MIN is one byte above fp + INT32_MAX.
  EXPECT_EQ(memrefs_conflict_p(4, fp_plus(INT32_MAX), 4, fp_plus(INT32_MIN), 0), 1);
  // The distance from x to y wraps to -1, so y is the byte just below x, and two one-byte
  // references do not meet.
  EXPECT_EQ(memrefs_conflict_p(1, fp_plus(INT32_MIN), 1, fp_plus(INT32_MAX), 0), 0);
  // The distance between the constants wraps to -1, and adding c gives INT32_MAX - 1, far beyond 4
  // bytes.
  EXPECT_EQ(memrefs_conflict_p(4, ci(INT32_MIN), 4, ci(INT32_MAX), INT32_MAX), 0);
  // The factor -1 with c = INT32_MIN is an edge case: INT32_MIN divided by -1 is 2^31, which does
  // not fit in 32 bits.
  EXPECT_EQ(memrefs_conflict_p(4, bin(MULT, SImode, ci(1), ci(-1)), 4,
                               bin(MULT, SImode, ci(2), ci(-1)), INT32_MIN),
            0);
}

// Covers which notes give a register a known value and how the queries then use it. r[4] is never
// set and serves as the unknown register.
TEST_F(AliasTest, KnownRegisterValues) {
  std::vector<rtx> r = pseudos(5);
  rtx a = sym("a"), b = sym("b");
  // r0 set once with an equal note: it holds a's address.
  set_with_note(r[0], a, REG_EQUAL, a);
  // r1 set twice with equal notes: nothing is known.
  set_with_note(r[1], a, REG_EQUAL, a);
  // An equal note describes the value only at its own insn, so with two sets neither one holds for
  // the whole function.
  set_with_note(r[1], b, REG_EQUAL, b);
  // r2 set twice, but the value is an equivalence.
  set_with_note(r[2], a, REG_EQUIV, a);
  // The source is 0 but the datum is b, so the check below can tell that the value comes from the
  // note, and from the later of the two notes.
  set_with_note(r[2], ci(0), REG_EQUIV, b);
  // r3 has an equal note whose datum is a list: ignored.
  set_with_note(r[3], a, REG_EQUAL, gen_rtx(EXPR_LIST, VOIDmode, a, static_cast<rtx>(nullptr)));
  analyse();

  // The table covers registers 0 to 76: the first pseudo is 72 and five were made.
  EXPECT_EQ(reg_known_value_size, 77);
  EXPECT_EQ(reg_known_value[reg_number(r[0])], a);
  EXPECT_EQ(reg_known_equiv_p[reg_number(r[0])], 0);
  // A register with no known value maps to itself, not to null.
  EXPECT_EQ(reg_known_value[reg_number(r[1])], r[1]);
  EXPECT_EQ(reg_known_value[reg_number(r[2])], b);
  EXPECT_EQ(reg_known_equiv_p[reg_number(r[2])], 1);
  EXPECT_EQ(reg_known_value[reg_number(r[3])], r[3]);
  EXPECT_EQ(reg_known_value[reg_number(r[4])], r[4]);
  EXPECT_EQ(reg_known_value[virtual_stack_vars_regnum], virtual_stack_vars_rtx);

  EXPECT_EQ(canon_rtx(r[0]), a);
  // Substituting a for r0 gives symbol plus 4, which is folded into a CONST, the same form as a
  // directly written a+4.
  EXPECT_EQ(show(canon_rtx(bin(PLUS, SImode, r[0], ci(4)))),
            "(const:SI (plus:SI (symbol_ref:SI a) 4))");
  rtx unchanged = bin(PLUS, SImode, r[4], ci(4));
  // If nothing is replaced, the same object comes back, not an equal copy.
  EXPECT_EQ(canon_rtx(unchanged), unchanged);
  // A register made after the analysis is left alone.
  rtx late = gen_reg_rtx(SImode);
  // This register has number 77, one past the last table entry, so canon_rtx must check the range
  // before it looks the register up.
  EXPECT_EQ(canon_rtx(late), late);

  // r0 is seen as a, so it misses b and hits a. r1 has no known value and may hit anything, while
  // r2 is seen as b and therefore misses a.
  EXPECT_EQ(memrefs_conflict_p(4, r[0], 4, b, 0), 0);
  EXPECT_EQ(memrefs_conflict_p(4, r[0], 4, a, 0), 1);
  EXPECT_EQ(memrefs_conflict_p(4, r[1], 4, b, 0), 1);
  EXPECT_EQ(memrefs_conflict_p(4, r[2], 4, a, 0), 0);
  // r0+4 becomes a+4, which 4 bytes at a do not reach but 8 bytes do.
  EXPECT_EQ(memrefs_conflict_p(4, bin(PLUS, SImode, r[0], ci(4)), 4, a, 0), 0);
  EXPECT_EQ(memrefs_conflict_p(8, a, 4, bin(PLUS, SImode, r[0], ci(4)), 0), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(r[0], a), 1);
}

// Equality here is structural: it walks both expressions and compares code, mode and operands.
// With no known values recorded, r[0] and r[1] are equal only to themselves.
TEST_F(AliasTest, EqualityAndSymbolicTerms) {
  std::vector<rtx> r = pseudos(2);
  analyse();
  rtx a = sym("a");
  EXPECT_EQ(rtx_equal_for_memref_p(nullptr, nullptr), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(r[0], nullptr), 0);
  // The operands of PLUS may match in either order, those of MINUS only in place.
  EXPECT_EQ(rtx_equal_for_memref_p(bin(PLUS, SImode, r[0], r[1]), bin(PLUS, SImode, r[1], r[0])),
            1);
  EXPECT_EQ(rtx_equal_for_memref_p(bin(MINUS, SImode, r[0], r[1]), bin(MINUS, SImode, r[1], r[0])),
            0);
  EXPECT_EQ(rtx_equal_for_memref_p(bin(PLUS, SImode, r[0], r[1]), bin(PLUS, DImode, r[0], r[1])),
            0);
  // Register 100 lies beyond the two pseudos made here, 72 and 73, so the comparison has to cope
  // with a number the analysis never covered.
  EXPECT_EQ(rtx_equal_for_memref_p(reg(100), reg(100)), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(sym("a"), a), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(ci(7), gen_const_int(7)), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(mem(SImode, r[0]), mem(SImode, r[0])), 1);
  EXPECT_EQ(rtx_equal_for_memref_p(mem(SImode, r[0]), mem(SImode, r[1])), 0);

  // Vectors of no elements are null; two of them are equal.
  rtvec none = nullptr;
  EXPECT_EQ(
      rtx_equal_for_memref_p(gen_rtx(UNSPEC, SImode, none, 3), gen_rtx(UNSPEC, SImode, none, 3)),
      1);
  EXPECT_EQ(
      rtx_equal_for_memref_p(gen_rtx(UNSPEC, SImode, none, 3), gen_rtx(UNSPEC, SImode, none, 4)),
      0);
  // A null vector has no length to read, so null against non-null must be settled before lengths
  // are compared.
  EXPECT_EQ(rtx_equal_for_memref_p(gen_rtx(UNSPEC, SImode, gen_rtvec(1, r[0]), 3),
                                   gen_rtx(UNSPEC, SImode, none, 3)),
            0);

  // The symbol is found as an operand of the sum. A lone register gives null, and so does a CONST,
  // whose inside is not searched.
  EXPECT_EQ(find_symbolic_term(bin(PLUS, SImode, r[0], a)), a);
  EXPECT_EQ(find_symbolic_term(bin(PLUS, SImode, bin(MULT, SImode, r[0], ci(4)), a)), a);
  EXPECT_EQ(find_symbolic_term(r[0]), nullptr);
  EXPECT_EQ(find_symbolic_term(gen_rtx(CONST, SImode, bin(PLUS, SImode, a, ci(4)))), nullptr);
}

// In the calls the earlier reference comes first: store then load for a true dependence, load then
// store for an anti dependence. The result is 1 if the two must keep their order.
TEST_F(AliasTest, DependenceTests) {
  std::vector<rtx> r = pseudos(2);
  analyse();
  rtx a = sym("a"), b = sym("b");
  auto ref = [](machine_mode mode, rtx address, bool is_volatile, bool readonly) {
    rtx m = mem(mode, address);
    set_mem_volatile(m, is_volatile);
    set_mem_readonly(m, readonly);
    return m;
  };
  rtx store_a = ref(SImode, a, false, false);
  rtx load_a = ref(SImode, a, false, false);
  rtx load_b = ref(SImode, b, false, false);
  rtx vol_a = ref(SImode, a, true, false);
  rtx vol_b = ref(SImode, b, true, false);
  rtx ro_vol_a = ref(SImode, a, true, true);
  rtx ro_a = ref(SImode, a, false, true);

  EXPECT_EQ(true_dependence(store_a, load_a), 1);
  EXPECT_EQ(true_dependence(store_a, load_b), 0);
  EXPECT_EQ(anti_dependence(load_a, store_a), 1);
  EXPECT_EQ(output_dependence(store_a, load_a), 1);
  EXPECT_EQ(output_dependence(store_a, load_b), 0);
  // Volatile references stay in order, whatever their addresses.
  EXPECT_EQ(true_dependence(vol_a, vol_b), 1);
  EXPECT_EQ(anti_dependence(vol_a, vol_b), 1);
  EXPECT_EQ(output_dependence(vol_a, vol_b), 1);
  // Two reads need an order only if both are volatile; the same address alone is not enough, as
  // the next two checks show.
  EXPECT_EQ(read_dependence(vol_a, vol_b), 1);
  EXPECT_EQ(read_dependence(load_a, load_a), 0);
  EXPECT_EQ(read_dependence(vol_a, load_a), 0);
  // With only one volatile side the addresses decide, and a and b are different symbols.
  EXPECT_EQ(true_dependence(vol_a, load_b), 0);
  // A read of unchanging memory sees no ordinary store, volatile or not.
  EXPECT_EQ(true_dependence(store_a, ro_a), 0);
  // The read-only rule is applied ahead of the volatile one: both references are volatile at the
  // same address, yet the answer is 0.
  EXPECT_EQ(true_dependence(vol_a, ro_vol_a), 0);
  // If the store is marked read-only too, the exemption does not apply and the equal addresses
  // conflict.
  EXPECT_EQ(true_dependence(ro_a, ro_a), 1);
  EXPECT_EQ(anti_dependence(ro_a, store_a), 0);
  EXPECT_EQ(anti_dependence(ro_vol_a, vol_a), 0);

  // A varying store marked as an aggregate reference (as every store
  // through a pointer sum is: q[i] may be a scalar) still conflicts with a
  // fixed scalar load.
  rtx aggregate_store = ref(SImode, r[0], false, false);
  set_mem_in_aggregate(aggregate_store, true);
  rtx scalar_load = ref(SImode, a, false, false);
  // This establishes that the addresses may meet, so a 0 from the dependence tests below could
  // only come from the aggregate flag.
  EXPECT_EQ(memrefs_conflict_p(4, r[0], 4, a, 0), 1);
  EXPECT_EQ(true_dependence(aggregate_store, scalar_load), 1);
  EXPECT_EQ(anti_dependence(scalar_load, aggregate_store), 1);
  EXPECT_EQ(output_dependence(scalar_load, aggregate_store), 1);
  rtx byte_store = ref(QImode, r[0], false, false);
  set_mem_in_aggregate(byte_store, true);
  EXPECT_EQ(true_dependence(byte_store, scalar_load), 1);
  rtx aggregate_load = ref(SImode, a, false, false);
  set_mem_in_aggregate(aggregate_load, true);
  EXPECT_EQ(true_dependence(aggregate_store, aggregate_load), 1);
  EXPECT_EQ(true_dependence(ref(SImode, r[1], false, false), aggregate_store), 1);

  // A reference of any size (BLKmode) at a related address.
  rtx block = ref(BLKmode, fp_plus(8), false, false);
  // The two offsets are 92 bytes apart, so only the unknown extent of the block makes them
  // conflict. The SImode pair at the same offsets is the control.
  EXPECT_EQ(output_dependence(block, ref(SImode, fp_plus(100), false, false)), 1);
  EXPECT_EQ(output_dependence(ref(SImode, fp_plus(8), false, false),
                              ref(SImode, fp_plus(100), false, false)),
            0);
}

} // namespace
