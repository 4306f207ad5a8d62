// Register elimination: the argument pointer and the frame pointer replaced
// by the stack or frame pointer plus an offset, the offsets followed along
// the insn chain and across labels, and the rules that give an elimination
// up.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "expand/function.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "tree/storage.h"

// Rewrites insns so that a source register in reg_eliminate gives way to its target plus an
// offset. Each row tracks that distance in stages: entry_offset at function entry, settled_offset
// before the insn at hand, running_offset moving while the insn is walked. init_elim_offsets has
// to come first; eliminate_regs_in_insn then takes insns in chain order, substitutes with
// settled_offset and afterwards lets it catch up. set_label_offsets records or compares the
// distances where control flow meets. A row whose distance can't be followed loses elim_ok, and a
// later row for the same source may take over.
elimination_row reg_eliminate[num_elimination_rows] = {
    {arg_pointer_regnum, stack_pointer_regnum, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
    {arg_pointer_regnum, hard_frame_pointer_regnum, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
    {frame_pointer_regnum, stack_pointer_regnum, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
};
int num_eliminable;
// Counts the usable rows whose running_offset differs from entry_offset. While it is nonzero, a
// pseudo with a memory location has that location eliminated even without a reg_equiv_address
// entry.
int num_not_at_initial_offset;

namespace {

// One elimination over an rtx, or over an insn's body and then its notes:
// the table in which the pseudos replaced by their eliminated memory
// locations are marked (null: none), and the input vector of the last
// asm_operands seen with its eliminated copy, so that the asm_operands of
// one insn, which share their inputs, share the copy as well.
struct elimination_walk {
  char *cannot_omit_stores;
  rtvec old_asm_inputs = nullptr;
  rtvec new_asm_inputs = nullptr;

  rtx eliminate(rtx x, machine_mode mem_mode, rtx insn);
  rtx eliminate_operand_list(rtx x, machine_mode mem_mode, rtx insn);
};

// True for a reference outside any address. Register notes are walked with their own EXPR_LIST
// passed as insn, which keeps a mention in a note from counting as a bare use.
bool bare_reference_p(machine_mode outer_mode, rtx insn) {
  return outer_mode == VOIDmode && (insn == nullptr || insn->code != EXPR_LIST);
}

// Table order is the order of preference: the argument pointer goes to the stack pointer while
// that row is usable, and to the hard frame pointer only after it is lost. The match is on the
// shared rtx, not on the register number.
elimination_row *first_row_for_source(rtx reg) {
  for (auto &row : reg_eliminate)
    if (row.elim_ok && row.source_reg == reg)
      return &row;
  return nullptr;
}

// Uses settled_offset, not running_offset, so that an insn which itself moves the target still has
// its operands computed from the target's value before the insn.
rtx replacement_of(const elimination_row &row) {
  return row.settled_offset ? plus_constant_wide(row.target_reg, row.settled_offset)
                            : row.target_reg;
}

// Tells an insn from the null or note list that may arrive in the same parameter; only next to an
// insn can a USE or CLOBBER be emitted.
bool real_insn_p(rtx insn) {
  return insn && get_rtx_class(insn->code) == 'i';
}

// Checks or records the offsets at label (a code_label).
void label_offsets_at(label_offset_table &labels, rtx label, rtx insn, int at_entry) {
  int slot = labels.index(code_label_number(label));
  if (slot < 0) {
    // A label of another function: nothing is known about its offsets, so
    // no elimination whose offset may have moved can be trusted across it.
    for (auto &row : reg_eliminate)
      if ((at_entry ? row.entry_offset : row.running_offset) != row.entry_offset)
        row.elim_ok = 0;
    return;
  }
  // The first sight of a label, from a jump or from the chain itself, fixes its offsets; later
  // sights are held against them.
  if (!labels.known[static_cast<size_t>(slot)]) {
    for (int r = 0; r < num_elimination_rows; r++)
      labels.at[static_cast<size_t>(slot)][static_cast<size_t>(r)] =
          at_entry ? reg_eliminate[r].entry_offset : reg_eliminate[r].running_offset;
    labels.known[static_cast<size_t>(slot)] = 1;
    return;
  }
  // After a barrier nothing falls through into the label, so the running offsets left by the
  // preceding insns don't apply. The ones recorded by the jumps to it are loaded instead, and the
  // count of moved rows is rebuilt to match.
  rtx prev = prev_nonnote_insn(label);
  if (label == insn && prev && prev->code == BARRIER) {
    num_not_at_initial_offset = 0;
    for (int r = 0; r < num_elimination_rows; r++) {
      auto &row = reg_eliminate[r];
      row.running_offset = row.settled_offset =
          labels.at[static_cast<size_t>(slot)][static_cast<size_t>(r)];
      if (row.elim_ok && row.running_offset != row.entry_offset)
        num_not_at_initial_offset++;
    }
    return;
  }
  // Two paths meet here. If one arrives with 16 and another with 20, no single replacement is
  // right after the label, so the row is given up.
  for (int r = 0; r < num_elimination_rows; r++) {
    auto &row = reg_eliminate[r];
    if (labels.at[static_cast<size_t>(slot)][static_cast<size_t>(r)] !=
        (at_entry ? row.entry_offset : row.running_offset))
      row.elim_ok = 0;
  }
}

// For a jump whose destination can't be told: only rows still at their entry offset remain valid
// wherever it lands.
void lose_unsettled_rows() {
  for (auto &row : reg_eliminate)
    if (row.running_offset != row.entry_offset)
      row.elim_ok = 0;
}

// One arm of a jump's source: true when it was a label, pc or return.
bool jump_arm(label_offset_table &labels, rtx arm, rtx insn) {
  if (arm->code == LABEL_REF) {
    set_label_offsets(labels, label_ref_label(arm), insn, 0);
    return true;
  }
  return arm->code == PC || arm->code == RETURN;
}

} // namespace

// Clears known, so the next sight of each label records afresh. The extra element keeps both
// vectors non-empty when the function has no labels, and the clamp keeps the count from going
// negative.
void label_offset_table::allocate() {
  first = get_first_label_num();
  count = std::max(max_label_num() - first, 0);
  known.assign(static_cast<size_t>(count) + 1, 0);
  at.assign(static_cast<size_t>(count) + 1, {});
}

// Brings the four offsets of each row to one value: zero from frame to stack pointer, the whole
// frame size from the argument pointer. A row added to the table needs a case here, or it ends in
// internal_error.
void init_elim_offsets() {
  for (auto &row : reg_eliminate) {
    int32_t frame_bytes = compute_frame_size(get_frame_size());
    if (row.from == frame_pointer_regnum && row.to == stack_pointer_regnum)
      row.entry_offset = 0;
    else if (row.from == arg_pointer_regnum &&
             (row.to == hard_frame_pointer_regnum || row.to == stack_pointer_regnum))
      row.entry_offset = frame_bytes;
    else
      internal_error("init_elim_offsets: unhandled row.from");
    row.running_offset = row.peak_offset = row.settled_offset = row.entry_offset;
  }
}

// With at_entry nonzero the label is held to the entry offsets, otherwise to the running ones.
// insn is the insn being scanned; label_offsets_at recognizes the label's own place in the chain
// by insn being the label itself.
void set_label_offsets(label_offset_table &labels, rtx x, rtx insn, int at_entry) {
  switch (x->code) {
  case LABEL_REF:
    if (label_ref_nonlocal(x))
      return;
    x = label_ref_label(x);
    [[fallthrough]];
  case CODE_LABEL:
    label_offsets_at(labels, x, insn, at_entry);
    return;
  case JUMP_INSN:
    set_label_offsets(labels, insn_pattern(x), insn, at_entry);
    [[fallthrough]];
  case INSN:
  case CALL_INSN:
    // A label named in a REG_LABEL note has its address taken and may be reached by an indirect
    // jump from elsewhere, so it is held to the entry offsets whatever at_entry says.
    for (rtx note = insn_reg_note_list(x); note; note = xexp(note, 1))
      if (get_reg_note_kind(note) == REG_LABEL)
        set_label_offsets(labels, xexp(note, 0), insn, 1);
    return;
  case ADDR_VEC:
  case ADDR_DIFF_VEC: {
    // Operand 0 of an ADDR_DIFF_VEC is the base label, so its label vector is operand 1; an
    // ADDR_VEC has its vector at 0.
    int n = x->code == ADDR_DIFF_VEC ? 1 : 0;
    for (int i = 0; i < xveclen(x, n); i++)
      set_label_offsets(labels, xvecexp(x, n, i), insn, at_entry);
    return;
  }
  case SET: {
    if (set_dest(x) != pc_rtx)
      return;
    rtx src = set_src(x);
    switch (src->code) {
    case PC:
    case RETURN:
      return;
    case LABEL_REF:
      set_label_offsets(labels, label_ref_label(src), insn, at_entry);
      return;
    case IF_THEN_ELSE:
      // Both arms must be a label, pc or return for the destinations to be known. Otherwise
      // control drops to lose_unsettled_rows, as for a computed jump.
      if (jump_arm(labels, xexp(src, 1), insn) && jump_arm(labels, xexp(src, 2), insn))
        return;
      break;
    default:
      break;
    }
    lose_unsettled_rows();
    return;
  }
  default:
    return;
  }
}

rtx eliminate_regs(rtx x, machine_mode mem_mode, rtx insn, char *cannot_omit_stores) {
  elimination_walk walk{cannot_omit_stores};
  return walk.eliminate(x, mem_mode, insn);
}

// Returns x itself when nothing changed, and callers compare pointers to find out, so a case must
// not build a new rtx without need. mem_mode is the mode of the enclosing MEM, or VOIDmode outside
// one. Besides rewriting, the walk updates running_offset, bare_use and elim_ok, so walking an
// insn twice would count its stack adjustments twice.
rtx elimination_walk::eliminate(rtx x, machine_mode mem_mode, rtx insn) {
  if (x == nullptr)
    return x;
  rtx_code code = x->code;
  switch (code) {
  case CODE_LABEL:
  case ASM_INPUT:
  case ADDR_VEC:
  case ADDR_DIFF_VEC:
  case RETURN:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case SYMBOL_REF:
  case CC0:
    return x;

  case REG: {
    int regno = reg_number(x);
    if (regno < hard_register_count) {
      if (elimination_row *row = first_row_for_source(x)) {
        if (bare_reference_p(mem_mode, insn))
          row->bare_use = 1;
        return replacement_of(*row);
      }
      return x;
    }
    // The pseudo stays as it is when its location has no reg_equiv_address entry and all usable
    // rows are at their entry offsets.
    if (reg_equiv_memory_loc && regno < max_regno && reg_equiv_memory_loc[regno] &&
        ((reg_equiv_address && reg_equiv_address[regno]) || num_not_at_initial_offset)) {
      rtx n = eliminate(reg_equiv_memory_loc[regno], mem_mode, insn);
      if (n != reg_equiv_memory_loc[regno]) {
        if (cannot_omit_stores)
          cannot_omit_stores[regno] = 1;
        // The copy keeps callers, such as the SUBREG case that edits the MEM in place, from
        // altering shared rtl.
        return copy_rtx(n);
      }
    }
    return x;
  }

  case PLUS: {
    rtx op0 = xexp(x, 0), op1 = xexp(x, 1);
    if (op0->code == REG && reg_number(op0) < hard_register_count && constant_p(op1)) {
      elimination_row *row = first_row_for_source(op0);
      if (row == nullptr)
        return x;
      if (bare_reference_p(mem_mode, insn))
        row->bare_use = 1;
      // With a settled offset of 16, source + -16 inside an address becomes the bare target.
      // Outside an address the sum is kept as target + 0, so that an add remains an add.
      if (mem_mode != VOIDmode && op1->code == CONST_INT && intval(op1) == -row->settled_offset)
        return row->target_reg;
      return gen_rtx(PLUS, pointer_mode(), row->target_reg,
                     plus_constant_wide(op1, row->settled_offset));
    }
    rtx new0 = eliminate(op0, mem_mode, insn);
    rtx new1 = eliminate(op1, mem_mode, insn);
    if (new0 == op0 && new1 == op1)
      return x;
    // Gives the constant known for a pseudo that got no hard register. When the other operand has
    // turned into a sum, using the constant lets form_sum fold it in instead of adding a third
    // term.
    auto constant_of = [](rtx r) -> rtx {
      int regno = r->code == REG ? reg_number(r) : -1;
      if (regno >= first_pseudo_register && reg_renumber && reg_renumber[regno] < 0 &&
          reg_equiv_constant && reg_equiv_constant[regno])
        return reg_equiv_constant[regno];
      return nullptr;
    };
    if (new0->code == PLUS && constant_of(new1))
      new1 = constant_of(new1);
    else if (new1->code == PLUS && constant_of(new0))
      new0 = constant_of(new0);
    rtx sum = form_sum(new0, new1);
    // Outside an address a folded sum is wrapped again as sum + 0, to keep the PLUS shape the insn
    // had.
    if (mem_mode == VOIDmode && sum->code != PLUS)
      sum = gen_rtx(PLUS, x->mode, sum, const0_rtx);
    return sum;
  }

  case MULT:
    if (xexp(x, 0)->code == REG && reg_number(xexp(x, 0)) < hard_register_count &&
        xexp(x, 1)->code == CONST_INT) {
      if (elimination_row *row = first_row_for_source(xexp(x, 0))) {
        if (bare_reference_p(mem_mode, insn))
          row->bare_use = 1;
        // Distributes the factor over the offset: with offset 8 and factor 4, source * 4 becomes
        // target * 4 + 32. The cast comes before the multiplication, so the product is formed in
        // the wide type.
        return plus_constant_wide(gen_rtx(MULT, pointer_mode(), row->target_reg, xexp(x, 1)),
                                  static_cast<host_wide_int>(row->settled_offset) *
                                      intval(xexp(x, 1)));
      }
    }
    [[fallthrough]];
  case CALL:
  case COMPARE:
  case MINUS:
  case DIV:
  case MOD:
  case UDIV:
  case UMOD:
  case AND:
  case IOR:
  case XOR:
  case ASHIFT:
  case ROTATE:
  case ASHIFTRT:
  case LSHIFTRT:
  case ROTATERT:
  case NE:
  case EQ:
  case GE:
  case GT:
  case LE:
  case LT:
  case GEU:
  case GTU:
  case LEU:
  case LTU: {
    rtx new0 = eliminate(xexp(x, 0), mem_mode, insn);
    rtx new1 = xexp(x, 1) ? eliminate(xexp(x, 1), mem_mode, insn) : nullptr;
    if (new0 == xexp(x, 0) && new1 == xexp(x, 1))
      return x;
    return gen_rtx(code, x->mode, new0, new1);
  }

  case EXPR_LIST:
  case INSN_LIST:
    return eliminate_operand_list(x, mem_mode, insn);

  case PRE_DEC:
  case POST_DEC:
  case PRE_INC:
  case POST_INC:
    // A push moves the target away from the source: a 4-byte PRE_DEC takes running_offset from 16
    // to 20, and a pop brings it back. settled_offset is left alone, so the other operands of this
    // insn still use 16.
    for (auto &row : reg_eliminate)
      if (row.target_reg == xexp(x, 0)) {
        int size = get_mode_size(mem_mode);
        row.running_offset += (code == PRE_DEC || code == POST_DEC) ? size : -size;
      }
    [[fallthrough]];
  case USE:
  case STRICT_LOW_PART:
  case NEG:
  case NOT:
  case SIGN_EXTEND:
  case ZERO_EXTEND:
  case TRUNCATE:
  case FLOAT_EXTEND:
  case FLOAT_TRUNCATE:
  case FLOAT:
  case FIX:
  case UNSIGNED_FLOAT:
  case UNSIGNED_FIX:
  case ABS:
  case SQRT:
  case FFS: {
    rtx n = eliminate(xexp(x, 0), mem_mode, insn);
    if (n == xexp(x, 0))
      return x;
    return gen_rtx(code, x->mode, n);
  }

  case SUBREG: {
    rtx inner = subreg_reg(x);
    rtx n;
    // Only when the pseudo is at least as wide as the SUBREG can its memory location be narrowed
    // to the outer mode; a wider outer mode would reach beyond the pseudo.
    if (inner->code == REG && get_mode_size(inner->mode) >= get_mode_size(x->mode) &&
        reg_equiv_memory_loc && reg_number(inner) < max_regno &&
        reg_equiv_memory_loc[reg_number(inner)]) {
      rtx loc = reg_equiv_memory_loc[reg_number(inner)];
      n = eliminate(loc, mem_mode, insn);
      if (n == loc) {
        n = inner;
      } else {
        n = copy_rtx(n);
        // With the MEM in its place the insn no longer names the pseudo, so a USE ahead of it
        // keeps the reference visible in the chain.
        if (real_insn_p(insn))
          emit_insn_before(gen_rtx(USE, VOIDmode, inner), insn);
      }
    } else {
      n = eliminate(inner, mem_mode, insn);
    }
    if (n == inner)
      return x;
    if (n->code == MEM && get_mode_size(n->mode) >= get_mode_size(x->mode)) {
      int word = units_per_word();
      int offset = subreg_word(x) * word;
      // On a big-endian target the low part lies at the end of its word. With 4-byte words, a
      // 2-byte piece in word 1 of an 8-byte value is at 4 + 4 - 2 = 6.
      if (bytes_big_endian())
        offset += std::min(word, get_mode_size(n->mode)) - std::min(word, get_mode_size(x->mode));
      // Editing in place is allowed because n is a fresh MEM by now, not the one held in
      // reg_equiv_memory_loc.
      put_mode(n, x->mode);
      mem_address(n) = plus_constant_wide(mem_address(n), offset);
      return n;
    }
    return gen_rtx(SUBREG, x->mode, n, subreg_word(x));
  }

  case CLOBBER: {
    // Once the target is clobbered its distance from the source is unknown, so each row that
    // relies on it is dropped.
    for (auto &row : reg_eliminate)
      if (row.target_reg == xexp(x, 0))
        row.elim_ok = 0;
    rtx n = eliminate(xexp(x, 0), mem_mode, insn);
    if (n == xexp(x, 0))
      return x;
    return gen_rtx(CLOBBER, VOIDmode, n);
  }

  case ASM_OPERANDS: {
    rtvec inputs = asm_operands_input_vec(x);
    // A null input vector equals the initial null pair, so an asm without inputs skips the loop
    // and is returned unchanged.
    if (inputs != old_asm_inputs) {
      old_asm_inputs = inputs;
      int n = inputs ? rtvec_count(inputs) : 0;
      std::vector<rtx> elts(static_cast<size_t>(n));
      bool changed = false;
      for (int i = 0; i < n; i++) {
        elts[static_cast<size_t>(i)] = eliminate(rtvec_elem(inputs, i), mem_mode, insn);
        changed |= elts[static_cast<size_t>(i)] != rtvec_elem(inputs, i);
      }
      new_asm_inputs = changed ? gen_rtvec_v(n, elts.data()) : old_asm_inputs;
    }
    if (new_asm_inputs == old_asm_inputs)
      return x;
    rtx n =
        gen_rtx(ASM_OPERANDS, VOIDmode, asm_operands_template(x), asm_operands_output_constraint(x),
                asm_operands_output_idx(x), new_asm_inputs, asm_operands_input_constraint_vec(x),
                asm_operands_source_file(x), asm_operands_source_line(x));
    // The volatile flag is not among the operands given to gen_rtx, so it has to be carried over
    // separately.
    set_asm_volatile(n, asm_volatile(x));
    return n;
  }

  case SET: {
    rtx dest = set_dest(x);
    if (dest->code == REG) {
      // Adding a constant to the target can be followed: target = target + -8 takes running_offset
      // from 16 to 24. Any other store to it ends the elimination. The hard frame pointer is
      // exempt, so setting it neither moves nor drops its row.
      for (auto &row : reg_eliminate)
        if (row.target_reg == dest && dest != hard_frame_pointer_rtx) {
          rtx src = set_src(x);
          if (src->code == PLUS && xexp(src, 0) == dest && xexp(src, 1)->code == CONST_INT)
            row.running_offset -= static_cast<int32_t>(intval(xexp(src, 1)));
          else
            row.elim_ok = 0;
        }
      // A store to the source register breaks the fixed distance too. eliminate_regs_in_insn
      // catches the single-set form before the walk, so such an insn doesn't cost the row.
      for (auto &row : reg_eliminate)
        if (row.elim_ok && row.source_reg == dest)
          row.elim_ok = 0;
    }
    rtx new0 = eliminate(dest, VOIDmode, insn);
    rtx new1 = eliminate(set_src(x), VOIDmode, insn);
    // The store now goes to memory and no longer names the pseudo; the CLOBBER after the insn
    // keeps the change to it visible.
    if (dest->code == REG && new0->code == MEM && real_insn_p(insn))
      emit_insn_after(gen_rtx(CLOBBER, VOIDmode, dest), insn);
    if (new0 == dest && new1 == set_src(x))
      return x;
    return gen_rtx(SET, VOIDmode, new0, new1);
  }

  case MEM: {
    // Passes the MEM's own mode down: it marks what lies below as an address and gives the
    // auto-increment cases their size.
    rtx n = eliminate(mem_address(x), x->mode, insn);
    if (n == mem_address(x))
      return x;
    rtx m = gen_rtx(MEM, x->mode, n);
    set_mem_volatile(m, mem_volatile(x));
    set_mem_readonly(m, mem_readonly(x));
    set_mem_in_aggregate(m, mem_in_aggregate(x));
    return m;
  }

  default:
    break;
  }

  // Codes without a case of their own are walked by format. The rtx is copied on the first change
  // only, and x then points to the copy, whose remaining operands are still the old ones.
  const char *fmt = get_rtx_format(code);
  bool copied = false;
  for (int i = 0; i < get_rtx_length(code); i++) {
    if (fmt[i] == 'e') {
      rtx n = eliminate(xexp(x, i), mem_mode, insn);
      if (n != xexp(x, i)) {
        if (!copied) {
          rtx c = rtx_alloc(code);
          std::memcpy(static_cast<void *>(c), x,
                      sizeof(rtunion) * (1 + static_cast<size_t>(get_rtx_length(code))));
          x = c;
          copied = true;
        }
        xexp(x, i) = n;
      }
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      bool vec_copied = false;
      for (int j = 0; j < xveclen(x, i); j++) {
        rtx n = eliminate(xvecexp(x, i, j), mem_mode, insn);
        if (n == xvecexp(x, i, j))
          continue;
        if (!vec_copied) {
          // The copied rtx still shares its vector with the original, so the vector needs its own
          // copy before an element is written.
          rtvec v = gen_rtvec_v(xveclen(x, i), &xvecexp(x, i, 0));
          if (!copied) {
            rtx c = rtx_alloc(code);
            std::memcpy(static_cast<void *>(c), x,
                        sizeof(rtunion) * (1 + static_cast<size_t>(get_rtx_length(code))));
            x = c;
            copied = true;
          }
          xvec(x, i) = v;
          vec_copied = true;
        }
        xvecexp(x, i, j) = n;
      }
    }
  }
  return x;
}

// Rebuilds just the cells up to the last change and shares the unchanged tail. Each new cell gets
// its note kind again, since gen_rtx is given VOIDmode. The head of an INSN_LIST is an insn and is
// left alone.
rtx elimination_walk::eliminate_operand_list(rtx x, machine_mode mem_mode, rtx insn) {
  rtx head = xexp(x, 0);
  if (x->code == EXPR_LIST && head) {
    rtx n = eliminate(head, mem_mode, insn);
    if (n != head) {
      rtx rest = xexp(x, 1) ? eliminate(xexp(x, 1), mem_mode, insn) : nullptr;
      rtx c = gen_rtx(EXPR_LIST, VOIDmode, n, rest);
      put_reg_note_kind(c, get_reg_note_kind(x));
      return c;
    }
  }
  if (xexp(x, 1)) {
    rtx rest = eliminate(xexp(x, 1), mem_mode, insn);
    if (rest != xexp(x, 1)) {
      rtx c = gen_rtx(x->code, VOIDmode, xexp(x, 0), rest);
      put_reg_note_kind(c, get_reg_note_kind(x));
      return c;
    }
  }
  return x;
}

// Returns nonzero if the insn was changed or an offset moved in it. With permanent zero it is a
// trial: new rtl goes on reload_obstack and no insns are emitted or deleted, yet the pattern and
// notes are still replaced, so the caller must keep the old ones if it needs them. recog_operand
// has to describe this insn.
int eliminate_regs_in_insn(rtx insn, int permanent, char *cannot_omit_stores) {
  rtx old_body = insn_pattern(insn);
  rtx old_set = single_set(insn);
  int changed = 0;
  if (!permanent)
    push_obstacks(&reload_obstack, &reload_obstack);
  elimination_walk walk{cannot_omit_stores};

  bool done = false;
  if (old_set && set_dest(old_set)->code == REG &&
      reg_number(set_dest(old_set)) < hard_register_count) {
    rtx dest = set_dest(old_set);
    for (auto &row : reg_eliminate)
      // The eliminated register itself (the shared rtx), not a pseudo
      // that was given the same hard register.
      if (row.elim_ok && row.source_reg == dest) {
        // An assignment to a register that is being eliminated has no effect left, so the insn
        // goes. In a trial it is only reported as changed; skipping the walk keeps the SET case
        // from dropping the row.
        if (permanent)
          delete_dead_insn(insn);
        changed = 1;
        done = true;
        break;
      }
    rtx src = set_src(old_set);
    if (!done && src->code == PLUS && xexp(src, 0)->code == REG &&
        xexp(src, 1)->code == CONST_INT) {
      for (auto &row : reg_eliminate)
        if (row.elim_ok && row.source_reg == xexp(src, 0)) {
          // If source = target + 16, then dest = source + -16 is simply dest = target. A plain
          // move replaces the add, and the recognized code is reset because the pattern has a new
          // shape.
          if (row.running_offset == -intval(xexp(src, 1))) {
            insn_pattern(insn) = gen_rtx(SET, VOIDmode, dest, row.target_reg);
            insn_recognized_code(insn) = -1;
            changed = 1;
            done = true;
          }
          // Stops at the first usable row even if its offset doesn't cancel, since that is the row
          // the walk would choose.
          break;
        }
    }
  }

  if (!done) {
    rtx new_body = walk.eliminate(old_body, VOIDmode, permanent ? insn : nullptr);
    if (new_body != old_body) {
      // In a trial the new body must share nothing with the old one. An asm is left out because
      // its asm_operands have to go on sharing one input vector.
      if (!permanent && asm_noperands(old_body) < 0)
        new_body = copy_rtx(new_body);
      bool revalidate = false;
      if (old_set) {
        rtx src = set_src(old_set), dest = set_dest(old_set);
        // Asks for a new match where the substitution may have changed the kind of insn, for
        // example a register move whose source became a sum. If validate_change refuses, the new
        // body is stored all the same.
        revalidate =
            (src->code == REG && !(new_body->code == SET && set_src(new_body)->code == REG)) ||
            (src->code == MEM && src != recog_operand[1]) ||
            (dest->code == MEM && dest != recog_operand[0]) || src->code == PLUS;
      }
      if (!revalidate || !validate_change(insn, &insn_pattern(insn), new_body, 0))
        insn_pattern(insn) = new_body;
      changed = 1;
    }
    num_not_at_initial_offset = 0;
    for (auto &row : reg_eliminate) {
      // A bare use in an insn that also moves the offset gives the row up. Uses inside an address
      // don't set bare_use, so pushing a word from a frame slot keeps it.
      if (row.settled_offset != row.running_offset && row.bare_use)
        row.elim_ok = 0;
      row.bare_use = 0;
      if (row.settled_offset != row.running_offset)
        changed = 1;
      row.settled_offset = row.running_offset;
      if (row.elim_ok && row.running_offset != row.entry_offset)
        num_not_at_initial_offset++;
      row.peak_offset = std::max(row.peak_offset, row.running_offset);
    }
  }

  // Follows the offset update, so notes get the distances that hold after the insn. A deleted insn
  // may have become a NOTE, which has no list to rewrite.
  if (changed && insn->code != NOTE && insn_reg_note_list(insn))
    insn_reg_note_list(insn) =
        walk.eliminate(insn_reg_note_list(insn), VOIDmode, insn_reg_note_list(insn));

  if (!permanent)
    pop_obstacks();
  return changed;
}

// x is the SET or CLOBBER that stores into dest. Only target = target + constant is accepted; for
// a store through a SUBREG, dest no longer equals set_dest(x), so even a partial store drops the
// row.
void mark_not_eliminable(rtx dest, rtx x) {
  if (dest->code == SUBREG)
    dest = subreg_reg(dest);
  if (dest == hard_frame_pointer_rtx)
    return;
  for (auto &row : reg_eliminate)
    if (row.elim_ok && row.target_reg == dest &&
        !(x->code == SET && set_dest(x) == dest && set_src(x)->code == PLUS &&
          xexp(set_src(x), 0) == dest && xexp(set_src(x), 1)->code == CONST_INT)) {
      // The elim_ok test above makes sure a row is subtracted from num_eliminable only once,
      // however many stores are found.
      row.elim_ok = row.elim_ok_last_pass = 0;
      num_eliminable--;
    }
}
