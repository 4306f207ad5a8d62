// The output routines of the patterns whose assembler text is not fixed:
// each gives the template for its insn, chosen by the constraint
// alternative, the target options or the operands, or prints its lines
// itself and gives the empty template.

#include <cstdint>
#include <string>

#include "base/flags.h"
#include "insn-output.h"
#include "target/insn-data.h"
#include "output/final-output.h"
#include "output/final.h"
#include "rtl/rtl.h"
#include "target/mips-block-move.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/recog.h"

namespace {

// Chooses or prints the assembler text of machine insns. An output function gets the operand array
// of its insn and returns a template that is expanded with that array afterwards, so the helpers
// may rewrite operands to suit the text they return. When a step needs another writer's template,
// the lines before it go out through output_asm_insn and the empty template is returned. A
// conditional branch beyond its reach is printed in two parts: the lines due after the delay slot
// wait in long_branch_tail until output_long_branch_tail prints them. conditional_branch_length
// gives such a branch a length of 4, and a length above 1 selects that form.
bool gp64() {
  return (target_flags & mask_64bit) != 0;
}

// Reads the global which_alternative, which must already describe the insn being printed.
const char *by_alternative(const char *a0, const char *a1) {
  return which_alternative == 0 ? a0 : a1;
}

// A value other than 0 or 1 selects the third text.
const char *by_alternative(const char *a0, const char *a1, const char *a2) {
  return which_alternative == 0 ? a0 : which_alternative == 1 ? a1 : a2;
}

// Going through unsigned makes negative counts well defined and keeps the result between 0 and
// mask: with mask 31, a count of 40 becomes 8 and -1 becomes 31.
rtx mask_count(rtx count, int mask) {
  return gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(count)) &
                                                  static_cast<uint32_t>(mask)));
}

// The code is tested first because intval applies to a CONST_INT; a register gives false and so
// gets the plain form of the instruction.
bool negative_constant(rtx x) {
  return get_code(x) == CONST_INT && intval(x) < 0;
}

// Compares register numbers, not rtx pointers, so two separate REG objects for one register count
// as the same.
bool same_reg(rtx a, rtx b) {
  return get_code(a) == REG && get_code(b) == REG && reg_number(a) == reg_number(b);
}

// Sets mips_branch_likely for the branch being printed.
void note_branch_likely(rtx insn) {
  // A likely branch cancels its slot insn when it is not taken, which is what an annulled slot
  // asks for. The flag is written for both outcomes, so the value of an earlier branch cannot
  // carry over.
  mips_branch_likely = final_sequence && jump_annulled(insn) ? 1 : 0;
}

// Operand 0 is the quotient and operand 3 the remainder. A REG_UNUSED note on one of them means
// the single-result form of the other will do; with no note the divide is followed by a read of
// hi, where the hardware leaves the remainder.
const char *divmod(rtx *operands, rtx insn, const char *quotient, const char *remainder,
                   const char *both) {
  if (find_reg_note(insn, REG_UNUSED, operands[3]))
    return quotient;
  if (find_reg_note(insn, REG_UNUSED, operands[0]))
    return remainder;
  return both;
}

// Alternative 1 converts straight into operand 0. Otherwise the conversion goes to the scratch
// register, operand 3, and the one-word move writer carries it to operand 0, which can then be of
// a kind the conversion cannot write.
const char *float_to_int_word(rtx *operands, rtx insn, const char *direct,
                              const char *via_scratch) {
  if (which_alternative == 1)
    return direct;
  output_asm_insn(via_scratch, operands);
  // The move gets an array of its own at full size, since the move writers may rewrite operand 1
  // and fill slots 2 and 3; the insn's operands stay as they were.
  rtx list[recog_operand_limit] = {operands[0], operands[3]};
  output_asm_insn(mips_move_1word(list, insn, 0), list);
  return "";
}

// Works as float_to_int_word does, but the scratch is operand 2 and the result takes a two-word
// move.
const char *float_to_int_dword(rtx *operands, rtx insn, const char *direct,
                               const char *via_scratch) {
  if (which_alternative == 1)
    return direct;
  output_asm_insn(via_scratch, operands);
  rtx list[recog_operand_limit] = {operands[0], operands[2]};
  output_asm_insn(mips_move_2words(list, insn), list);
  return "";
}

const char *int_to_float(rtx *operands, const char *load, const char *move) {
  // Both forms need a wait before the convert: a load and a move into the floating-point unit each
  // deliver their value late, so both count as a load slot.
  dslots_load_total++;
  return get_code(operands[1]) == MEM ? load : move;
}

// The product is left in lo, register 65 here, and a one-word move writer then fetches it into
// operand 0. The mode given is that of the value read from lo, so it has to match the width of the
// multiply.
const char *multiply_from_lo(rtx *operands, rtx insn, const char *mult, machine_mode mode) {
  output_asm_insn(mult, operands);
  rtx list[recog_operand_limit] = {operands[0], gen_rtx(REG, mode, 65)};
  output_asm_insn(mips_move_1word(list, insn, 0), list);
  return "";
}

const char *fp_compare(rtx *operands, rtx insn, const char *text) {
  // The status register stands first because mips_fill_delay_slot takes slot 0 as the destination:
  // what a following insn must wait for is the condition, not a general register. The text itself
  // is still expanded with the insn's own operands.
  rtx list[recog_operand_limit] = {gen_rtx(REG, CC_FPmode, 67), operands[0], operands[1]};
  return mips_fill_delay_slot(text, delay_fcmp, list, insn);
}

// A conditional branch whose label is out of the reach of its 16-bit offset
// (its length says so) is written as the inverse branch over a jump.  Its
// delay-slot insn follows the inverse branch, so it runs once on both paths;
// an annulled slot follows the jump instead, so it runs only when the
// branch is taken.  The lines after the slot wait in long_branch_tail.
rtx long_branch_operands[1];
// Null except between the printing of a long branch with a filled slot and the call of
// output_long_branch_tail after it; its only operand is the label, as %0.
const char *long_branch_tail;

// Without a length table the answer is no, and the short form is used. The label test keeps other
// insns longer than one word out.
bool long_branch_p(rtx insn) {
  return insn_lengths != nullptr && get_attr_length(insn) > 1 &&
         conditional_branch_label(insn) != nullptr;
}

// INVERSE: the inverse branch to the local label 1f, without the likely
// suffix; LABEL: the operand of the branch's label.
const char *long_branch(rtx *operands, rtx insn, const char *inverse, int label) {
  // Static because the caller gets a pointer into this string; the text stays valid until the next
  // long branch is built.
  static std::string text;
  // One character is made from the number, so label must be from 0 to 9; 3 gives "%3".
  std::string op = std::string("%") + static_cast<char>('0' + label);
  // Position-independent code reaches the label through its address from
  // the global table (the assembler would turn a j back into a branch).
  bool pic = (target_flags & mask_abicalls) != 0;
  // The doubled percent signs leave a single one for the assembler's got and lo operators. The
  // sequence uses $1, the assembler's own temporary, so it must stand between ".set noat" and
  // ".set at".
  std::string jump = pic ? ".set\tnoat\n\tlw\t$1,%%got(" + op +
                               ")($28)\n\tnop\n\taddiu\t$1,$1,%%lo(" + op + ")\n\tjr\t$1"
                         : "j\t" + op;
  const char *at = pic ? "\n\t.set\tat" : "";
  if (!final_sequence) {
    // Reorder mode: the assembler fills both slots.
    text = std::string(inverse) + "\n\t" + jump + at + "\n1:";
    return text.c_str();
  }
  // The tail is printed after the slot insn, when this operand array is no longer at hand, so the
  // label is saved here and named %0 in the tail.
  long_branch_operands[0] = operands[label];
  if (jump_annulled(insn)) {
    // The nop fills the slot of the inverse branch, and the text ends with the jump, so the slot
    // insn printed next falls into the jump's slot. When the inverse branch is taken it skips both
    // and lands on 1.
    text = std::string("%*") + inverse + "\n\tnop\n\t" + jump;
    long_branch_tail = pic ? ".set\tat\n1:" : "1:";
  } else {
    // The text ends with the inverse branch, so the slot insn printed next runs whichever way that
    // branch goes. The jump, with a nop of its own, has to wait for the tail.
    text = std::string("%*") + inverse;
    long_branch_tail = pic ? ".set\tnoat\n\tlw\t$1,%%got(%0)($28)\n\tnop\n\taddiu\t$1,$1,%%lo(%0)"
                             "\n\tjr\t$1\n\tnop\n\t.set\tat\n1:"
                           : "j\t%0\n\tnop\n1:";
  }
  return text.c_str();
}

// With pc in operand 0 the label is operand 1 and the branch is taken when the condition fails;
// otherwise the label is operand 0.
const char *branch_fp(rtx *operands, rtx insn, const char *pc_then, const char *label_then) {
  note_branch_likely(insn);
  const char *templ = operands[0] == pc_rtx ? pc_then : label_then;
  // Character 5 of the short template is the 'f' or 't' of bc1f or bc1t, as in "%*bc1f%?"; the
  // inverse branch takes the other letter. A change to the prefix of these templates would break
  // this test.
  if (long_branch_p(insn))
    return long_branch(operands, insn, templ[5] == 'f' ? "bc1t\t1f" : "bc1f\t1f",
                       operands[0] == pc_rtx ? 1 : 0);
  return templ;
}

const char *branch_zero(rtx *operands, rtx insn) {
  note_branch_likely(insn);
  // The label is operand 2 when the branch is taken on a true condition, and operand 3 when it is
  // taken on a false one.
  bool label_then = operands[2] != pc_rtx;
  if (long_branch_p(insn)) {
    int label = label_then ? 2 : 3;
    switch (get_code(operands[0])) {
    // Against zero, unsigned less-or-equal can hold for zero alone, so LEU shares the EQ case; in
    // the same way GTU is NE.
    case EQ:
    case LEU:
      return long_branch(operands, insn, label_then ? "bne\t%z1,%.,1f" : "beq\t%z1,%.,1f", label);
    case NE:
    case GTU:
      return long_branch(operands, insn, label_then ? "beq\t%z1,%.,1f" : "bne\t%z1,%.,1f", label);
    // An unsigned value is at least 0 without exception. With the label in the true arm this is a
    // plain jump, which has no 16-bit reach to exceed; with it in the false arm the inverse branch
    // compares the zero register with itself and so skips the jump each time.
    case GEU:
      return label_then ? "%*j\t%2" : long_branch(operands, insn, "beq\t%.,%.,1f", label);
    // The mirror image of GEU: no unsigned value is below 0, so the jump is the one for the false
    // arm.
    case LTU:
      return label_then ? long_branch(operands, insn, "beq\t%.,%.,1f", label) : "%*j\t%3";
    default:
      // The signed comparisons use the branches against zero. %C prints the condition and %N its
      // inverse, so the letters are the reverse of those in the short form below.
      return long_branch(operands, insn, label_then ? "b%N0z\t%z1,1f" : "b%C0z\t%z1,1f", label);
    }
  }
  switch (get_code(operands[0])) {
  case EQ:
  case LEU:
    return label_then ? "%*beq%?\t%z1,%.,%2" : "%*bne%?\t%z1,%.,%3";
  case NE:
  case GTU:
    return label_then ? "%*bne%?\t%z1,%.,%2" : "%*beq%?\t%z1,%.,%3";
  // The false-arm text compares the zero register with itself for inequality, a branch that is not
  // taken but still has its delay slot.
  case GEU:
    return label_then ? "%*j\t%2" : "%*bne%?\t%.,%.,%3";
  case LTU:
    return label_then ? "%*bne%?\t%.,%.,%2" : "%*j\t%3";
  default:
    return label_then ? "%*b%C0z%?\t%z1,%2" : "%*b%N0z%?\t%z1,%3";
  }
}

// Operand 3 is pc when the label is in the false arm, operand 4. The short form then needs the
// inverse condition, %N, and the long form, which skips over a jump, the condition itself, %C.
const char *branch_equality(rtx *operands, rtx insn) {
  note_branch_likely(insn);
  if (long_branch_p(insn))
    return operands[3] == pc_rtx ? long_branch(operands, insn, "b%C0\t%z1,%z2,1f", 4)
                                 : long_branch(operands, insn, "b%N0\t%z1,%z2,1f", 3);
  return operands[3] == pc_rtx ? "%*b%N0%?\t%z1,%z2,%4" : "%*b%C0%?\t%z1,%z2,%3";
}

// Unaligned word access: aligned when the constant part of the address is a
// multiple of 4 from the stack or frame pointer.
bool aligned_word_access(rtx mem) {
  // The sum of the constants starts at zero, so an address with no constant part counts as offset
  // 0.
  rtx c = const0_rtx;
  rtx base = mips_constant_term_base(mem_address(mem), &c);
  // Counted before the test, so both the aligned and the unaligned form enter the statistics as
  // two references.
  if (target_flags & mask_stats)
    mips_count_memory_refs(mem, 2);
  // Both conditions are needed: sp+8 qualifies, sp+6 does not, and an offset of 8 from another
  // register proves nothing about that register's own alignment.
  return (intval(c) & 3) == 0 && (base == stack_pointer_rtx || base == frame_pointer_rtx);
}

const char *tablejump(rtx *operands) {
  // The directive adds $gp to the register, which turns a table entry relative to $gp into an
  // address before the jump.
  if (target_flags & mask_abicalls)
    output_asm_insn(".cpadd\t%0", operands);
  return "%*j\t%0";
}

// A call that is not through a symbol goes through $25, as position-
// independent code expects: the C library's functions compute their $gp
// from it, and the linker gives only a direct call a stub that loads it.
// (eligible_for_delay keeps $25 out of the delay slot of such a call.)
const char *call_plain(rtx *operands, int slot, const char *sym, const char *imm, const char *reg25,
                       const char *other) {
  rtx a = mem_address(operands[slot]);
  // For a symbol the operand is left as it is, the whole memory reference; the other cases store
  // the bare address in the slot, because their templates print it as a constant or a register.
  if (get_code(a) == SYMBOL_REF)
    return sym;
  operands[slot] = a;
  if (get_code(a) == CONST_INT)
    return imm;
  // An address already in $25 needs no copy; another register is first moved there by the
  // template.
  return get_code(a) == REG && reg_number(a) == 25 ? reg25 : other;
}

// Decides as call_plain does, on the same four kinds of address, including the rewriting of the
// operand slot.
const char *call_abicalls(rtx *operands, int slot, const char *sym, const char *imm,
                          const char *reg25, const char *other) {
  rtx a = mem_address(operands[slot]);
  if (get_code(a) == SYMBOL_REF)
    return sym;
  operands[slot] = a;
  if (get_code(a) == CONST_INT)
    return imm;
  if (get_code(a) == REG && reg_number(a) == 25)
    return reg25;
  return other;
}

// Here the operand is the address itself, not a memory reference around it, so nothing is
// unwrapped or rewritten.
const char *call_register(rtx *operands, int slot, const char *reg25, const char *other) {
  rtx a = operands[slot];
  return get_code(a) == REG && reg_number(a) == 25 ? reg25 : other;
}

const char *abs_sequence(rtx *operands) {
  // The abs sequences place an insn in the slot of their branch themselves, so the slot is counted
  // here as present and filled.
  dslots_jump_total++;
  dslots_jump_filled++;
  // Gives the "%z2" of the callers' templates a zero to subtract from; the empty string returned
  // is ignored by them.
  operands[2] = const0_rtx;
  return "";
}

// Counts the two branches of the loop sequence, whose slots the templates fill, and supplies the
// zero printed by "%z4".
const char *ffs_sequence(rtx *operands, rtx insn, const char *in_place, const char *copied) {
  dslots_jump_total += 2;
  dslots_jump_filled += 2;
  operands[4] = const0_rtx;
  // The in-place text shifts operand 1 away bit by bit, so it may be used only when that register
  // dies in this insn; the other text works on a copy in operand 3.
  if (optimize && find_reg_note(insn, REG_DEAD, operands[1]))
    return in_place;
  return copied;
}

// The three branches of the templates have three slots, of which the texts fill two; the slot of
// the first bgez is left to the assembler.
const char *dword_shift_by_register(rtx *operands, const char *text) {
  operands[4] = const0_rtx;
  dslots_jump_total += 3;
  dslots_jump_filled += 2;
  return text;
}

// A constant is reduced to the range of the instruction, as the hardware does with a count in a
// register; with mask 31, 33 becomes 1. A register operand is left alone.
const char *single_shift(rtx *operands, int mask, const char *text) {
  if (get_code(operands[2]) == CONST_INT)
    operands[2] = mask_count(operands[2], mask);
  return text;
}

// -count masked to 5 bits, the complementary count of a double-word shift.
rtx complement_count(rtx count) {
  // For 8 this gives 24, the distance by which bits cross into the other word. A count that is a
  // multiple of 32 gives 0 and not 32, so the sequences using it need a count with nonzero low
  // five bits.
  return gen_const_int(
      static_cast<host_wide_int>((0u - static_cast<uint32_t>(intval(count))) & 31u));
}

// The addition is unsigned, so -1 wraps to 0 instead of overflowing; output_sleu_si_const handles
// that value before it gets here.
rtx plus_one(rtx x) {
  return gen_const_int(static_cast<host_wide_int>(static_cast<uint32_t>(intval(x)) + 1u));
}

} // namespace

// Alternatives.
const char *output_adddi3_internal_2(rtx *, rtx) {
  // The low word has overflowed exactly when the sum is below the constant as an unsigned number.
  // For a negative constant the upper word adds all ones, hence the minus 1 before the carry: with
  // low word 1 and constant -1, the low result is 0, the carry is 1 and the high word is
  // unchanged.
  return by_alternative(
      "addu\t%L0,%L1,%2\n\tsltu\t%3,%L0,%2\n\taddu\t%M0,%M1,%3", "move\t%L0,%L1\n\tmove\t%M0,%M1",
      "subu\t%L0,%L1,%n2\n\tsltu\t%3,%L0,%2\n\tsubu\t%M0,%M1,1\n\taddu\t%M0,%M0,%3");
}
const char *output_subdi3_internal_2(rtx *, rtx) {
  // The borrow is computed before the subtraction, because the low result may overwrite the
  // register it is computed from.
  return by_alternative(
      "sltu\t%3,%L1,%2\n\tsubu\t%L0,%L1,%2\n\tsubu\t%M0,%M1,%3", "move\t%L0,%L1\n\tmove\t%M0,%M1",
      "sltu\t%3,%L1,%2\n\tsubu\t%L0,%L1,%2\n\tsubu\t%M0,%M1,1\n\tsubu\t%M0,%M0,%3");
}
const char *output_andsi3(rtx *, rtx) {
  return by_alternative("and\t%0,%1,%2", "andi\t%0,%1,%x2");
}
const char *output_anddi3_internal1(rtx *, rtx) {
  return by_alternative("and\t%0,%1,%2", "andi\t%0,%1,%x2");
}
const char *output_iorsi3(rtx *, rtx) {
  return by_alternative("or\t%0,%1,%2", "ori\t%0,%1,%x2");
}
const char *output_xorsi3(rtx *, rtx) {
  return by_alternative("xor\t%0,%1,%2", "xori\t%0,%1,%x2");
}
const char *output_seq_si(rtx *, rtx) {
  // The xor is zero only for equal operands, and "unsigned below 1" turns that zero into 1 and
  // other values into 0.
  return by_alternative("xor\t%0,%1,%2\n\tsltu\t%0,%0,1", "xori\t%0,%1,%2\n\tsltu\t%0,%0,1");
}
const char *output_seq_di(rtx *operands, rtx insn) {
  return output_seq_si(operands, insn);
}
const char *output_sne_si(rtx *, rtx) {
  // Tests "0 unsigned below the xor", which is 1 for a nonzero difference.
  return by_alternative("xor\t%0,%1,%2\n\tsltu\t%0,%.,%0", "xori\t%0,%1,%x2\n\tsltu\t%0,%.,%0");
}
const char *output_sne_di(rtx *operands, rtx insn) {
  return output_sne_si(operands, insn);
}
const char *output_probe_p1(rtx *, rtx) {
  // A conditional move leaves its destination alone when the test fails, so one arm is written and
  // the other must be in operand 0 beforehand. The two alternatives move opposite arms under
  // opposite conditions.
  return by_alternative("mov%B4\t%0,%z2,%1", "mov%b4\t%0,%z3,%1");
}
const char *output_probe_p3(rtx *operands, rtx insn) {
  return output_probe_p1(operands, insn);
}
const char *output_probe_p2(rtx *, rtx) {
  return by_alternative("mov%T3\t%0,%z1,$fcc0", "mov%t3\t%0,%z2,$fcc0");
}
const char *output_probe_p4(rtx *operands, rtx insn) {
  return output_probe_p2(operands, insn);
}
const char *output_movsicc_m4(rtx *, rtx) {
  return by_alternative("mov%B4.s\t%0,%2,%1", "mov%b4.s\t%0,%3,%1");
}
const char *output_movsicc_m3(rtx *, rtx) {
  return by_alternative("mov%T3.s\t%0,%1,$fcc0", "mov%t3.s\t%0,%2,$fcc0");
}
const char *output_movsicc_m2(rtx *, rtx) {
  return by_alternative("mov%B4.d\t%0,%2,%1", "mov%b4.d\t%0,%3,%1");
}
const char *output_movsicc_m1(rtx *, rtx) {
  return by_alternative("mov%T3.d\t%0,%1,$fcc0", "mov%t3.d\t%0,%2,$fcc0");
}

// 64-bit instruction or the two halves.
const char *output_one_cmpldi2(rtx *operands, rtx) {
  // A nor with zero inverts the bits; "%z2" prints the zero set here as a register.
  operands[2] = const0_rtx;
  return gp64() ? "nor\t%0,%z2,%1" : "nor\t%M0,%z2,%M1\n\tnor\t%L0,%z2,%L1";
}
const char *output_nordi3(rtx *, rtx) {
  return gp64() ? "nor\t%0,%z1,%z2" : "nor\t%M0,%M1,%M2\n\tnor\t%L0,%L1,%L2";
}
const char *output_anddi3(rtx *, rtx) {
  return gp64() ? "and\t%0,%1,%2" : "and\t%M0,%M1,%M2\n\tand\t%L0,%L1,%L2";
}
const char *output_iordi3(rtx *, rtx) {
  return gp64() ? "or\t%0,%1,%2" : "or\t%M0,%M1,%M2\n\tor\t%L0,%L1,%L2";
}
const char *output_xordi3(rtx *, rtx) {
  return gp64() ? "xor\t%0,%1,%2" : "xor\t%M0,%M1,%M2\n\txor\t%L0,%L1,%L2";
}

// A zero operand for "%z".
const char *output_negsi2(rtx *operands, rtx) {
  operands[2] = const0_rtx;
  return "subu\t%0,%z2,%1";
}
const char *output_negdi2_internal(rtx *operands, rtx) {
  operands[3] = const0_rtx;
  // Negates both words, then takes 1 from the high word if the low result is nonzero. For 1 the
  // low word becomes 0xffffffff and the high word goes from 0 to 0xffffffff, which together are
  // -1.
  return "subu\t%L0,%z3,%L1\n\tsubu\t%M0,%z3,%M1\n\tsltu\t%2,%z3,%L0\n\tsubu\t%M0,%M0,%2";
}
const char *output_negdi2_internal_2(rtx *operands, rtx) {
  operands[2] = const0_rtx;
  return "dsubu\t%0,%z2,%1";
}
const char *output_one_cmplsi2(rtx *operands, rtx) {
  operands[2] = const0_rtx;
  return "nor\t%0,%z2,%1";
}

// Addition and subtraction.
const char *output_adddi3_internal_1(rtx *operands, rtx) {
  // With one register in all three places the usual carry test would compare the new low word with
  // itself. Doubling is done by shifts instead, and bit 31 of the low word is saved first as the
  // carry into the high word.
  if (same_reg(operands[0], operands[1]) && same_reg(operands[0], operands[2]))
    return "srl\t%3,%L0,31\n\tsll\t%M0,%M0,1\n\tsll\t%L0,%L1,1\n\taddu\t%M0,%M0,%3";
  // A low sum below one of its addends means a carry: 0xffffffff + 2 gives 1, and 1 < 2 sets
  // operand 3.
  return "addu\t%L0,%L1,%L2\n\tsltu\t%3,%L0,%L2\n\taddu\t%M0,%M1,%M2\n\taddu\t%M0,%M0,%3";
}
const char *output_adddi3_internal_3(rtx *operands, rtx) {
  // Adding a negative constant is printed as subtracting its negation, so adding -4 comes out as a
  // dsubu of 4.
  return negative_constant(operands[2]) ? "dsubu\t%0,%z1,%n2" : "daddu\t%0,%z1,%2";
}
const char *output_addsi3_internal_2(rtx *operands, rtx) {
  return negative_constant(operands[2]) ? "subu\t%0,%z1,%n2" : "addu\t%0,%z1,%2";
}
const char *output_subdi3_internal_3(rtx *operands, rtx) {
  // The reverse of the addition: subtracting -4 is printed as a daddu of 4.
  return negative_constant(operands[2]) ? "daddu\t%0,%z1,%n2" : "dsubu\t%0,%z1,%2";
}
const char *output_subsi3_internal_2(rtx *operands, rtx) {
  return negative_constant(operands[2]) ? "addu\t%0,%z1,%n2" : "subu\t%0,%z1,%2";
}

// Multiplies with the result in lo.
const char *output_mulsi3_r4000(rtx *operands, rtx insn) {
  return multiply_from_lo(operands, insn, "mult\t%1,%2", SImode);
}
const char *output_muldi3_r4000(rtx *operands, rtx insn) {
  return multiply_from_lo(operands, insn, "dmult\t%1,%2", DImode);
}

// Division with remainder.
const char *output_divmodsi4(rtx *operands, rtx insn) {
  return divmod(operands, insn, "div\t%0,%1,%2", "rem\t%3,%1,%2", "div\t%0,%1,%2\n\tmfhi\t%3");
}
const char *output_divmoddi4(rtx *operands, rtx insn) {
  return divmod(operands, insn, "ddiv\t%0,%1,%2", "drem\t%3,%1,%2", "ddiv\t%0,%1,%2\n\tmfhi\t%3");
}
const char *output_udivmodsi4(rtx *operands, rtx insn) {
  return divmod(operands, insn, "divu\t%0,%1,%2", "remu\t%3,%1,%2", "divu\t%0,%1,%2\n\tmfhi\t%3");
}
const char *output_udivmoddi4(rtx *operands, rtx insn) {
  return divmod(operands, insn, "ddivu\t%0,%1,%2", "dremu\t%3,%1,%2",
                "ddivu\t%0,%1,%2\n\tmfhi\t%3");
}

// Absolute value.
const char *output_abssi2(rtx *operands, rtx) {
  abs_sequence(operands);
  // With source and destination in one register, the negation alone has to be conditional. From
  // level 2 on, a likely branch does this with the subu in its slot, which is cancelled for a
  // value that is not negative; level 1 lacks such branches and jumps over the subu.
  if (same_reg(operands[0], operands[1]))
    return mips_isa >= 2 ? "%(bltzl\t%1,1f\n\tsubu\t%0,%z2,%0\n1:%)"
                         : "bgez\t%1,1f%#\n\tsubu\t%0,%z2,%0\n1:";
  // The move sits in the slot and runs on both paths, so a value that is not negative is done at
  // the branch. For -5 the move gives -5 and the subu then gives 5.
  return "%(bgez\t%1,1f\n\tmove\t%0,%1\n\tsubu\t%0,%z2,%0\n1:%)";
}
const char *output_absdi2(rtx *operands, rtx) {
  abs_sequence(operands);
  if (same_reg(operands[0], operands[1]))
    return "%(bltzl\t%1,1f\n\tdsubu\t%0,%z2,%0\n1:%)";
  return "%(bgez\t%1,1f\n\tmove\t%0,%1\n\tdsubu\t%0,%z2,%0\n1:%)";
}

// Find first set bit.
const char *output_ffssi2(rtx *operands, rtx insn) {
  // Counts up while shifting right until bit 0 is set. Zero leaves at the first branch with result
  // 0, which also guarantees that the loop ends. The "and" at label 1 is both the slot of that
  // branch and the head of the loop. For 8 the loop runs four times and gives 4.
  return ffs_sequence(operands, insn,
                      "%(move\t%0,%z4\n\tbeq\t%1,%z4,2f\n1:\tand\t%2,%1,0x0001\n\taddu\t%0,%0,"
                      "1\n\tbeq\t%2,%z4,1b\n\tsrl\t%1,%1,1\n2:%)",
                      "%(move\t%0,%z4\n\tmove\t%3,%1\n\tbeq\t%3,%z4,2f\n1:\tand\t%2,%3,"
                      "0x0001\n\taddu\t%0,%0,1\n\tbeq\t%2,%z4,1b\n\tsrl\t%3,%3,1\n2:%)");
}
const char *output_ffsdi2(rtx *operands, rtx insn) {
  return ffs_sequence(operands, insn,
                      "%(move\t%0,%z4\n\tbeq\t%1,%z4,2f\n1:\tand\t%2,%1,0x0001\n\tdaddu\t%0,%0,"
                      "1\n\tbeq\t%2,%z4,1b\n\tdsrl\t%1,%1,1\n2:%)",
                      "%(move\t%0,%z4\n\tmove\t%3,%1\n\tbeq\t%3,%z4,2f\n1:\tand\t%2,%3,"
                      "0x0001\n\tdaddu\t%0,%0,1\n\tbeq\t%2,%z4,1b\n\tdsrl\t%3,%3,1\n2:%)");
}

// 64-bit shifts truncated to 32 bits.
const char *output_truncdiqi2_p1(rtx *operands, rtx) {
  uint32_t s = static_cast<uint32_t>(intval(operands[2])) & 63u;
  // The wanted 32 bits start at bit s. Shifting left by 32 - s puts the last of them in bit 63,
  // and the arithmetic shift by 32 brings them down sign-extended: for s = 8, left by 24 and right
  // by 32.
  if (s < 32) {
    operands[2] = gen_const_int(static_cast<host_wide_int>(32 - s));
    return "dsll\t%0,%1,%2\n\tdsra\t%0,%0,32";
  }
  operands[2] = gen_const_int(static_cast<host_wide_int>(s));
  // From 32 on, the arithmetic shift alone already leaves a sign-extended 32-bit value.
  return "dsra\t%0,%1,%2";
}
const char *output_truncdiqi2_p2(rtx *operands, rtx) {
  uint32_t s = static_cast<uint32_t>(intval(operands[2])) & 63u;
  if (s < 32) {
    operands[2] = gen_const_int(static_cast<host_wide_int>(32 - s));
    return "dsll\t%0,%1,%2\n\tdsra\t%0,%0,32";
  }
  // A logical shift by exactly 32 could leave bit 31 set with zeros above it, which is not a
  // sign-extended word, so the arithmetic shift is used.
  if (s == 32)
    return "dsra\t%0,%1,32";
  operands[2] = gen_const_int(static_cast<host_wide_int>(s));
  // Beyond 32 bit 31 of the result is 0, so the zero-filled value is its own sign extension.
  return "dsrl\t%0,%1,%2";
}
const char *output_truncdiqi2_p3(rtx *operands, rtx) {
  uint32_t s = static_cast<uint32_t>(intval(operands[2])) & 63u;
  if (s < 32) {
    // One shift does both the wanted shift by s and the lift by 32 that the sign-extending dsra
    // takes back; s = 4 shifts left by 36.
    operands[2] = gen_const_int(static_cast<host_wide_int>(s + 32));
    return "dsll\t%0,%1,%2\n\tdsra\t%0,%0,32";
  }
  // A left shift of 32 or more pushes only zeros into the low word, whatever the source holds.
  return "move\t%0,%.";
}

// Extensions.
const char *output_zero_extendhisi2(rtx *operands, rtx insn) {
  // Alternative 0 masks the upper bits off; the others leave it to the move writer, whose last
  // argument of 1 asks for an unsigned load.
  return which_alternative == 0 ? "andi\t%0,%1,0xffff" : mips_move_1word(operands, insn, 1);
}
const char *output_zero_extendhidi2(rtx *operands, rtx insn) {
  return output_zero_extendhisi2(operands, insn);
}
const char *output_zero_extendqihi2(rtx *operands, rtx insn) {
  return which_alternative == 0 ? "andi\t%0,%1,0x00ff" : mips_move_1word(operands, insn, 1);
}
const char *output_zero_extendqisi2(rtx *operands, rtx insn) {
  return output_zero_extendqihi2(operands, insn);
}
const char *output_zero_extendqidi2(rtx *operands, rtx insn) {
  return output_zero_extendqihi2(operands, insn);
}
const char *output_zero_extendsidi2_internal(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 1);
}
const char *output_extendsidi2_internal(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_extendhidi2_internal(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_extendhisi2_internal(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_extendqihi2_internal(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_extendqisi2_insn(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_extendqidi2_insn(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}

// Floating to integer.
const char *output_fix_truncdfsi2(rtx *operands, rtx insn) {
  return float_to_int_word(operands, insn, "trunc.w.d %0,%1,%2", "trunc.w.d %3,%1,%2");
}
const char *output_fix_truncsfsi2(rtx *operands, rtx insn) {
  return float_to_int_word(operands, insn, "trunc.w.s %0,%1,%2", "trunc.w.s %3,%1,%2");
}
const char *output_fix_truncdfdi2(rtx *operands, rtx insn) {
  return float_to_int_dword(operands, insn, "trunc.l.d %0,%1", "trunc.l.d %2,%1");
}
const char *output_fix_truncsfdi2(rtx *operands, rtx insn) {
  return float_to_int_dword(operands, insn, "trunc.l.s %0,%1", "trunc.l.s %2,%1");
}

// Integer to floating.
const char *output_floatsidf2(rtx *operands, rtx) {
  return int_to_float(operands, "l.s\t%0,%1%#\n\tcvt.d.w\t%0,%0",
                      "mtc1\t%1,%0%#\n\tcvt.d.w\t%0,%0");
}
const char *output_floatdidf2(rtx *operands, rtx) {
  return int_to_float(operands, "l.d\t%0,%1%#\n\tcvt.d.l\t%0,%0",
                      "dmtc1\t%1,%0%#\n\tcvt.d.l\t%0,%0");
}
const char *output_floatsisf2(rtx *operands, rtx) {
  return int_to_float(operands, "l.s\t%0,%1%#\n\tcvt.s.w\t%0,%0",
                      "mtc1\t%1,%0%#\n\tcvt.s.w\t%0,%0");
}
const char *output_floatdisf2(rtx *operands, rtx) {
  return int_to_float(operands, "l.d\t%0,%1%#\n\tcvt.s.l\t%0,%0",
                      "dmtc1\t%1,%0%#\n\tcvt.s.l\t%0,%0");
}

// Unaligned word access.
const char *output_movsi_ulw(rtx *operands, rtx insn) {
  // The unaligned form costs more than one instruction, so the plain lw is used where alignment is
  // proved. Either way the loaded register is recorded as pending, so a use right after it can be
  // delayed.
  const char *text = aligned_word_access(operands[1]) ? "lw\t%0,%1" : "ulw\t%0,%1";
  return mips_fill_delay_slot(text, delay_load, operands, insn);
}
const char *output_movsi_usw(rtx *operands, rtx) {
  // The source may be the constant 0, which only "%z" prints as a register.
  return aligned_word_access(operands[0]) ? "sw\t%z1,%0" : "usw\t%z1,%0";
}

// Moves.
const char *output_movdi_internal(rtx *operands, rtx insn) {
  return mips_move_2words(operands, insn);
}
const char *output_movdi_internal2(rtx *operands, rtx insn) {
  return mips_move_2words(operands, insn);
}
const char *output_movdf_internal1(rtx *operands, rtx insn) {
  return mips_move_2words(operands, insn);
}
const char *output_movdf_internal1a(rtx *operands, rtx insn) {
  return mips_move_2words(operands, insn);
}
const char *output_movdf_internal2(rtx *operands, rtx insn) {
  return mips_move_2words(operands, insn);
}
const char *output_movsi_internal1(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_movsi_internal2(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_movsf_internal1(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_movsf_internal2(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 0);
}
const char *output_movhi_internal1(rtx *operands, rtx insn) {
  // Halfword and byte moves pass 1 for unsignedp, unlike the word moves above.
  return mips_move_1word(operands, insn, 1);
}
const char *output_movhi_internal2(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 1);
}
const char *output_movqi_internal1(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 1);
}
const char *output_movqi_internal2(rtx *operands, rtx insn) {
  return mips_move_1word(operands, insn, 1);
}

// Block moves.
const char *output_movstrsi_internal(rtx *operands, rtx insn) {
  return output_block_move(insn, operands, 4, 0);
}
const char *output_movstrsi_internal2(rtx *operands, rtx insn) {
  return output_block_move(insn, operands, 4, 1);
}
const char *output_movstrsi_internal3(rtx *operands, rtx insn) {
  return output_block_move(insn, operands, 4, 2);
}

// Shifts.
const char *output_ashlsi3(rtx *operands, rtx) {
  return single_shift(operands, 31, "sll\t%0,%1,%2");
}
const char *output_ashrsi3(rtx *operands, rtx) {
  return single_shift(operands, 31, "sra\t%0,%1,%2");
}
const char *output_lshrsi3(rtx *operands, rtx) {
  return single_shift(operands, 31, "srl\t%0,%1,%2");
}
const char *output_ashldi3_internal4(rtx *operands, rtx) {
  return single_shift(operands, 63, "dsll\t%0,%1,%2");
}
const char *output_ashrdi3_internal4(rtx *operands, rtx) {
  return single_shift(operands, 63, "dsra\t%0,%1,%2");
}
const char *output_lshrdi3_internal4(rtx *operands, rtx) {
  return single_shift(operands, 63, "dsrl\t%0,%1,%2");
}
const char *output_ashldi3_internal(rtx *operands, rtx) {
  // Shifting the count left by 26 puts its bit 5 in the sign bit. If set, as for 40, the high word
  // is the low word shifted by 8 and the low word is 0. If clear, the words are shifted and the
  // crossing bits are ORed in. A count of 0 skips that OR: its right shift by 0 instead of 32
  // would merge the whole low word.
  return dword_shift_by_register(
      operands, "sll\t%3,%2,26\n\tbgez\t%3,1f\n\tsll\t%M0,%L1,%2\n\t%(b\t3f\n\tmove\t%L0,%z4%)"
                "\n\n1:\n\t%(beq\t%3,%z4,2f\n\tsll\t%M0,%M1,%2%)\n\n\tsubu\t%3,%z4,%2\n\tsrl\t%3,%"
                "L1,%3\n\tor\t%M0,%M0,%3\n2:\n\tsll\t%L0,%L1,%2\n3:");
}
const char *output_ashrdi3_internal(rtx *operands, rtx) {
  // Follows the left shift with the words exchanged. From 32 on, the high word becomes 32 copies
  // of the sign, through the shift by 31. The high result is written last, because the low one
  // still needs the source's high word.
  return dword_shift_by_register(
      operands, "sll\t%3,%2,26\n\tbgez\t%3,1f\n\tsra\t%L0,%M1,%2\n\t%(b\t3f\n\tsra\t%M0,%M1,31%)"
                "\n\n1:\n\t%(beq\t%3,%z4,2f\n\tsrl\t%L0,%L1,%2%)\n\n\tsubu\t%3,%z4,%2\n\tsll\t%3,%"
                "M1,%3\n\tor\t%L0,%L0,%3\n2:\n\tsra\t%M0,%M1,%2\n3:");
}
const char *output_lshrdi3_internal(rtx *operands, rtx) {
  // Like the arithmetic version, but zeros enter from the top, so from 32 on the high word is set
  // to 0.
  return dword_shift_by_register(
      operands, "sll\t%3,%2,26\n\tbgez\t%3,1f\n\tsrl\t%L0,%M1,%2\n\t%(b\t3f\n\tmove\t%M0,%z4%)"
                "\n\n1:\n\t%(beq\t%3,%z4,2f\n\tsrl\t%L0,%L1,%2%)\n\n\tsubu\t%3,%z4,%2\n\tsll\t%3,%"
                "M1,%3\n\tor\t%L0,%L0,%3\n2:\n\tsrl\t%M0,%M1,%2\n3:");
}
const char *output_ashldi3_internal2(rtx *operands, rtx) {
  // Serves counts from 32 to 63, where the mask takes 32 off: 40 moves the low word up by 8 and
  // clears the low result.
  operands[2] = mask_count(operands[2], 31);
  operands[4] = const0_rtx;
  return "sll\t%M0,%L1,%2\n\tmove\t%L0,%z4";
}
const char *output_ashldi3_internal3(rtx *operands, rtx) {
  rtx n = operands[2];
  operands[2] = mask_count(n, 31);
  operands[4] = const0_rtx;
  // Taken from the saved count, since operand 2 has been replaced. For 8 the high word is shifted
  // left by 8 and receives the low word shifted right by 24.
  operands[5] = complement_count(n);
  return "sll\t%M0,%M1,%2\n\tsrl\t%3,%L1,%5\n\tor\t%M0,%M0,%3\n\tsll\t%L0,%L1,%2";
}
const char *output_ashrdi3_internal2(rtx *operands, rtx) {
  operands[2] = mask_count(operands[2], 31);
  // The sign fill comes second because both lines read the high source word, which the second may
  // overwrite.
  return "sra\t%L0,%M1,%2\n\tsra\t%M0,%M1,31";
}
const char *output_ashrdi3_internal3(rtx *operands, rtx) {
  rtx n = operands[2];
  operands[2] = mask_count(n, 31);
  operands[4] = complement_count(n);
  // The low word is completed before the high word is written, as the bits crossing over come from
  // the high source word.
  return "srl\t%L0,%L1,%2\n\tsll\t%3,%M1,%4\n\tor\t%L0,%L0,%3\n\tsra\t%M0,%M1,%2";
}
const char *output_lshrdi3_internal2(rtx *operands, rtx) {
  operands[2] = mask_count(operands[2], 31);
  operands[4] = const0_rtx;
  return "srl\t%L0,%M1,%2\n\tmove\t%M0,%z4";
}
const char *output_lshrdi3_internal3(rtx *operands, rtx) {
  rtx n = operands[2];
  operands[2] = mask_count(n, 31);
  operands[4] = complement_count(n);
  return "srl\t%L0,%L1,%2\n\tsll\t%3,%M1,%4\n\tor\t%L0,%L0,%3\n\tsrl\t%M0,%M1,%2";
}

// Conditional branches.
const char *output_branch_fp_ne(rtx *operands, rtx insn) {
  // The first text serves a label in the false arm, the second one in the true arm, so the two
  // test opposite states of the condition. The "_rev" versions swap them.
  return branch_fp(operands, insn, "%*bc1f%?\t%1", "%*bc1t%?\t%0");
}
const char *output_branch_fp_ne_rev(rtx *operands, rtx insn) {
  return branch_fp(operands, insn, "%*bc1t%?\t%1", "%*bc1f%?\t%0");
}
const char *output_branch_fp_eq(rtx *operands, rtx insn) {
  return branch_fp(operands, insn, "%*bc1t%?\t%1", "%*bc1f%?\t%0");
}
const char *output_branch_fp_eq_rev(rtx *operands, rtx insn) {
  return branch_fp(operands, insn, "%*bc1f%?\t%1", "%*bc1t%?\t%0");
}
const char *output_branch_zero(rtx *operands, rtx insn) {
  return branch_zero(operands, insn);
}
const char *output_branch_zero_di(rtx *operands, rtx insn) {
  return branch_zero(operands, insn);
}
const char *output_branch_equality(rtx *operands, rtx insn) {
  return branch_equality(operands, insn);
}
const char *output_branch_equality_di(rtx *operands, rtx insn) {
  return branch_equality(operands, insn);
}

// Set on less-or-equal to a constant.
const char *output_sle_si_const(rtx *operands, rtx) {
  // The machine has only "less than", so x <= 7 is written as x < 8.
  operands[2] = plus_one(operands[2]);
  return "slt\t%0,%1,%2";
}
const char *output_sle_di_const(rtx *operands, rtx) {
  operands[2] = plus_one(operands[2]);
  return "slt\t%0,%1,%2";
}
// x <=u -1 always holds: the constant would wrap to 0, so the result is 1.
const char *output_sleu_si_const(rtx *operands, rtx) {
  if (intval(operands[2]) == -1)
    return "li\t%0,1";
  operands[2] = plus_one(operands[2]);
  return "sltu\t%0,%1,%2";
}
const char *output_sleu_di_const(rtx *operands, rtx insn) {
  return output_sleu_si_const(operands, insn);
}

// Floating compares into the status register.
const char *output_seq_df(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.eq.d\t%0,%1");
}
const char *output_sne_df(rtx *operands, rtx insn) {
  // The same compare as for equality: the sense of the test is left to whatever reads the
  // condition.
  return fp_compare(operands, insn, "c.eq.d\t%0,%1");
}
const char *output_slt_df(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.lt.d\t%0,%1");
}
const char *output_sle_df(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.le.d\t%0,%1");
}
const char *output_sgt_df(rtx *operands, rtx insn) {
  // Greater-than is less-than with the operands exchanged, and greater-or-equal below is done the
  // same way.
  return fp_compare(operands, insn, "c.lt.d\t%1,%0");
}
const char *output_sge_df(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.le.d\t%1,%0");
}
const char *output_seq_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.eq.s\t%0,%1");
}
const char *output_sne_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.eq.s\t%0,%1");
}
const char *output_slt_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.lt.s\t%0,%1");
}
const char *output_sle_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.le.s\t%0,%1");
}
const char *output_sgt_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.lt.s\t%1,%0");
}
const char *output_sge_sf(rtx *operands, rtx insn) {
  return fp_compare(operands, insn, "c.le.s\t%1,%0");
}

// Jumps.
const char *output_jump(rtx *operands, rtx) {
  return get_code(operands[0]) == REG ? "%*j\t%0" : "%*j\t%l0";
}
const char *output_tablejump_internal1(rtx *operands, rtx) {
  return tablejump(operands);
}
const char *output_tablejump_internal2(rtx *operands, rtx) {
  return tablejump(operands);
}
const char *output_casesi_internal(rtx *operands, rtx) {
  // The bal puts the address of the label in $31, as the label follows its delay slot, and the
  // slot turns the index into a byte offset: index 3 becomes 12.
  output_asm_insn("%(bal\t%S1\n\tsll\t%0,2\n%S1:", operands);
  output_asm_insn("addu\t%0,%0,$31%)", operands);
  // Adding the distance from the label to the table reaches the entry without an absolute address.
  // The entry is itself an offset from the label, so $31 is added again to give the target.
  output_asm_insn("lw\t%0,%1-%S1(%0)\n\taddu\t%0,%0,$31", operands);
  return "j\t%0";
}

// Calls.
const char *output_call_internal1(rtx *operands, rtx) {
  return call_plain(operands, 0, "%*jal\t%0", "li\t%^,%0\n\t%*jal\t%2,%^", "%*jal\t%2,%0",
                    "move\t%^,%0\n\t%*jal\t%2,%^");
}
const char *output_call_internal3a(rtx *operands, rtx) {
  return call_register(operands, 0, "%*jal\t%2,%0", "move\t%^,%0\n\t%*jal\t%2,%^");
}
const char *output_call_internal3b(rtx *operands, rtx) {
  return call_register(operands, 0, "%*jal\t%2,%0", "move\t%^,%0\n\t%*jal\t%2,%^");
}
const char *output_call_internal2(rtx *operands, rtx) {
  return call_abicalls(operands, 0, "jal\t%0", "li\t%^,%0\n\tjal\t%2,%^", "jal\t%2,%0",
                       "move\t%^,%0\n\tjal\t%2,%^");
}
const char *output_call_internal4a(rtx *operands, rtx) {
  return call_register(operands, 0, "jal\t%2,%0", "move\t%^,%0\n\tjal\t%2,%^");
}
const char *output_call_internal4b(rtx *operands, rtx) {
  return call_register(operands, 0, "jal\t%2,%0", "move\t%^,%0\n\tjal\t%2,%^");
}
const char *output_call_value_internal1(rtx *operands, rtx) {
  return call_plain(operands, 1, "%*jal\t%1", "li\t%^,%1\n\t%*jal\t%3,%^", "%*jal\t%3,%1",
                    "move\t%^,%1\n\t%*jal\t%3,%^");
}
const char *output_call_value_internal3a(rtx *operands, rtx) {
  return call_register(operands, 1, "%*jal\t%3,%1", "move\t%^,%1\n\t%*jal\t%3,%^");
}
const char *output_call_value_internal3b(rtx *operands, rtx) {
  return call_register(operands, 1, "%*jal\t%3,%1", "move\t%^,%1\n\t%*jal\t%3,%^");
}
const char *output_call_value_internal2(rtx *operands, rtx) {
  return call_abicalls(operands, 1, "jal\t%1", "li\t%^,%1\n\tjal\t%3,%^", "jal\t%3,%1",
                       "move\t%^,%1\n\tjal\t%3,%^");
}
const char *output_call_value_internal4a(rtx *operands, rtx) {
  return call_register(operands, 1, "jal\t%3,%1", "move\t%^,%1\n\tjal\t%3,%^");
}
const char *output_call_value_internal4b(rtx *operands, rtx) {
  return call_register(operands, 1, "jal\t%3,%1", "move\t%^,%1\n\tjal\t%3,%^");
}

// The lines of a long branch after its delay slot.
void output_long_branch_tail() {
  // Nothing is pending after an ordinary branch, so the call has no effect then.
  if (!long_branch_tail)
    return;
  const char *tail = long_branch_tail;
  // Cleared before printing, so one long branch gets its tail once.
  long_branch_tail = nullptr;
  output_asm_insn(tail, long_branch_operands);
}

rtx conditional_branch_label(rtx insn) {
  if (get_code(insn) != JUMP_INSN)
    return nullptr;
  rtx body = insn_pattern(insn);
  // The pattern must be a plain SET of pc from an IF_THEN_ELSE; other jumps give null and are
  // treated as having no limited reach.
  if (get_code(body) != SET || set_dest(body) != pc_rtx || get_code(set_src(body)) != IF_THEN_ELSE)
    return nullptr;
  // Operand 0 of the IF_THEN_ELSE is the condition; the label may stand in either of the two arms
  // after it.
  for (int i = 1; i <= 2; i++)
    if (get_code(xexp(set_src(body), i)) == LABEL_REF)
      return xexp(xexp(set_src(body), i), 0);
  return nullptr;
}

// The reach of the offset is 32767 instructions forward and 32768 back,
// counted from the delay slot.  The addresses omit the nops the assembler
// adds in reorder mode (at most one an insn), so a branch is taken as out
// of reach beyond half of that.
int conditional_branch_length(rtx insn) {
  rtx label = conditional_branch_label(insn);
  if (label == nullptr)
    return 1;
  int32_t target = insn_address_of(label);
  // A negative address means the label's place is not known, so the branch is assumed to be out of
  // reach.
  if (target < 0)
    return 4;
  // Counted from the instruction after the branch, in 64 bits so that the subtraction cannot
  // overflow. A branch at 100 to address 20000 has offset 19899, above 16383, and gets length 4.
  int64_t offset = static_cast<int64_t>(target) - (insn_current_address + 1);
  return offset > 16383 || offset < -16384 ? 4 : 1;
}
