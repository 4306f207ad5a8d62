// Memoised recognition's companions: change groups (tentative in-place
// replacements validated or undone together), replacement of an rtx inside
// one insn, the single-use search, and the volatile_ok setters.

#include <cstdlib>
#include <vector>

#include "insn-codes.h"
#include "internal-error.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

// Edits insns in place while logging what each slot held, so that a group of edits is kept or
// undone as a whole. validate_change stores and logs, apply_change_group checks every logged
// object, and cancel_changes restores slots from the log. validate_replace_rtx queues its edits
// through replace_1 and then closes the group. There is one log for all callers, so groups do not
// nest. find_single_use stands apart: it only searches the insn stream and changes nothing.
struct change {
  rtx object;   // an insn, a mem, or null
  rtx *loc;     // the slot changed
  rtx old;      // what stood in it
  int old_code; // the insn's recognised code before the change
};

// The log of the open group; it grows as needed.
std::vector<change> changes;
// The live length of the log. The vector is never shrunk, so entries from this index on are stale.
int num_changes = 0;

// Only insns carry a recognised code; a mem or a null object has none to save or reset.
bool insn_object_p(rtx object) {
  return object && get_code(object) != MEM;
}

} // namespace

void init_recog() {
  volatile_ok = 1;
}

void init_recog_no_volatile() {
  volatile_ok = 0;
}

int validate_change(rtx object, rtx *loc, rtx new_rtx, int in_group) {
  rtx old = *loc;
  // An equal replacement is not stored: the slot keeps its old rtx and nothing is logged, so a
  // caller can't count on new_rtx itself being in place.
  if (old == new_rtx || rtx_equal_p(old, new_rtx))
    return 1;
  // A stand-alone change runs apply_change_group at once, which would also settle edits another
  // caller still holds open.
  if (!in_group && num_changes != 0)
    internal_error("validate_change: in_group is null and num_changes is not 0");
  *loc = new_rtx;
  change c{object, loc, old, 0};
  if (insn_object_p(object)) {
    c.old_code = insn_recognized_code(object);
    // Forces recog_memoized to look at the new pattern instead of returning the cached code.
    insn_recognized_code(object) = -1;
  }
  if (static_cast<int>(changes.size()) <= num_changes)
    changes.resize(num_changes + 1);
  changes[num_changes++] = c;
  // Within a group the 1 only means that the change is logged; validity is known after
  // apply_change_group.
  return in_group ? 1 : apply_change_group();
}

// Leaving the loop early marks failure, so i reaches num_changes only if no object was refused. An
// empty group gives 1.
int apply_change_group() {
  int i;
  // Changes logged while the loop runs (dropped clobbers) are checked too.
  for (i = 0; i < num_changes; i++) {
    rtx object = changes[i].object;
    if (!object)
      continue;
    // For a mem only the address is tested; an insn that contains it is not recognised on account
    // of this entry.
    if (get_code(object) == MEM) {
      if (!memory_address_p(get_mode(object), mem_address(object)))
        break;
      continue;
    }
    rtx pat = insn_pattern(object);
    int code = recog_memoized(object);
    bool valid;
    if (code >= 0) {
      valid = true;
      // After reload a matching pattern is not enough: the operands must also satisfy some
      // alternative's constraints strictly. insn_extract comes first because it fills the operand
      // state.
      if (reload_completed) {
        insn_extract(object);
        valid = constrain_operands(code, 1) != 0;
      }
    } else {
      // An unrecognised pattern may still pass as an asm, but only before reload is complete.
      valid = !reload_completed && asm_noperands(pat) >= 0 && check_asm_operands(pat);
    }
    if (valid)
      continue;
    if (get_code(pat) == PARALLEL && get_code(xvecexp(pat, 0, xveclen(pat, 0) - 1)) == CLOBBER &&
        asm_noperands(pat) < 0) {
      // Try again without the last clobber.
      int n = xveclen(pat, 0);
      rtx newpat;
      // A set with one clobber becomes the bare set; with two clobbers it becomes a parallel of
      // two elements.
      if (n == 2) {
        newpat = xvecexp(pat, 0, 0);
      } else {
        rtvec v = rtvec_alloc(n - 1);
        for (int j = 0; j < n - 1; j++)
          rtvec_elem(v, j) = xvecexp(pat, 0, j);
        newpat = gen_rtx(PARALLEL, VOIDmode, v);
      }
      // Logged as part of the group, this raises num_changes, so the loop meets the same insn
      // again with its shorter pattern. If that fails too, the clobber comes back with the rest.
      validate_change(object, &insn_pattern(object), newpat, 1);
    } else if (get_code(pat) == USE || get_code(pat) == CLOBBER) {
      // A use or clobber insn stands without being recognised.
    } else {
      break;
    }
  }
  if (i == num_changes) {
    num_changes = 0;
    return 1;
  }
  cancel_changes(0);
  return 0;
}

int num_validated_changes() {
  return num_changes;
}

// Runs newest to oldest, so a slot or code changed twice ends at its first value: an insn of code
// 12 edited twice logs 12, then -1, and finishes at 12. Passing an earlier num_validated_changes()
// undoes only what was logged since.
void cancel_changes(int num) {
  for (int i = num_changes - 1; i >= num; i--) {
    *changes[i].loc = changes[i].old;
    if (insn_object_p(changes[i].object))
      insn_recognized_code(changes[i].object) = changes[i].old_code;
  }
  num_changes = num;
}

namespace {

bool same_reg_p(rtx x, rtx from) {
  return get_code(x) == REG && get_code(from) == REG && get_mode(x) == get_mode(from) &&
         reg_number(x) == reg_number(from);
}

int min_int(int a, int b) {
  return a < b ? a : b;
}

// A memory reference like to's, of mode at offset bytes into it.
rtx mem_at(rtx to, machine_mode mode, int offset) {
  rtx m = gen_rtx(MEM, mode, plus_constant_wide(mem_address(to), offset));
  set_mem_volatile(m, mem_volatile(to));
  set_mem_readonly(m, mem_readonly(to));
  set_mem_in_aggregate(m, mem_in_aggregate(to));
  return m;
}

// Replaces from by to throughout *loc.  Every occurrence after the first
// takes a copy of to: an insn must not hold one rtx (a subreg, a memory
// reference) in two places, where a later change to one would change both.
void replace_1(rtx *loc, rtx from, rtx to, rtx object, bool &placed) {
  rtx x = *loc;
  rtx_code code = get_code(x);
  // Returns without descending into the replacement, so a to that contains from is not expanded
  // again here.
  if (x == from || same_reg_p(x, from) ||
      (code == get_code(from) && get_mode(x) == get_mode(from) && rtx_equal_p(x, from))) {
    validate_change(object, loc, placed ? copy_rtx(to) : to, 1);
    placed = true;
    return;
  }
  char cls = get_rtx_class(code);
  if (cls == '<' || cls == 'c') {
    int prev = num_changes;
    replace_1(&xexp(x, 0), from, to, object, placed);
    replace_1(&xexp(x, 1), from, to, object, placed);
    // A constant that has landed in the first operand is moved to the second, where patterns
    // expect it. A comparison must turn round with it: 5 < r becomes r > 5.
    if (prev != num_changes && constant_p(xexp(x, 0))) {
      rtx_code swapped = cls == 'c' ? code : swap_condition(code);
      validate_change(object, loc, gen_rtx(swapped, get_mode(x), xexp(x, 1), xexp(x, 0)), 1);
    }
    x = *loc;
    code = get_code(x);
  }
  switch (code) {
  case PLUS:
    // Relies on the swap above to have put the constant second. Rebuilding the sum lets it merge
    // with a constant in the first operand: r + 8 plus 4 can become r + 12. Both operands are
    // already done, hence the return.
    if (get_code(xexp(x, 1)) == CONST_INT && xexp(x, 1) == to)
      validate_change(object, loc, plus_constant_wide(xexp(x, 0), intval(to)), 1);
    return;
  case SIGN_EXTEND:
  case ZERO_EXTEND:
    // A VOIDmode constant has no width of its own, so the extension must be folded while from's
    // mode is still known. Zero-extending -1 from QImode gives 255.
    if (get_mode(to) == VOIDmode &&
        (xexp(x, 0) == from ||
         (get_code(xexp(x, 0)) == REG && get_mode(xexp(x, 0)) == get_mode(from) &&
          get_code(from) == REG && reg_number(xexp(x, 0)) == reg_number(from)))) {
      rtx n = simplify_unary_operation(code, get_mode(x), to, get_mode(from));
      if (!n)
        n = gen_rtx(CLOBBER, get_mode(x), const0_rtx);
      validate_change(object, loc, n, 1);
      return;
    }
    break;
  case SUBREG:
    // Turns a subreg of the register into a narrower memory reference at the right byte, instead
    // of leaving a subreg around a mem.
    if (subreg_reg(x) == from && get_code(from) == REG && get_code(to) == MEM &&
        !mode_dependent_address_p(mem_address(to)) && !mem_volatile(to) &&
        mode_size[get_mode(x)] <= mode_size[get_mode(to)]) {
      int word = units_per_word();
      int offset = subreg_word(x) * word;
      // On big-endian the low part lies at the end of a word: for the low byte of a 4-byte
      // register the offset grows by 4 - 1 = 3. For a full word of an 8-byte register it grows by
      // 0.
      if (target_flags & mask_big_endian)
        offset += min_int(word, mode_size[get_mode(from)]) - min_int(word, mode_size[get_mode(x)]);
      validate_change(object, loc, mem_at(to, get_mode(x), offset), 1);
      return;
    }
    break;
  case ZERO_EXTRACT:
  case SIGN_EXTRACT:
    if (xexp(x, 0) == from && get_code(from) == REG && get_code(to) == MEM &&
        get_code(xexp(x, 1)) == CONST_INT && get_code(xexp(x, 2)) == CONST_INT &&
        !mode_dependent_address_p(mem_address(to)) && !mem_volatile(to)) {
      machine_mode wanted =
          insn_operand_mode[code == ZERO_EXTRACT ? CODE_FOR_extzv : CODE_FOR_extv][1];
      // Memory is narrowed only if the extract insn wants a smaller mode than to has. The new
      // position and the new reference depend on each other, and as group changes they stand or
      // fall together.
      if (mode_size[wanted] < mode_size[get_mode(to)]) {
        int pos = intval(xexp(x, 2));
        int offset = pos / 8;
        if (target_flags & mask_big_endian)
          offset = mode_size[get_mode(to)] - mode_size[wanted] - offset;
        pos %= 8 * mode_size[wanted];
        validate_change(object, &xexp(x, 2), gen_const_int(pos), 1);
        validate_change(object, &xexp(x, 0), mem_at(to, wanted, offset), 1);
      }
    }
    break;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      replace_1(&xexp(x, i), from, to, object, placed);
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        replace_1(&xvecexp(x, i, j), from, to, object, placed);
    }
  }
}

// Whole words of a mode.
int words_of(machine_mode mode) {
  // Rounds up: with 4-byte words, 1 byte counts as one word and 8 bytes as two.
  int w = units_per_word();
  return (mode_size[mode] + w - 1) / w;
}

// Gives the slot of the expression that has dest as a direct operand, not the slot of dest itself:
// for r + 4 as a set's source, the source slot. Null can mean no use or more than one.
rtx *find_single_use_1(rtx dest, rtx *loc) {
  rtx x = *loc;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST:
  case LABEL_REF:
  case SYMBOL_REF:
  case CONST_DOUBLE:
  case CLOBBER:
    return nullptr;
  case SET: {
    rtx d = set_dest(x);
    // A register written whole is no use of it, so only the source is searched. A 4-byte subreg of
    // an 8-byte register (one word against two, with 4-byte words) leaves part of the old value
    // and takes the general walk.
    if (get_code(d) == CC0 || get_code(d) == PC || get_code(d) == REG ||
        (get_code(d) == SUBREG && get_code(subreg_reg(d)) == REG &&
         words_of(get_mode(d)) == words_of(get_mode(subreg_reg(d)))))
      return find_single_use_1(dest, &set_src(x));
    break;
  }
  case MEM:
  case SUBREG:
    return find_single_use_1(dest, &xexp(x, 0));
  default:
    break;
  }
  rtx *result = nullptr;
  auto look = [&](rtx *slot) -> bool {
    rtx y = *slot;
    rtx *found;
    if (dest == y ||
        (get_code(dest) == REG && get_code(y) == REG && reg_number(y) == reg_number(dest)))
      found = loc;
    else
      found = find_single_use_1(dest, slot);
    if (!found)
      return true;
    // A second use ends the search: false makes the caller return null.
    if (result)
      return false;
    result = found;
    return true;
  };
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      if (!look(&xexp(x, i)))
        return nullptr;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (!look(&xvecexp(x, i, j)))
          return nullptr;
    }
  }
  return result;
}

} // namespace

// Also gives 1 when from does not occur. Changes already pending join this group and are kept or
// undone with it.
int validate_replace_rtx(rtx from, rtx to, rtx insn) {
  bool placed = false;
  replace_1(&insn_pattern(insn), from, to, insn, placed);
  return apply_change_group();
}

rtx *find_single_use(rtx dest, rtx insn, rtx *place) {
  if (reload_completed || reload_in_progress || get_code(dest) != REG)
    return nullptr;
  // The scan goes on past jumps and calls but ends at the first label, beyond which other paths
  // may join.
  for (rtx next = insn_next(insn); next && get_code(next) != CODE_LABEL; next = insn_next(next)) {
    rtx_code c = get_code(next);
    if (c == NOTE || (c != INSN && c != JUMP_INSN && c != CALL_INSN))
      continue;
    if (!dead_or_set_p(next, dest))
      continue;
    // That dest dies or is set in next does not tie it to insn; the link does. Without one the
    // scan goes on. Once a link is found, *place is set even if the search then returns null.
    for (rtx link = insn_dependence_links(next); link; link = xexp(link, 1))
      if (xexp(link, 0) == insn) {
        if (place)
          *place = next;
        return find_single_use_1(dest, &insn_pattern(next));
      }
  }
  return nullptr;
}
