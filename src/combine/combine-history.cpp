// The combiner's register value history: for every register the value it
// was last set to, where, and where it last died; the questions the other
// parts ask of it (the value at the current substitution, whether a use
// would cross a store, whether a register is dead at an insn).

#include <algorithm>

#include "combine/combine-internal.h"
#include "expr/expr.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "target/recog.h"

namespace combine_detail {

namespace {

// What reg_dead_at_p looks for in the stores of an insn: the registers
// [regno, endregno), and what it found (1 clobbered, -1 set, 0 neither).
struct reg_dead_search {
  int regno, endregno, flag;
};

size_t idx(int r) {
  return static_cast<size_t>(r);
}

} // namespace

// The registers a reg covers, clipped to the tables.
int combine_run::end_regno(rtx reg) {
  // The result is clipped to combine_max_regno, so for a register at or past the tables a loop
  // from its number to this end runs zero times. With a limit of 100, register 100 covering one
  // gives min(101, 100) = 100, and nothing is indexed.
  int r = reg_number(reg);
  int end = r + regno_covered(reg);
  return std::min(end, combine_max_regno);
}

// Stamps each register that x mentions with the current label_tick, so that record_value_for_reg
// can tell a register is in use by a value recorded under the same tick. Vector operands are not
// walked; get_last_value_validate refuses a value that holds one.
void combine_run::update_table_tick(rtx x) {
  if (get_code(x) == REG) {
    for (int r = reg_number(x); r < end_regno(x); r++)
      reg_last_set_table_tick[idx(r)] = label_tick;
    return;
  }
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = get_rtx_length(get_code(x)) - 1; i >= 0; i--)
    if (fmt[i] == 'e' && xexp(x, i))
      update_table_tick(xexp(x, i));
}

// Checks that the registers inside a recorded value still hold what they held at tick. With
// replace set, a stale register is overwritten in place by a CLOBBER and the check goes on, which
// is why callers pass a copy in that case.
int combine_run::get_last_value_validate(rtx *loc, int tick, int replace) {
  rtx x = *loc;
  if (get_code(x) == REG) {
    // A register is stale if it was marked invalid or set under a later label: a value recorded at
    // tick 3 that mentions a register last set at tick 5 fails, since 5 > 3. A pseudo with a
    // single set is exempt from the label test.
    for (int j = reg_number(x); j < end_regno(x); j++)
      if (reg_last_set_invalid[idx(j)] ||
          (reg_last_set_label[idx(j)] > tick &&
           !(reg_number(x) >= first_pseudo_register && reg_n_sets[reg_number(x)] == 1))) {
        if (replace)
          *loc = gen_rtx(CLOBBER, get_mode(x), const0_rtx);
        return replace;
      }
    return 1;
  }
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = 0; i < get_rtx_length(get_code(x)); i++) {
    if (fmt[i] == 'e') {
      if (xexp(x, i) && !get_last_value_validate(&xexp(x, i), tick, replace))
        return 0;
    } else if (fmt[i] == 'E') {
      // A vector operand fails the check even when replace is set.
      return 0;
    }
  }
  return 1;
}

// Records what one store does to the history. A whole-register SET records its source; a SET of
// the low part of a register no wider than a word records the source taken in the register's mode;
// any other store to a register, a CLOBBER included, makes its value unknown.
void combine_run::record_dead_and_set_regs_1(rtx dest, rtx setter, rtx record_dead_insn) {
  if (get_code(dest) == SUBREG)
    dest = subreg_reg(dest);
  if (get_code(dest) == REG) {
    if (get_code(setter) == SET && set_dest(setter) == dest)
      record_value_for_reg(dest, record_dead_insn, set_src(setter));
    else if (get_code(setter) == SET && get_code(set_dest(setter)) == SUBREG &&
             subreg_reg(set_dest(setter)) == dest &&
             get_mode_size(get_mode(dest)) <= units_per_word() &&
             subreg_lowpart_p(set_dest(setter)))
      record_value_for_reg(dest, record_dead_insn,
                           gen_lowpart_for_combine(get_mode(dest), set_src(setter)));
    else
      record_value_for_reg(dest, record_dead_insn, nullptr);
  } else if (get_code(dest) == MEM && !push_operand(dest, get_mode(dest))) {
    // Memory has one stamp for all addresses, so after a store anywhere use_crosses_set_p refuses
    // a MEM asked about with an older cuid. Pushes do not move the stamp.
    mem_last_set = cuid_of(record_dead_insn);
  }
}

namespace {

void reg_dead_at_p_1(rtx dest, rtx setter, void *data) {
  if (get_code(dest) != REG)
    return;
  auto *search = static_cast<reg_dead_search *>(data);
  int r = reg_number(dest);
  int end = r + regno_covered(dest);
  // Both ranges are half open. For a search of [4, 6), a store to [5, 7) overlaps because 5 < 6
  // and 7 > 4, while one to [6, 7) does not. When several stores overlap, the last one visited
  // decides the flag.
  if (r < search->endregno && end > search->regno)
    search->flag = get_code(setter) == CLOBBER ? 1 : -1;
}

} // namespace

void combine_run::allocate_history(int nregs) {
  size_t n = static_cast<size_t>(nregs);
  reg_nonzero_bits.assign(n, 0);
  reg_sign_bit_copies.assign(n, 0);
  reg_last_death.assign(n, nullptr);
  reg_last_set.assign(n, nullptr);
  reg_last_set_value.assign(n, nullptr);
  reg_last_set_table_tick.assign(n, 0);
  reg_last_set_label.assign(n, 0);
  reg_last_set_invalid.assign(n, 0);
  reg_last_set_mode.assign(n, VOIDmode);
  reg_last_set_nonzero_bits.assign(n, 0);
  reg_last_set_sign_bit_copies.assign(n, 0);
}

void combine_run::release_history() {
  reg_nonzero_bits = {};
  reg_sign_bit_copies = {};
  reg_last_death = {};
  reg_last_set = {};
  reg_last_set_value = {};
  reg_last_set_table_tick = {};
  reg_last_set_label = {};
  reg_last_set_invalid = {};
  reg_last_set_mode = {};
  reg_last_set_nonzero_bits = {};
  reg_last_set_sign_bit_copies = {};
}

// Clears the recorded history but leaves reg_nonzero_bits and reg_sign_bit_copies as they are. The
// sizes stay those given by allocate_history.
void combine_run::init_reg_last_arrays() {
  std::fill(reg_last_death.begin(), reg_last_death.end(), nullptr);
  std::fill(reg_last_set.begin(), reg_last_set.end(), nullptr);
  std::fill(reg_last_set_value.begin(), reg_last_set_value.end(), nullptr);
  std::fill(reg_last_set_table_tick.begin(), reg_last_set_table_tick.end(), 0);
  std::fill(reg_last_set_label.begin(), reg_last_set_label.end(), 0);
  std::fill(reg_last_set_invalid.begin(), reg_last_set_invalid.end(), 0);
  std::fill(reg_last_set_mode.begin(), reg_last_set_mode.end(), VOIDmode);
  std::fill(reg_last_set_nonzero_bits.begin(), reg_last_set_nonzero_bits.end(), 0);
  std::fill(reg_last_set_sign_bit_copies.begin(), reg_last_set_sign_bit_copies.end(), 0);
}

// Deaths are entered first, then the effects of a call, then the stores. The order matters because
// record_value_for_reg clears reg_last_death: a register that dies in an insn which also sets it
// ends up with its new value and no death.
void combine_run::record_dead_and_set_regs(rtx insn) {
  for (rtx link = insn_reg_note_list(insn); link; link = xexp(link, 1)) {
    rtx datum = xexp(link, 0);
    if (get_reg_note_kind(link) == REG_DEAD && datum && get_code(datum) == REG) {
      for (int r = reg_number(datum); r < end_regno(datum); r++)
        reg_last_death[idx(r)] = insn;
    } else if (get_reg_note_kind(link) == REG_INC && datum && get_code(datum) == REG) {
      // The register is changed by a side effect of the insn, so its old value is dropped without
      // a new one to record.
      record_value_for_reg(datum, insn, nullptr);
    }
  }
  if (get_code(insn) == CALL_INSN) {
    // A call leaves nothing known about the registers it may overwrite. This comes before the walk
    // over the stores, so a value the call insn itself sets is recorded afterwards and survives.
    for (int r = 0; r < hard_register_count && r < combine_max_regno; r++)
      if (call_used_regs[r]) {
        reg_last_set_value[idx(r)] = nullptr;
        reg_last_set_mode[idx(r)] = VOIDmode;
        reg_last_set_nonzero_bits[idx(r)] = 0;
        reg_last_set_sign_bit_copies[idx(r)] = 0;
        reg_last_death[idx(r)] = nullptr;
      }
    // A call also counts as a store to memory.
    last_call_cuid = mem_last_set = cuid_of(insn);
  }
  // The callback gets a single pointer, so the object and the insn travel together in this local,
  // which outlives the walk.
  struct store_walk {
    combine_run *run;
    rtx insn;
  } walk{this, insn};
  note_stores(
      insn_pattern(insn),
      [](rtx dest, rtx setter, void *data) {
        auto *w = static_cast<store_walk *>(data);
        w->run->record_dead_and_set_regs_1(dest, setter, w->insn);
      },
      &walk);
}

namespace {

// Whether x has more than budget rtx nodes (budget is used up as it counts).
bool rtx_exceeds(rtx x, int &budget) {
  if (x == nullptr)
    return false;
  // With a budget of 64, the 64th node brings it to 0 and still passes; the 65th makes it -1 and
  // ends the walk, so the cost stays bounded however large x is.
  if (--budget < 0)
    return true;
  const char *fmt = get_rtx_format(get_code(x));
  for (int i = get_rtx_length(get_code(x)) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (rtx_exceeds(xexp(x, i), budget))
        return true;
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      for (int j = 0; j < xveclen(x, i); j++)
        if (rtx_exceeds(xvecexp(x, i, j), budget))
          return true;
    }
  }
  return false;
}

// A value that grew past this many nodes by standing in for the register's
// previous value is not kept: a chain of updates of one register would
// otherwise record ever longer expressions, whose walks make the pass
// quadratic in the length of a block.
constexpr int recorded_value_limit = 64;
} // namespace

// Makes value the known contents of reg as of insn; a null value just forgets the old contents,
// and a null insn leaves reg_last_set untouched. For a reg that covers several registers, the
// value is kept under the first one and the others are left without.
void combine_run::record_value_for_reg(rtx reg, rtx insn, rtx value) {
  int regno = reg_number(reg);
  if (regno >= combine_max_regno)
    return;
  // The value reads the register's own previous contents, as in r5 = r5 + 1, so the old value is
  // put in its place. This must happen before the entries below are cleared. Setting
  // subst_low_cuid to this insn makes get_last_value accept only setters that precede it.
  if (value && insn && reg_overlap_mentioned_p(reg, value)) {
    subst_low_cuid = cuid_of(insn);
    rtx tem = get_last_value(reg);
    if (tem) {
      value = replace_rtx(copy_rtx(value), reg, tem);
      int budget = recorded_value_limit;
      if (rtx_exceeds(value, budget))
        value = nullptr;
    }
  }
  int end = end_regno(reg);
  for (int r = regno; r < end; r++) {
    if (insn)
      reg_last_set[idx(r)] = insn;
    reg_last_set_value[idx(r)] = nullptr;
    reg_last_set_mode[idx(r)] = VOIDmode;
    reg_last_set_nonzero_bits[idx(r)] = 0;
    reg_last_set_sign_bit_copies[idx(r)] = 0;
    reg_last_death[idx(r)] = nullptr;
  }
  // The stamps must be in place before the next loop compares them with label_tick.
  if (value)
    update_table_tick(value);
  for (int r = regno; r < end; r++) {
    reg_last_set_label[idx(r)] = label_tick;
    // If a value recorded under this tick mentions the register, that value refers to contents now
    // gone, and the mark makes validation reject the mention. It also catches a new value that
    // still mentions reg because no older value was known: the validation below then puts a
    // CLOBBER there.
    reg_last_set_invalid[idx(r)] = (value && reg_last_set_table_tick[idx(r)] == label_tick) ? 1 : 0;
  }
  if (value && !get_last_value_validate(&value, reg_last_set_label[idx(regno)], 0)) {
    // The value may still be the insn's own source expression, so it is copied before registers in
    // it are overwritten.
    value = copy_rtx(value);
    if (!get_last_value_validate(&value, reg_last_set_label[idx(regno)], 1))
      value = nullptr;
  }
  reg_last_set_value[idx(regno)] = value;
  if (value) {
    // The bit analyses below run with the lookup limit of get_last_value at this insn.
    if (insn)
      subst_low_cuid = cuid_of(insn);
    reg_last_set_mode[idx(regno)] = get_mode(reg);
    reg_last_set_nonzero_bits[idx(regno)] = nonzero_bits(value, get_mode(reg));
    reg_last_set_sign_bit_copies[idx(regno)] =
        static_cast<unsigned char>(num_sign_bit_copies(value, get_mode(reg)));
  }
}

// Returns an expression for what x holds at the substitution point given by subst_low_cuid, or
// null if that is not known. For a low part it takes the low part of the whole register's value.
rtx combine_run::get_last_value(rtx x) {
  if (get_code(x) == SUBREG && subreg_lowpart_p(x) &&
      get_mode_size(get_mode(x)) <= get_mode_size(get_mode(subreg_reg(x)))) {
    rtx value = get_last_value(subreg_reg(x));
    if (value)
      return gen_lowpart_for_combine(get_mode(x), value);
  }
  if (get_code(x) != REG)
    return nullptr;
  int regno = reg_number(x);
  if (regno >= combine_max_regno)
    return nullptr;
  rtx value = reg_last_set_value[idx(regno)];
  // A value recorded under another label counts only if the register has a single set.
  if (value == nullptr || (reg_n_sets[regno] != 1 && reg_last_set_label[idx(regno)] != label_tick))
    return nullptr;
  rtx setter = reg_last_set[idx(regno)];
  // The recorded setter is at or after the substitution point, so its value is too new. Unless
  // subst_prev_insn is set, the nearest suitable insn before subst_insn is tried instead, and only
  // that one: it must set exactly x.
  if (setter == nullptr || !has_cuid(setter) || cuid_of(setter) >= subst_low_cuid) {
    if (subst_prev_insn)
      return nullptr;
    rtx insn = subst_insn ? prev_nonnote_insn(subst_insn) : nullptr;
    for (; insn; insn = prev_nonnote_insn(insn)) {
      if (get_code(insn) == BARRIER)
        continue;
      if (is_insn_like(insn) && get_code(insn_pattern(insn)) == USE)
        continue;
      if (has_cuid(insn) && cuid_of(insn) >= subst_low_cuid)
        continue;
      break;
    }
    rtx set = insn && is_insn_like(insn) ? single_set(insn) : nullptr;
    if (set && rtx_equal_p(set_dest(set), x)) {
      value = set_src(set);
      // Inside its own source x means the contents before that set, which are not known here, so
      // each mention becomes a CLOBBER. An overlap that remains, such as a register sharing only
      // part of x, cannot be replaced this way and gives no answer.
      if (reg_mentioned_p(x, value))
        value = replace_rtx(copy_rtx(value), x, gen_rtx(CLOBBER, get_mode(x), const0_rtx));
      if (reg_overlap_mentioned_p(x, value))
        return nullptr;
    } else {
      return nullptr;
    }
  }
  if (get_last_value_validate(&value, reg_last_set_label[idx(regno)], 0))
    return value;
  // The value belongs to the tables or to an insn, so stale registers are replaced in a copy. In
  // this mode only a vector operand can still make validation fail.
  value = copy_rtx(value);
  if (get_last_value_validate(&value, reg_last_set_label[idx(regno)], 1))
    return value;
  return nullptr;
}

bool combine_run::use_crosses_set_p(rtx x, int cuid) {
  rtx_code code = get_code(x);
  if (code == REG) {
    // The test is strict: a setter with cuid 12 is crossed when asked about 10, but not when asked
    // about 12. A register with no recorded setter is not crossed.
    for (int r = reg_number(x); r < end_regno(x); r++)
      if (reg_last_set[idx(r)] && cuid_of(reg_last_set[idx(r)]) > cuid)
        return 1;
    return 0;
  }
  if (code == MEM && mem_last_set > cuid)
    return 1;
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (use_crosses_set_p(xvecexp(x, i, j), cuid))
          return 1;
    } else if (fmt[i] == 'e' && xexp(x, i) && use_crosses_set_p(xexp(x, i), cuid)) {
      return 1;
    }
  }
  return 0;
}

// Scans backwards, starting with insn itself, for the nearest evidence about reg, and falls back
// on the registers live at the block's start. Doubtful cases answer false. For hard registers the
// answer also depends on the marks left by mark_used_regs_combine.
bool combine_run::reg_dead_at_p(rtx reg, rtx insn) {
  reg_dead_search search{reg_number(reg), reg_number(reg) + regno_covered(reg), 0};
  if (search.regno < first_pseudo_register)
    for (int r = search.regno; r < search.endregno && r < hard_register_count; r++)
      if (newpat_used_regs[idx(r)])
        return 0;
  rtx last = insn;
  for (; insn && get_code(insn) != CODE_LABEL && get_code(insn) != BARRIER;
       insn = prev_nonnote_insn(insn)) {
    last = insn;
    if (is_insn_like(insn)) {
      // Stores are looked at before the death note, because an insn can use up the old contents
      // and set new ones; the register is then live after it. A clobber leaves it dead.
      note_stores(insn_pattern(insn), reg_dead_at_p_1, &search);
      if (search.flag)
        return search.flag == 1;
      if (find_regno_note(insn, REG_DEAD, search.regno))
        return 1;
    }
  }
  (void)last;
  int block = -1;
  // Running off the start of the insns means the first block. Otherwise the stopping point must be
  // the head of a block, or there is no liveness to consult.
  if (insn == nullptr) {
    block = 0;
  } else {
    for (int b = 0; b < n_basic_blocks; b++)
      if (basic_block_head[b] == insn) {
        block = b;
        break;
      }
    if (block < 0)
      return 0;
  }
  // Without blocks there is no live set to read, so this test has to precede the loop.
  if (n_basic_blocks == 0)
    return 0;
  for (int r = search.regno; r < search.endregno; r++)
    if (regno_reg_set_p(r, basic_block_live_at_start[block]))
      return 0;
  return 1;
}

void combine_run::clear_newpat_used_regs() {
  std::fill(newpat_used_regs.begin(), newpat_used_regs.end(), 0);
}

// Marks the hard registers that x reads, for reg_dead_at_p. Marks add up over calls until
// clear_newpat_used_regs resets them.
void combine_run::mark_used_regs_combine(rtx x) {
  rtx_code code = get_code(x);
  switch (code) {
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_INT:
  case CONST:
  case CONST_DOUBLE:
  case PC:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case ASM_INPUT:
    return;
  case CLOBBER:
    // A clobbered operand is not read, but the address of clobbered memory is.
    if (get_code(xexp(x, 0)) == MEM)
      mark_used_regs_combine(mem_address(xexp(x, 0)));
    return;
  case REG: {
    int r = reg_number(x);
    // Pseudos, the stack and frame pointers, and a fixed argument pointer are left unmarked.
    if (r < first_pseudo_register && r != stack_pointer_regnum && r != frame_pointer_regnum &&
        !(r == arg_pointer_regnum && fixed_regs[r])) {
      int end = r + regno_covered(x);
      for (int j = r; j < end && j < hard_register_count; j++)
        newpat_used_regs[idx(j)] = 1;
    }
    return;
  }
  case SET: {
    rtx dest = set_dest(x);
    // The wrappers are peeled off to reach what is stored into. A destination register is not a
    // use, so only a memory destination adds marks, through its address.
    while (get_code(dest) == SUBREG || get_code(dest) == ZERO_EXTRACT ||
           get_code(dest) == SIGN_EXTRACT || get_code(dest) == STRICT_LOW_PART)
      dest = xexp(dest, 0);
    if (get_code(dest) == MEM)
      mark_used_regs_combine(mem_address(dest));
    mark_used_regs_combine(set_src(x));
    return;
  }
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i))
      mark_used_regs_combine(xexp(x, i));
    else if (fmt[i] == 'E' && xvec(x, i))
      for (int j = 0; j < xveclen(x, i); j++)
        mark_used_regs_combine(xvecexp(x, i, j));
  }
}

} // namespace combine_detail
