// Reload records: the table of the reloads one insn needs, the replacement
// records that later put the reload registers into the insn, and the
// routines that add, merge and combine rows.

#include <cstdio>
#include <cstring>

#include "base/services.h"
#include "expand/function.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "target/insn-data.h"
#include "target/recog.h"
#include "target/target.h"
#include "tree/stor-layout.h"

// Builds, for one insn at a time, a table of the values that must pass through reload registers,
// and picks some of those registers itself. start_reload_insn empties the table; push_reload then
// simplifies a request, looks for a row that can serve it too, and otherwise makes a new row,
// after any secondary rows it depends on. Rows refer to each other, and replacement records refer
// to rows, by index, so a row is emptied rather than removed once it exists. combine_reloads works
// on the filled table, trying to let an output share an input's register. Stack slots for copies
// that must go through memory are cached per mode and operand, and that cache is cleared for the
// next insn.
const char *const reload_when_needed_name[9] = {
    "RELOAD_FOR_INPUT",          "RELOAD_FOR_OUTPUT",
    "RELOAD_FOR_INSN",           "RELOAD_FOR_INPUT_ADDRESS",
    "RELOAD_FOR_OUTPUT_ADDRESS", "RELOAD_FOR_OPERAND_ADDRESS",
    "RELOAD_FOR_OPADDR_ADDR",    "RELOAD_OTHER",
    "RELOAD_FOR_OTHER_ADDRESS"};

// Writes to the per-insn table have to go through here: start_reload_insn clears the table only
// when the flag is set, so an entry stored without it would still be found while reloading the
// next insn.
void insn_reloads::set_secondary_memloc(machine_mode mode, int opnum, rtx loc) {
  secondary_memlocs_elim[mode][opnum] = loc;
  secondary_memlocs_elim_written = true;
}

namespace {

bool reg_or_subreg_p(rtx x) {
  return x->code == REG || (x->code == SUBREG && subreg_reg(x)->code == REG);
}

// A dying register of the input can be the reload register only if the
// reload insns read it before they write the reload register.  A sum that
// one add insn computes does; any other sum is made by gen_reload as a move
// of one operand into the reload register and an add of the other, so a
// register in the other operand would be overwritten before it is read
// (the base of an address with an offset out of 16-bit range, under
// -mdebuga, is the usual case).
bool sum_reads_operands_first_p(rtx in) {
  // Anything but a sum has no second operand that a move could overwrite, so it passes at once.
  if (in->code != PLUS)
    return true;
  // A sum wider than one word is not a single add, so its operands may still be read after part of
  // the result has been written.
  if (get_mode_size(in->mode) > units_per_word())
    return false;
  rtx op0 = xexp(in, 0), op1 = xexp(in, 1);
  if (!reg_or_subreg_p(op0))
    return false;
  if (reg_or_subreg_p(op1))
    return true;
  // The accepted offsets run from -32767 to 32767; -32768 and 32768 both count as out of range, as
  // does any second operand that is neither a register nor an integer constant.
  return op1->code == CONST_INT && intval(op1) > -32768 && intval(op1) <= 32767;
}

constexpr int no_icode = CODE_FOR_nothing;

// Tells whether two uses may share one row. Two RELOAD_FOR_INPUT uses of operands 1 and 2 may,
// since they read the same value, but two RELOAD_FOR_OUTPUT uses of operands 0 and 1 may not.
// RELOAD_OTHER is accepted with any kind.
bool mergeable_kinds(reload_type t1, reload_type t2, int op1, int op2) {
  return t1 == RELOAD_OTHER || t2 == RELOAD_OTHER || (t1 == t2 && op1 == op2) ||
         (t1 == RELOAD_FOR_INPUT && t2 == RELOAD_FOR_INPUT) ||
         (t1 == RELOAD_FOR_OPERAND_ADDRESS && t2 == RELOAD_FOR_OPERAND_ADDRESS) ||
         (t1 == RELOAD_FOR_OTHER_ADDRESS && t2 == RELOAD_FOR_OTHER_ADDRESS);
}

// Tells whether a merged row must become RELOAD_OTHER. For pairs that mergeable_kinds accepted,
// that means one side already is RELOAD_OTHER: RELOAD_FOR_INPUT merged with RELOAD_OTHER gives
// RELOAD_OTHER, while two RELOAD_FOR_INPUT uses keep their kind even for different operands.
bool merge_to_other(reload_type t1, reload_type t2, int op1, int op2) {
  return t1 != t2 || (op1 != op2 && t1 != RELOAD_FOR_INPUT && t1 != RELOAD_FOR_OPERAND_ADDRESS &&
                      t1 != RELOAD_FOR_OTHER_ADDRESS);
}

bool reload_values_match(rtx x, rtx y) {
  // The very same rtx matches even if it has side effects. Two null values match as well, so
  // callers test their own value for null first.
  if (x == y)
    return true;
  if (x == nullptr || y == nullptr)
    return false;
  // Registers are compared by number alone; a difference in mode does not stop a match.
  if (x->code == REG)
    return y->code == REG && reg_number(x) == reg_number(y);
  // Equal but separate expressions with side effects stay apart: two autoincrement references
  // sharing one reload would perform one increment instead of two.
  return rtx_equal_p(x, y) && !side_effects_p(x);
}

} // namespace

bool needs_memory_copy(int c1, int c2, machine_mode mode) {
  // The test is symmetric, so a copy needs memory in both directions or in neither; copies within
  // one class, or involving any other class, return false here.
  bool gr_fp = (c1 == GR_REGS && c2 == FP_REGS) || (c1 == FP_REGS && c2 == GR_REGS);
  if (!gr_fp)
    return false;
  if (int_fp_copies_through_memory_p() && get_mode_class(mode) == int_class)
    return true;
  // With 64-bit floating-point registers but 32-bit general registers, a DFmode value fills one
  // register on one side and two on the other, so it goes through a stack slot.
  return fp64_p() && !gp64_p() && mode == DFmode;
}

namespace {

// Two nested classes can share a row because the smaller one satisfies both uses; merging code
// therefore keeps the smaller class.
bool classes_nested(int a, int b) {
  return reg_class_subset_p(a, b) || reg_class_subset_p(b, a);
}

bool hard_reg_p(rtx x) {
  return x && x->code == REG && reg_number(x) < first_pseudo_register;
}
bool pseudo_reg_p(rtx x) {
  return x && x->code == REG && reg_number(x) >= first_pseudo_register;
}

int words_of(machine_mode mode) {
  // The division rounds down, so a mode narrower than a word gives 0. The caller in
  // hard_subreg_needs_inner_reload asks only about modes wider than a word.
  return get_mode_size(mode) / units_per_word();
}

// Does a subreg of a hard register need its register reloaded on its own?
bool hard_subreg_needs_inner_reload(rtx x, machine_mode mode) {
  rtx inner = subreg_reg(x);
  int regno = reg_number(inner);
  if (!target_hard_regno_mode_ok[mode][regno])
    return true;
  // Catches a word-sized piece of a wide value whose register count differs from its word count.
  // With 4-byte words, an 8-byte value held in one hard register has a count of 1 but 2 words, so
  // its second word has no register number of its own.
  return get_mode_size(mode) <= units_per_word() && get_mode_size(inner->mode) > units_per_word() &&
         hard_reg_count_for_mode(regno, inner->mode) != words_of(inner->mode);
}

// Records a new row, refusing the insn in an orderly way when the table is
// full.
int new_reload_row(insn_reloads &rl) {
  if (rl.n_reloads >= max_reloads)
    rl.reload_table_overflow("reloads");
  return rl.n_reloads++;
}

// Widens secondary reload i to serve another use in cls and mode.
void merge_secondary_reload(insn_reloads &rl, int i, reg_class cls, machine_mode mode, int in_p,
                            int optional, int opnum, reload_type type) {
  if (in_p)
    rl.reload_inmode[i] = mode;
  else
    rl.reload_outmode[i] = mode;
  if (reg_class_subset_p(cls, rl.reload_reg_class[i]))
    rl.reload_reg_class[i] = cls;
  rl.reload_opnum[i] = opnum < rl.reload_opnum[i] ? opnum : rl.reload_opnum[i];
  // The merged row stays optional only if both uses are optional; one mandatory use makes it
  // mandatory.
  rl.reload_optional[i] &= static_cast<char>(optional);
  rl.reload_secondary_p[i] = 1;
  if (merge_to_other(type, rl.reload_when_needed[i], opnum, rl.reload_opnum[i]))
    rl.reload_when_needed[i] = RELOAD_OTHER;
}

// A new secondary reload row in cls and mode, itself going through
// link_reload and link_icode in the direction in_p says.
int make_secondary_reload(insn_reloads &rl, reg_class cls, machine_mode mode, int in_p,
                          int optional, int opnum, reload_type type, int link_reload,
                          int link_icode) {
  int i = new_reload_row(rl);
  // With null values on both sides, a secondary row can't match in push_reload's searches and is
  // passed over as an input by combine_reloads. It is found again only through its secondary flag,
  // class, mode and links.
  rl.reload_in[i] = rl.reload_out[i] = nullptr;
  rl.reload_reg_class[i] = cls;
  rl.reload_inmode[i] = in_p ? mode : VOIDmode;
  rl.reload_outmode[i] = in_p ? VOIDmode : mode;
  rl.reload_reg_rtx[i] = nullptr;
  rl.reload_optional[i] = static_cast<char>(optional);
  rl.reload_inc[i] = 0;
  rl.reload_nocombine[i] = 1;
  rl.reload_in_reg[i] = nullptr;
  rl.reload_opnum[i] = opnum;
  rl.reload_when_needed[i] = type;
  rl.reload_secondary_in_reload[i] = in_p ? link_reload : -1;
  rl.reload_secondary_out_reload[i] = in_p ? -1 : link_reload;
  rl.reload_secondary_in_icode[i] = in_p ? link_icode : no_icode;
  rl.reload_secondary_out_icode[i] = in_p ? no_icode : link_icode;
  rl.reload_secondary_p[i] = 1;
  return i;
}

// A reload of x through an intermediate register the target asks for, for
// loading (in_p) or storing; -1 when none is needed.
int push_secondary_reload(insn_reloads &rl, int in_p, rtx x, int opnum, int optional,
                          reg_class reload_class, machine_mode reload_mode, reload_type type,
                          int *picode) {
  // The intermediate register is needed around the main copy, so an input's secondary takes the
  // input-address kind and an output's the output-address kind. A reload that is itself for an
  // input or output address keeps its own kind.
  reload_type secondary_type = type == RELOAD_FOR_INPUT_ADDRESS || type == RELOAD_FOR_OUTPUT_ADDRESS
                                   ? type
                               : in_p ? RELOAD_FOR_INPUT_ADDRESS
                                      : RELOAD_FOR_OUTPUT_ADDRESS;
  *picode = no_icode;

  // When the subreg is wider than what it wraps, only the inner value has defined bits, so the
  // class question is asked about the inner value in its own mode.
  if (x->code == SUBREG && get_mode_size(subreg_reg(x)->mode) < get_mode_size(x->mode)) {
    reload_mode = subreg_reg(x)->mode;
    x = subreg_reg(x);
  }
  if (pseudo_reg_p(x) && equiv_mem(reg_number(x)))
    x = equiv_mem(reg_number(x));

  reg_class cls = target_secondary_reload_class(reload_class, reload_mode, x, in_p);
  if (cls == NO_REGS)
    return -1;

  // A target pattern may do the whole copy with a scratch register. The value is operand 1 when
  // loading and operand 0 when storing; if the pattern's predicate refuses it, the code falls back
  // to ordinary moves through an intermediate register.
  int icode = in_p ? reload_in_optab[reload_mode] : reload_out_optab[reload_mode];
  if (icode != no_icode) {
    insn_predicate_fn pred = insn_operand_predicate[icode][in_p ? 1 : 0];
    if (pred && !pred(x, reload_mode))
      icode = no_icode;
  }

  // The secondary reload's own mode: the scratch operand's when a pattern
  // moves the value itself.
  machine_mode mode = reload_mode;
  reg_class t_class = NO_REGS;
  machine_mode t_mode = VOIDmode;
  int t_icode = no_icode;
  if (icode != no_icode) {
    // The reload register is the operand opposite the value: operand 0 for a load, whose
    // constraint must begin with '=', and operand 1 for a store. Operand 2 is the scratch and must
    // be marked "=&", since it is written while the inputs are still in use.
    const char *reg_constraint = insn_operand_constraint[icode][!in_p];
    const char *scratch_constraint = insn_operand_constraint[icode][2];
    if (in_p) {
      if (reg_constraint[0] != '=')
        internal_error("push_secondary_reload: scratch operand is not an output");
      ++reg_constraint;
    }
    char letter = reg_constraint[0];
    reg_class insn_class = reg_class_for_constraint_letter(letter);
    if (insn_class == NO_REGS || scratch_constraint[0] != '=' || scratch_constraint[1] != '&')
      internal_error("push_secondary_reload: malformed scratch operand");
    // If the pattern accepts the reload register's class, the secondary row is merely its scratch
    // and takes the scratch's mode. Otherwise the secondary becomes an intermediate register of
    // the class the pattern wants, a further row supplies the scratch, and the pattern moves from
    // the primary's link to the secondary's, leaving *picode at no_icode.
    if (reg_class_subset_p(reload_class, insn_class)) {
      mode = insn_operand_mode[icode][2];
    } else {
      char t_letter = scratch_constraint[2];
      t_class = reg_class_for_constraint_letter(t_letter);
      t_mode = insn_operand_mode[icode][2];
      t_icode = icode;
      icode = no_icode;
      cls = insn_class;
    }
  }

  // An input intermediate of the same class and mode as the primary would bring the copy no nearer
  // to being possible.
  if (in_p && cls == reload_class && mode == reload_mode)
    internal_error("push_secondary_reload: secondary reload same as the primary");

  int t_reload = -1;
  if (t_class != NO_REGS) {
    // An existing secondary row is reused only for a class of one register. There two rows would
    // compete for the same register, while larger classes leave room for separate ones.
    for (int i = 0; i < rl.n_reloads; i++)
      if (rl.reload_secondary_p[i] && classes_nested(t_class, rl.reload_reg_class[i]) &&
          ((in_p && rl.reload_inmode[i] == t_mode) || (!in_p && rl.reload_outmode[i] == t_mode)) &&
          ((in_p && rl.reload_secondary_in_icode[i] == no_icode) ||
           (!in_p && rl.reload_secondary_out_icode[i] == no_icode)) &&
          reg_class_size[t_class] == 1 &&
          mergeable_kinds(secondary_type, rl.reload_when_needed[i], opnum, rl.reload_opnum[i])) {
        t_reload = i;
        break;
      }
    if (t_reload >= 0)
      merge_secondary_reload(rl, t_reload, t_class, t_mode, in_p, optional, opnum, secondary_type);
    else
      t_reload = make_secondary_reload(rl, t_class, t_mode, in_p, optional, opnum, secondary_type,
                                       -1, no_icode);
  }

  int s_reload = -1;
  // The same search for the intermediate itself, made after the scratch row is settled: a row
  // holds one link and one pattern per direction, so both must already agree before it can be
  // shared.
  for (int i = 0; i < rl.n_reloads; i++)
    if (rl.reload_secondary_p[i] && classes_nested(cls, rl.reload_reg_class[i]) &&
        ((in_p && rl.reload_inmode[i] == mode) || (!in_p && rl.reload_outmode[i] == mode)) &&
        ((in_p && rl.reload_secondary_in_reload[i] == t_reload) ||
         (!in_p && rl.reload_secondary_out_reload[i] == t_reload)) &&
        ((in_p && rl.reload_secondary_in_icode[i] == t_icode) ||
         (!in_p && rl.reload_secondary_out_icode[i] == t_icode)) &&
        reg_class_size[cls] == 1 &&
        mergeable_kinds(secondary_type, rl.reload_when_needed[i], opnum, rl.reload_opnum[i])) {
      s_reload = i;
      break;
    }
  if (s_reload >= 0) {
    merge_secondary_reload(rl, s_reload, cls, mode, in_p, optional, opnum, secondary_type);
  } else {
    s_reload = make_secondary_reload(rl, cls, mode, in_p, optional, opnum, secondary_type, t_reload,
                                     t_icode);
    // Without a pattern, the step between the intermediate and the reload register is a plain
    // copy. If that pair of classes can't copy directly, the stack slot is set up now, while any
    // address reloads it needs can still be added.
    if (icode == no_icode && (in_p ? needs_memory_copy(cls, reload_class, reload_mode)
                                   : needs_memory_copy(reload_class, cls, reload_mode)))
      rl.get_secondary_mem(x, reload_mode, opnum, type);
  }
  *picode = icode;
  return s_reload;
}

void add_replacement(insn_reloads &rl, rtx *place, rtx *subreg_place, int reload_index,
                     machine_mode mode) {
  if (rl.n_replacements >= max_replacements)
    rl.reload_table_overflow("replacements");
  rl.replacements[rl.n_replacements++] = {place, subreg_place, reload_index, mode};
}

} // namespace

void insn_reloads::reload_table_overflow(const char *what) {
  // A longer message would be cut off by snprintf, not written past the buffer.
  char message[96];
  std::snprintf(message, sizeof message, "Too many %s needed to reload one insn.", what);
  fatal_insn(message, this_insn);
}

// This and the three lookups after it return null while their table does not exist, which callers
// read as "no equivalent". The register number itself is not checked, so it must be within the
// table.
rtx equiv_constant(int regno) {
  return reg_equiv_constant ? reg_equiv_constant[regno] : nullptr;
}
rtx equiv_memory_loc(int regno) {
  return reg_equiv_memory_loc ? reg_equiv_memory_loc[regno] : nullptr;
}
rtx equiv_address(int regno) {
  return reg_equiv_address ? reg_equiv_address[regno] : nullptr;
}
rtx equiv_mem(int regno) {
  return reg_equiv_mem ? reg_equiv_mem[regno] : nullptr;
}

bool reload_constant_p(rtx x) {
  return constant_p(x);
}

reg_class narrowed_reload_class(rtx x, reg_class cls) {
  // A specific class is left alone; ALL_REGS is narrowed by the value's mode. An integer constant,
  // which has VOIDmode, goes to GR_REGS, and a float goes to FP_REGS unless floating point is done
  // in software. Modes of other classes keep ALL_REGS.
  if (cls != ALL_REGS)
    return cls;
  machine_mode_class mc = get_mode_class(x->mode);
  if (mc == float_class || mc == complex_float_class)
    return soft_float_p() ? GR_REGS : FP_REGS;
  if (mc == int_class || x->mode == VOIDmode)
    return GR_REGS;
  return cls;
}

void insn_reloads::start_reload_insn(rtx insn, int replace, int live_known, short *reload_reg_p) {
  this_insn = insn;
  this_insn_is_asm = 0;
  asm_operand_impossible = false;
  // Resetting the counts is enough to drop old rows and replacements: entries past the count are
  // not read, and a new row has its fields filled in when it is made.
  n_reloads = 0;
  n_replacements = 0;
  n_earlyclobbers = 0;
  replace_reloads = replace;
  hard_regs_live_known = live_known;
  static_reload_reg_p = reload_reg_p;
  output_reloadnum = -1;
  forget_memlocs();
  if (secondary_memlocs_elim_written) {
    std::memset(static_cast<void *>(secondary_memlocs_elim), 0, sizeof secondary_memlocs_elim);
    secondary_memlocs_elim_written = false;
  }
}

// Returns the stack slot through which operand opnum is copied in this mode. The slot is allocated
// once per mode, while its address after register elimination is kept per operand, because
// reloading that address can differ from one operand to another.
rtx insn_reloads::get_secondary_mem(rtx, machine_mode mode, int opnum, reload_type type) {
  // Narrow values use a word-sized slot of the same mode class: with 32-bit words, a 16-bit
  // integer gets a 32-bit integer slot. The cache lookups below use the widened mode.
  if (get_mode_bitsize(mode) < bits_per_word())
    mode = mode_for_size(static_cast<unsigned>(bits_per_word()), get_mode_class(mode), 0);
  if (secondary_memlocs_elim[mode][opnum])
    return secondary_memlocs_elim[mode][opnum];
  if (secondary_memlocs[mode] == nullptr)
    secondary_memlocs[mode] = assign_stack_local(mode, get_mode_size(mode), 0);
  rtx loc = eliminate_regs(secondary_memlocs[mode], VOIDmode, nullptr, cannot_omit_stores);
  if (!strict_memory_address_p(mode, mem_address(loc))) {
    // find_reloads_address may rewrite the address in place. If elimination returned the shared
    // slot unchanged, a copy keeps that rewrite from reaching other operands and later insns.
    if (loc == secondary_memlocs[mode])
      loc = copy_rtx(loc);
    // The slot's address must be ready before the copy that uses it, so an input's or output's
    // address gets the matching address kind and anything else becomes RELOAD_OTHER.
    reload_type address_type = type == RELOAD_FOR_INPUT    ? RELOAD_FOR_INPUT_ADDRESS
                               : type == RELOAD_FOR_OUTPUT ? RELOAD_FOR_OUTPUT_ADDRESS
                                                           : RELOAD_OTHER;
    find_reloads_address(mode, nullptr, mem_address(loc), &mem_address(loc), opnum, address_type,
                         0);
  }
  set_secondary_memloc(mode, opnum, loc);
  return loc;
}

// Records that in must be loaded into, and out stored from, a register of class cls, and returns
// the row's index. Either value may be null for a one-way reload. inloc and outloc are the places
// in the insn where the register will be put; a VOIDmode mode is taken from the value itself.
int insn_reloads::push_reload(rtx in, rtx out, rtx *inloc, rtx *outloc, reg_class cls,
                              machine_mode inmode, machine_mode outmode, int strict_low,
                              int optional, int opnum, reload_type type) {
  rtx *in_subreg_loc = nullptr, *out_subreg_loc = nullptr;
  int secondary_in_reload = -1, secondary_out_reload = -1;
  int secondary_in_icode = no_icode, secondary_out_icode = no_icode;
  bool dont_share = false, dont_remove_subreg = false;

  if (inmode == VOIDmode && in)
    inmode = in->mode;
  if (outmode == VOIDmode && out)
    outmode = out->mode;

  // A pseudo with no hard register is replaced by its known constant. The value then differs from
  // what stands at *inloc, which later sets reload_nocombine on the row.
  if (pseudo_reg_p(in) && (reg_renumber == nullptr || reg_renumber[reg_number(in)] < 0) &&
      equiv_constant(reg_number(in)))
    in = equiv_constant(reg_number(in));
  if (pseudo_reg_p(out) && (reg_renumber == nullptr || reg_renumber[reg_number(out)] < 0) &&
      equiv_constant(reg_number(out)))
    out = equiv_constant(reg_number(out));

  // When one autoincrement reference is both read and written, the address must change once, not
  // twice. For POST_INC the load uses the plain address and the store increments; for PRE_INC the
  // load increments and the store uses the already updated address.
  if (in && out && in->code == MEM && rtx_equal_p(in, out)) {
    rtx addr = mem_address(in);
    if (addr->code == POST_INC || addr->code == POST_DEC)
      in = gen_rtx(MEM, in->mode, xexp(addr, 0));
    if (addr->code == PRE_INC || addr->code == PRE_DEC)
      out = gen_rtx(MEM, out->mode, xexp(addr, 0));
  }

  if (in && in->code == SUBREG && subreg_word(in) == 0) {
    rtx inner = subreg_reg(in);
    // The inner value is reloaded in its own mode when the subreg can't be loaded as it stands:
    // around a constant or sum, under a strict low part, when wider than a pseudo or memory
    // operand, or when stripping it avoids a secondary reload.
    bool strip = constant_p(inner) || inner->code == PLUS || strict_low ||
                 ((pseudo_reg_p(inner) || inner->code == MEM) &&
                  get_mode_size(inmode) > get_mode_size(inner->mode)) ||
                 (hard_reg_p(inner) && hard_subreg_needs_inner_reload(in, inmode)) ||
                 (target_secondary_reload_class(cls, inmode, in, 1) != NO_REGS &&
                  target_secondary_reload_class(cls, inner->mode, inner, 1) == NO_REGS);
    if (strip) {
      // Both places are kept: inloc moves to the inner value, while the old location goes into the
      // replacement record as the subreg's place.
      in_subreg_loc = inloc;
      inloc = &subreg_reg(in);
      in = *inloc;
      inmode = in->mode;
    }
  }
  // After the stripping above, this is left for subregs with a nonzero word. The inner register
  // gets its own reload first, and the subreg is kept so that the folding below does not turn it
  // into a register number that doesn't hold that word.
  if (in && in->code == SUBREG && hard_reg_p(subreg_reg(in)) &&
      hard_subreg_needs_inner_reload(in, inmode)) {
    push_reload(subreg_reg(in), nullptr, &subreg_reg(in), nullptr, GR_REGS, VOIDmode, VOIDmode, 0,
                0, opnum, type);
    dont_remove_subreg = true;
  }

  if (out && out->code == SUBREG && subreg_word(out) == 0) {
    rtx inner = subreg_reg(out);
    bool strip = (constant_p(inner) && inner->code != PLUS) || strict_low ||
                 ((pseudo_reg_p(inner) || inner->code == MEM) &&
                  get_mode_size(outmode) > get_mode_size(inner->mode)) ||
                 (hard_reg_p(inner) && hard_subreg_needs_inner_reload(out, outmode)) ||
                 (target_secondary_reload_class(cls, outmode, out, 0) != NO_REGS &&
                  target_secondary_reload_class(cls, inner->mode, inner, 0) == NO_REGS);
    if (strip) {
      out_subreg_loc = outloc;
      outloc = &subreg_reg(out);
      out = *outloc;
      outmode = out->mode;
    }
  }
  if (out && out->code == SUBREG && hard_reg_p(subreg_reg(out)) &&
      hard_subreg_needs_inner_reload(out, outmode)) {
    // A partial write must keep the rest of the inner register, so the inner value is both loaded
    // and stored back, which makes this reload RELOAD_OTHER.
    push_reload(subreg_reg(out), subreg_reg(out), &subreg_reg(out), &subreg_reg(out), ALL_REGS,
                VOIDmode, VOIDmode, 0, 0, opnum, RELOAD_OTHER);
    dont_remove_subreg = true;
  }

  // If out's address depends on in, a row that merely loads the same in must not be reused: the
  // output would land in that register while the address for the store still needs it.
  if (in && out && out->code == MEM && (in->code == REG || in->code == MEM) &&
      reg_overlap_mentioned_for_reload_p(in, mem_address(out), this))
    dont_share = true;

  if (!dont_remove_subreg) {
    // A word of a hard register becomes a register in its own right: word 1 of a pair starting at
    // register 4 becomes register 5 in the subreg's mode.
    if (in && in->code == SUBREG && hard_reg_p(subreg_reg(in)))
      in = gen_rtx(REG, in->mode, reg_number(subreg_reg(in)) + subreg_word(in));
    if (out && out->code == SUBREG && hard_reg_p(subreg_reg(out)))
      out = gen_rtx(REG, out->mode, reg_number(subreg_reg(out)) + subreg_word(out));
  }

  if (in)
    cls = narrowed_reload_class(in, cls);

  // An asm's constraints come from the user and may be impossible to satisfy, so this is reported
  // as an error in the source. Compilation then goes on with word_mode or ALL_REGS so that a row
  // can still be made.
  if (this_insn_is_asm) {
    machine_mode mode = get_mode_size(inmode) > get_mode_size(outmode) ? inmode : outmode;
    if (mode == VOIDmode) {
      error_for_asm(this_insn, "cannot reload integer constant operand in `asm'");
      mode = word_mode;
      if (in)
        inmode = word_mode;
      if (out)
        outmode = word_mode;
    }
    bool found = false;
    for (int r = 0; r < hard_register_count && !found; r++)
      if (target_hard_regno_mode_ok[mode][r] && class_contains_regno(cls, r)) {
        int n = hard_reg_count_for_mode(r, mode);
        bool all = true;
        // The value needs a full run of registers in the class. If the mode takes two, register 4
        // counts only when register 5 is in the class as well.
        for (int k = 1; k < n; k++)
          if (r + k >= hard_register_count || !class_contains_regno(cls, r + k))
            all = false;
        found = all;
      }
    if (!found) {
      error_for_asm(this_insn, "impossible register constraint in `asm'");
      asm_operand_impossible = true;
      cls = ALL_REGS;
    }
  }

  if (cls == NO_REGS)
    internal_error("push_reload: cls is NO_REGS");

  int i;
  for (i = 0; i < n_reloads; i++) {
    if (!classes_nested(cls, reload_reg_class[i]))
      continue;
    if (reload_reg_rtx[i] && !class_contains_regno(cls, true_regnum(reload_reg_rtx[i])))
      continue;
    // A row fits if one direction has the same value and the other is absent on either side or
    // also equal. A row loading x can thus take on a store to y, but one that already stores z
    // cannot.
    bool same =
        (in && reload_values_match(reload_in[i], in) && !dont_share &&
         (out == nullptr || reload_out[i] == nullptr || reload_values_match(reload_out[i], out))) ||
        (out && reload_values_match(reload_out[i], out) &&
         (in == nullptr || reload_in[i] == nullptr || reload_values_match(reload_in[i], in)));
    if (same && reg_class_size[cls] == 1 &&
        mergeable_kinds(type, reload_when_needed[i], opnum, reload_opnum[i]))
      break;
  }

  if (i == n_reloads) {
    // Second chance for input-only requests: a register and an autoincrement of that register can
    // share one row, since both give the register's value.
    for (i = 0; i < n_reloads; i++) {
      if (out || reload_out[i] || reload_in[i] == nullptr || in == nullptr)
        continue;
      if (!classes_nested(cls, reload_reg_class[i]))
        continue;
      if (reload_reg_rtx[i] && !class_contains_regno(cls, true_regnum(reload_reg_rtx[i])))
        continue;
      rtx row_in = reload_in[i];
      auto autoinc = [](rtx x) {
        return x->code == POST_INC || x->code == POST_DEC || x->code == PRE_INC ||
               x->code == PRE_DEC;
      };
      bool hit = (in->code == REG && autoinc(row_in) && rtx_equal_p(xexp(row_in, 0), in)) ||
                 (row_in->code == REG && autoinc(in) && rtx_equal_p(xexp(in, 0), row_in));
      if (hit && reg_class_size[cls] == 1 &&
          mergeable_kinds(type, reload_when_needed[i], opnum, reload_opnum[i])) {
        // Keeps the autoincrement form, because the merge below stores in into the row; writing
        // the plain register there would lose the increment.
        if (in->code == REG)
          in = row_in;
        break;
      }
    }
  }

  if (i == n_reloads) {
    // Secondary rows are made before the primary, so their indexes are known when the links are
    // filled in and are lower than the primary's.
    if (in)
      secondary_in_reload = push_secondary_reload(*this, 1, in, opnum, optional, cls, inmode, type,
                                                  &secondary_in_icode);
    // A SCRATCH output holds no value to store, so it needs no secondary.
    if (out && out->code != SCRATCH)
      secondary_out_reload = push_secondary_reload(*this, 0, out, opnum, optional, cls, outmode,
                                                   type, &secondary_out_icode);
    i = new_reload_row(*this);
    reload_in[i] = in;
    reload_out[i] = out;
    reload_reg_class[i] = cls;
    reload_inmode[i] = inmode;
    reload_outmode[i] = outmode;
    reload_reg_rtx[i] = nullptr;
    reload_optional[i] = static_cast<char>(optional);
    reload_inc[i] = 0;
    reload_nocombine[i] = 0;
    reload_in_reg[i] = inloc ? *inloc : nullptr;
    reload_opnum[i] = opnum;
    reload_when_needed[i] = type;
    reload_secondary_in_reload[i] = secondary_in_reload;
    reload_secondary_out_reload[i] = secondary_out_reload;
    reload_secondary_in_icode[i] = secondary_in_icode;
    reload_secondary_out_icode[i] = secondary_out_icode;
    reload_secondary_p[i] = 0;
    // This comes after the row is complete because finding the slot may push address reloads,
    // which add rows of their own.
    if (hard_reg_p(in) && needs_memory_copy(target_regno_to_class[reg_number(in)], cls, inmode))
      get_secondary_mem(in, inmode, opnum, type);
    if (hard_reg_p(out) && needs_memory_copy(cls, target_regno_to_class[reg_number(out)], outmode))
      get_secondary_mem(out, outmode, opnum, type);
  } else {
    // VOIDmode and null mean the new use says nothing about that direction, so what the row
    // already holds for it stays.
    if (inmode != VOIDmode)
      reload_inmode[i] = inmode;
    if (outmode != VOIDmode)
      reload_outmode[i] = outmode;
    if (in)
      reload_in[i] = in;
    if (out)
      reload_out[i] = out;
    if (reg_class_subset_p(cls, reload_reg_class[i]))
      reload_reg_class[i] = cls;
    reload_optional[i] &= static_cast<char>(optional);
    if (merge_to_other(type, reload_when_needed[i], opnum, reload_opnum[i]))
      reload_when_needed[i] = RELOAD_OTHER;
    if (opnum < reload_opnum[i])
      reload_opnum[i] = opnum;
  }

  if (in && inloc && in != *inloc)
    reload_nocombine[i] = 1;

  if (replace_reloads) {
    if (inloc)
      add_replacement(*this, inloc, in_subreg_loc, i, inmode);
    // When input and output share one place in the insn, a single replacement record covers both.
    if (outloc && outloc != inloc)
      add_replacement(*this, outloc, out_subreg_loc, i, outmode);
  }

  if (in && out && in != out && reload_reg_rtx[i] == nullptr) {
    reload_reg_rtx[i] =
        find_dummy_reload(in, out, inloc, outloc, inmode, outmode, reload_reg_class[i], i);
    // find_dummy_reload chose out's own register. If find_equiv_reg also reports in's value in
    // that register, the input becomes out itself, so there is nothing left to load.
    if (reload_reg_rtx[i] && reload_reg_rtx[i] == out && (in->code == REG || constant_p(in)) &&
        find_equiv_reg(in, this_insn, NO_REGS, reg_number(out), static_reload_reg_p, i, inmode,
                       this))
      reload_in[i] = out;
  }

  // With no register chosen yet, tries a hard register that the input mentions and that dies in
  // this insn, which saves finding another one.
  if (reload_reg_rtx[i] == nullptr && in && this_insn) {
    for (rtx note = insn_reg_note_list(this_insn); note; note = xexp(note, 1)) {
      if (get_reg_note_kind(note) != REG_DEAD)
        continue;
      rtx dead = xexp(note, 0);
      if (!hard_reg_p(dead) || !reg_mentioned_p(dead, in))
        continue;
      int r = reg_number(dead);
      int n = hard_reg_count_for_mode(r, inmode);
      // The register must not be used anywhere else in the insn, since loading the reload would
      // destroy the value that use needs. The place being reloaded is left out of the search.
      if (refers_to_regno_for_reload_p(r, r + n, insn_pattern(this_insn), inloc, this))
        continue;
      if (out && out != in && hard_reg_set_here_p(r, r + n, insn_pattern(this_insn)))
        continue;
      // When the same value is both input and output, a dying register is accepted only for a
      // subreg that covers as many words as its inner value. With 4-byte words, a 2-byte part of a
      // 4-byte value passes (1 and 1), while 4 bytes of 8 do not (1 and 2).
      if (out && out == in &&
          !(in->code == SUBREG &&
            (get_mode_size(in->mode) + units_per_word() - 1) / units_per_word() ==
                (get_mode_size(subreg_reg(in)->mode) + units_per_word() - 1) / units_per_word()))
        continue;
      if (get_mode_size(inmode) > get_mode_size(dead->mode) ||
          get_mode_size(outmode) > get_mode_size(dead->mode))
        continue;
      if (!target_hard_regno_mode_ok[inmode][r] || !target_hard_regno_mode_ok[outmode][r])
        continue;
      if (!class_contains_regno(reload_reg_class[i], r) || fixed_regs[r])
        continue;
      if (!sum_reads_operands_first_p(in))
        continue;
      reload_reg_rtx[i] = gen_rtx(REG, inmode, r);
      break;
    }
  }

  if (out)
    output_reloadnum = i;
  return i;
}

void insn_reloads::push_replacement(rtx *loc, int reloadnum, machine_mode mode) {
  if (replace_reloads)
    add_replacement(*this, loc, nullptr, reloadnum, mode);
}

void insn_reloads::transfer_replacements(int to, int from) {
  for (int i = 0; i < n_replacements; i++)
    if (replacements[i].reload_index == from)
      replacements[i].reload_index = to;
}

// Compares by identity, not by structure: an equal copy of an earlyclobber operand is not
// recognized.
bool insn_reloads::earlyclobber_operand_p(rtx x) const {
  for (int i = 0; i < n_earlyclobbers; i++)
    if (reload_earlyclobbers[i] == x)
      return true;
  return false;
}

// Tells whether x sets or clobbers any register from beg_regno up to, but not including,
// end_regno. A store to memory counts as no, even if its address uses such a register.
bool hard_reg_set_here_p(int beg_regno, int end_regno, rtx x) {
  if (x->code == SET || x->code == CLOBBER) {
    rtx op0 = set_dest(x);
    while (op0->code == SUBREG)
      op0 = subreg_reg(op0);
    if (op0->code == REG) {
      int r = reg_number(op0);
      if (r < beg_regno || r >= end_regno) {
        // A set may begin below the range and still reach into it. For the range 5 to 6, a
        // two-register value in register 4 gives 4 + 2 > 5 and counts; a one-register value there
        // does not.
        if (r < first_pseudo_register && r + hard_reg_count_for_mode(r, op0->mode) > beg_regno &&
            r < end_regno)
          return true;
        return false;
      }
      return true;
    }
    return false;
  }
  if (x->code == PARALLEL) {
    for (int i = xveclen(x, 0) - 1; i >= 0; i--)
      if (hard_reg_set_here_p(beg_regno, end_regno, xvecexp(x, 0, i)))
        return true;
  }
  return false;
}

// Tries to save a register by putting the insn's one output in an input's reload register, or
// failing that, in a register that dies here. It gives up if a second row has an output, if the
// output row also has an input or is optional, or if the output is an earlyclobber, which is
// written while inputs are still needed.
void insn_reloads::combine_reloads() {
  int output_reload = -1;
  for (int i = 0; i < n_reloads; i++)
    if (reload_out[i]) {
      if (output_reload >= 0)
        return;
      output_reload = i;
    }
  if (output_reload < 0 || reload_optional[output_reload] || reload_in[output_reload] ||
      earlyclobber_operand_p(reload_out[output_reload]))
    return;
  int o = output_reload;
  machine_mode omode = reload_outmode[o];

  for (int i = 0; i < n_reloads; i++) {
    if (reload_in[i] == nullptr || reload_optional[i] || reload_nocombine[i] ||
        reload_when_needed[i] == RELOAD_FOR_OUTPUT_ADDRESS || reload_when_needed[i] == RELOAD_OTHER)
      continue;
    if (class_reg_count_for_mode(reload_reg_class[i], reload_inmode[i]) !=
        class_reg_count_for_mode(reload_reg_class[o], omode))
      continue;
    if (reload_inc[i] != 0 || reload_reg_rtx[i] != nullptr)
      continue;
    // One row can hold a single stack slot per mode and operand, so if both rows already have
    // slots in the output's mode, they must be the same.
    rtx m1 = secondary_memlocs_elim[omode][reload_opnum[i]];
    rtx m2 = secondary_memlocs_elim[omode][reload_opnum[o]];
    if (m1 && m2 && !rtx_equal_p(m1, m2))
      continue;
    if (!classes_nested(reload_reg_class[i], reload_reg_class[o]))
      continue;
    // The values must be equal or independent. If storing the output used the input register in
    // its address, the result would already have replaced that value in the shared register.
    bool ok = reload_values_match(reload_in[i], reload_out[o]) ||
              (!reg_overlap_mentioned_for_reload_p(reload_out[o], reload_in[i], this) &&
               !(reload_in[i]->code == REG &&
                 reg_overlap_mentioned_for_reload_p(reload_in[i], reload_out[o], this)));
    if (!ok || reg_class_size[reload_reg_class[i]] == 0 ||
        (reload_when_needed[i] != RELOAD_FOR_INPUT && reload_when_needed[i] != RELOAD_FOR_OUTPUT))
      continue;

    // The output moves into the input's row, which becomes RELOAD_OTHER since it now lasts from
    // the load to the store. The old row stays in the table with both values null, so other
    // indexes remain valid.
    reload_out[i] = reload_out[o];
    reload_outmode[i] = omode;
    reload_out[o] = nullptr;
    reload_when_needed[i] = RELOAD_OTHER;
    if (reload_secondary_out_reload[o] != -1) {
      reload_secondary_out_reload[i] = reload_secondary_out_reload[o];
      reload_secondary_out_icode[i] = reload_secondary_out_icode[o];
    }
    if (secondary_memlocs_elim[omode][reload_opnum[o]])
      set_secondary_memloc(omode, reload_opnum[i], secondary_memlocs_elim[omode][reload_opnum[o]]);
    if (reg_class_subset_p(reload_reg_class[o], reload_reg_class[i]))
      reload_reg_class[i] = reload_reg_class[o];
    // The output's place in the insn must now receive row i's register, so its replacement records
    // are pointed there.
    transfer_replacements(i, o);
    return;
  }

  int icode = this_insn ? insn_recognized_code(this_insn) : -1;
  // A missing insn also ends here, as its code was set to -1, so the note list below is read only
  // for a real insn.
  if (icode < 0 || this_insn_is_asm)
    return;
  // Looks at the operands after the first: if one of them is also written, a register that seems
  // free for the output might be needed for that one too.
  for (int k = 1; k < insn_n_operands[icode]; k++) {
    const char *c = insn_operand_constraint[icode][k];
    if (c[0] == '=' || c[0] == '+')
      return;
  }
  int sec = reload_secondary_out_reload[o];
  int sec2 = sec >= 0 ? reload_secondary_out_reload[sec] : -1;
  for (rtx note = insn_reg_note_list(this_insn); note; note = xexp(note, 1)) {
    if (get_reg_note_kind(note) != REG_DEAD)
      continue;
    rtx dead = xexp(note, 0);
    if (!hard_reg_p(dead))
      continue;
    int r = reg_number(dead);
    // A dying register that out mentions, for instance in its address, is still needed when the
    // result is stored.
    if (reg_overlap_mentioned_for_reload_p(dead, reload_out[o], this))
      continue;
    if (!target_hard_regno_mode_ok[omode][r] || !class_contains_regno(reload_reg_class[o], r))
      continue;
    // Every register the output occupies must be one that dies here: a
    // multi-word output in a dying single register would overwrite the
    // registers after it, which may still hold live values.
    if (hard_reg_count_for_mode(r, omode) > hard_reg_count_for_mode(r, dead->mode))
      continue;
    // Registers in the class of the output's secondary, or of that one's own secondary, are left
    // for those reloads, which are in use while the output is being stored.
    if (sec >= 0 && class_contains_regno(reload_reg_class[sec], r))
      continue;
    if (sec2 >= 0 && class_contains_regno(reload_reg_class[sec2], r))
      continue;
    if (fixed_regs[r])
      continue;
    reload_reg_rtx[o] = gen_rtx(REG, omode, r);
    return;
  }
}

// Looks for a register already in the insn that can hold both the input and the output: first the
// output's own, then the input's if it dies here. Returns null when neither will do. for_real is
// the row to update, or negative when the caller only wants to know.
rtx insn_reloads::find_dummy_reload(rtx real_in, rtx real_out, rtx *inloc, rtx *outloc,
                                    machine_mode inmode, machine_mode outmode, reg_class cls,
                                    int for_real) {
  rtx in = real_in, out = real_out;
  int in_offset = 0, out_offset = 0;
  rtx value = nullptr;

  // Different sizes are allowed only when both fit in a word: with 4-byte words, 2 and 4 bytes may
  // share a register, while 4 and 8 may not.
  if (get_mode_size(inmode) != get_mode_size(outmode) &&
      (get_mode_size(inmode) > units_per_word() || get_mode_size(outmode) > units_per_word()))
    return nullptr;

  while (out->code == SUBREG) {
    if (subreg_reg(out)->code == REG && reg_number(subreg_reg(out)) < first_pseudo_register)
      out_offset = subreg_word(out);
    out = subreg_reg(out);
  }
  while (in->code == SUBREG) {
    if (subreg_reg(in)->code == REG && reg_number(subreg_reg(in)) < first_pseudo_register)
      in_offset = subreg_word(in);
    in = subreg_reg(in);
  }
  cls = narrowed_reload_class(in, cls);

  if (hard_reg_p(out)) {
    int regno = reg_number(out) + out_offset;
    int nwords = hard_reg_count_for_mode(regno, outmode);
    rtx saved = inloc ? *inloc : nullptr;
    // The input's place is blanked while searching, so that the input's own use of the output
    // register does not count against it. It has to be restored on the way out.
    if (inloc)
      *inloc = const0_rtx;
    if (regno < first_pseudo_register &&
        !refers_to_regno_for_reload_p(regno, regno + nwords, insn_pattern(this_insn), outloc,
                                      this)) {
      int i = 0;
      while (i < nwords && regno + i < hard_register_count && class_contains_regno(cls, regno + i))
        i++;
      if (i == nwords)
        value = real_out->code == REG ? real_out : gen_rtx(REG, outmode, regno);
    }
    if (inloc)
      *inloc = saved;
  }

  // The input's register is tried when the output's was unsuitable or the output is unused.
  // Liveness must be known, since the register will be overwritten and so has to die in this insn.
  if (hard_regs_live_known && hard_reg_p(in) &&
      (value == nullptr || find_reg_note(this_insn, REG_UNUSED, real_out)) &&
      find_reg_note(this_insn, REG_DEAD, real_in) && !fixed_regs[reg_number(in)]) {
    machine_mode mode = out->mode != VOIDmode ? out->mode : outmode;
    if (target_hard_regno_mode_ok[mode][reg_number(in)]) {
      int regno = reg_number(in) + in_offset;
      int nwords = hard_reg_count_for_mode(regno, inmode);
      // The output must not use this register, say in its address, and the insn must not set it,
      // or it could not hold the result as well.
      if (!refers_to_regno_for_reload_p(regno, regno + nwords, out, nullptr, this) &&
          !hard_reg_set_here_p(regno, regno + nwords, insn_pattern(this_insn))) {
        int i = 0;
        while (i < nwords && regno + i < hard_register_count &&
               class_contains_regno(cls, regno + i))
          i++;
        if (i == nwords) {
          // Reached with the output's own register chosen only if that output is unused, so the
          // row drops the output and nothing is stored for it.
          if (for_real >= 0 && value == real_out)
            reload_out[for_real] = nullptr;
          value = real_in->code == REG ? real_in : gen_rtx(REG, inmode, regno);
        }
      }
    }
  }
  return value;
}
