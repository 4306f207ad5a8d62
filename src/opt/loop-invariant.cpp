// Scanning one loop for insns that set a register to a value that does not
// change while the loop runs (the movables), and the invariance tests.

#include <cstdlib>
#include <deque>

#include "base/flags.h"
#include "opt/loop-internal.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"

// Two lookups: register to the uid of its first mention, then uid to luid. Neither index is
// checked here, so the register and that uid must both have entries; scan_loop asks only after
// turning away registers from max_reg_before_loop up.
int loop_run::first_use_luid(int regno) {
  return uid_luid[regno_first_uid[regno]];
}

int loop_run::last_use_luid(int regno) {
  return uid_luid[regno_last_uid[regno]];
}

namespace {

// Notes, labels and barriers fail this test. Callers rely on it before they read insn_pattern.
bool real_insn_p(rtx x) {
  rtx_code c = get_code(x);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

// Records in usage which insn uses each register. An entry is null before a use is seen, holds the
// insn while a single insn uses the register, and becomes const0_rtx for good once a second insn
// does. Uses in insn A and then insn B give A, then const0_rtx; two uses inside A leave A.
void find_single_use_in_loop(rtx insn, rtx x, cleared_table<rtx> &usage) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  if (code == REG) {
    int regno = reg_number(x);
    if (regno < static_cast<int>(usage.size()))
      usage[regno] = (usage[regno] != nullptr && usage[regno] != insn) ? const0_rtx : insn;
    return;
  }
  // A plain register destination is a set, not a use. Any other destination is walked, because a
  // memory address or a partial store mentions registers that must still count as uses.
  if (code == SET) {
    if (get_code(set_dest(x)) != REG)
      find_single_use_in_loop(insn, set_dest(x), usage);
    find_single_use_in_loop(insn, set_src(x), usage);
    return;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      find_single_use_in_loop(insn, xexp(x, i), usage);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        find_single_use_in_loop(insn, xvecexp(x, i, j), usage);
  }
}

} // namespace

// One set or clobber of the pattern.
void loop_run::count_one_set(rtx insn, rtx x, std::vector<int> &set_in_block,
                             cleared_table<char> &may_not_move, int nregs) {
  // last_set holds the insn that last set each register in the current basic block, and null when
  // the block has not set it yet.
  cleared_table<rtx> &last_set = last_set_in_block;
  if (get_code(x) == CLOBBER && get_code(xexp(x, 0)) == REG) {
    int regno = reg_number(xexp(x, 0));
    if (regno < nregs)
      may_not_move[regno] = 1;
  }
  if (get_code(x) != SET && get_code(x) != CLOBBER)
    return;
  rtx dest = xexp(x, 0);
  // A store into part of a register counts as a set of the whole register, so the wrappers are
  // peeled off first.
  while (get_code(dest) == SUBREG || get_code(dest) == ZERO_EXTRACT ||
         get_code(dest) == SIGN_EXTRACT || get_code(dest) == STRICT_LOW_PART)
    dest = xexp(dest, 0);
  if (get_code(dest) != REG)
    return;
  int regno = reg_number(dest);
  if (regno >= nregs)
    return;
  // A count above zero with no set in this block means an earlier block set the register. Several
  // sets can be moved together only when they share a block and nothing reads the register between
  // them, so both this case and the next rule the register out.
  if (n_times_set[regno] > 0 && last_set[regno] == nullptr)
    may_not_move[regno] = 1;
  else if (last_set[regno] && reg_used_between_p(dest, last_set[regno], insn))
    may_not_move[regno] = 1;
  // The count stops at 127, which therefore means "127 or more"; consec_sets_invariant_p refuses
  // that value because the true number is lost.
  if (n_times_set[regno] < 127)
    n_times_set[regno]++;
  // Listed on its first set in the block only, so the list names exactly the registers whose
  // last_set entry must be cleared when the block ends.
  if (last_set[regno] == nullptr)
    set_in_block.push_back(regno);
  last_set[regno] = insn;
}

// Walks the insns from FROM up to but not including TO, counting the sets of each register below
// nregs and storing the number of real insns in *count_ptr. It adds to n_times_set, may_not_move
// and usage without clearing them, so the caller resets those first. A null usage skips the search
// for single uses.
void loop_run::count_loop_regs_set(rtx from, rtx to, cleared_table<char> &may_not_move,
                                   cleared_table<rtx> *usage, int *count_ptr, int nregs) {
  cleared_table<rtx> &last_set = last_set_in_block;
  last_set.reset(nregs);
  std::vector<int> set_in_block;
  int count = 0;
  for (rtx insn = from; insn != to && insn; insn = insn_next(insn)) {
    if (real_insn_p(insn)) {
      count++;
      if (usage) {
        // Mentions in the register notes count as uses too, so a register named in another insn's
        // note does not pass for one with a single use.
        find_single_use_in_loop(insn, insn_pattern(insn), *usage);
        if (insn_reg_note_list(insn))
          find_single_use_in_loop(insn, insn_reg_note_list(insn), *usage);
      }
      rtx pat = insn_pattern(insn);
      if (get_code(pat) == PARALLEL) {
        for (int i = 0; i < xveclen(pat, 0); i++)
          count_one_set(insn, xvecexp(pat, 0, i), set_in_block, may_not_move, nregs);
      } else
        count_one_set(insn, pat, set_in_block, may_not_move, nregs);
    }
    // A label or jump ends the basic block. Clearing just the listed registers keeps this cheap in
    // a loop of many small blocks.
    if (get_code(insn) == CODE_LABEL || get_code(insn) == JUMP_INSN) {
      for (int regno : set_in_block)
        last_set[regno] = nullptr;
      set_in_block.clear();
    }
  }
  *count_ptr = count;
}

namespace {

// Is the register a set's destination mentioned by an insn met before INSN on
// the walk from SCAN_START round the loop (from LOOP_END back to LOOP_START)?
bool loop_reg_used_before_p(rtx set, rtx insn, rtx loop_start, rtx scan_start, rtx loop_end) {
  rtx reg = set_dest(set);
  for (rtx p = scan_start; p != insn; p = insn_next(p)) {
    if (p == nullptr)
      return false;
    if (real_insn_p(p) && reg_overlap_mentioned_p(reg, insn_pattern(p)))
      return true;
    // The step of the for loop follows this assignment, so the walk resumes at the insn after
    // loop_start.
    if (p == loop_end)
      p = loop_start;
  }
  return false;
}

// Appends the number of each pseudo register mentioned in x, set or used. A register mentioned
// twice appears twice; pass copes by checking seen.
void collect_pseudos(rtx x, std::vector<int> &out) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  if (code == REG) {
    if (reg_number(x) > last_virtual_register)
      out.push_back(reg_number(x));
    return;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      collect_pseudos(xexp(x, i), out);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        collect_pseudos(xvecexp(x, i, j), out);
  }
}

} // namespace

void used_before_walk::reset(rtx start, rtx scan, rtx end, int nregs) {
  loop_start = start;
  scan_start = scan;
  loop_end = end;
  started = exhausted = false;
  seen.reset(nregs);
  // A new epoch makes every uid stamp of the previous walk stale at once, so passed_uid needs no
  // clearing.
  epoch++;
  cursor = scan_start;
}

// Stamps p as behind the cursor and marks its registers in seen. Notes and labels are stamped as
// well but have no pattern to collect from. refers_to_regno_p has the last word, since a register
// can appear in a pattern without counting as a mention.
void used_before_walk::pass(rtx p) {
  if (insn_uid(p) >= static_cast<int>(passed_uid.size()))
    passed_uid.resize(insn_uid(p) + 1, 0);
  passed_uid[insn_uid(p)] = epoch;
  if (!real_insn_p(p))
    return;
  rtx pat = insn_pattern(p);
  regs.clear();
  collect_pseudos(pat, regs);
  for (int r : regs)
    if (r < static_cast<int>(seen.size()) && !seen.get(r) &&
        refers_to_regno_p(r, r + 1, pat, nullptr))
      seen[r] = 1;
}

// INSN must not lie behind the cursor: the cursor only goes forward, so marks made by later insns
// would be taken for earlier ones. INSN itself is not passed before the answer, so its own mention
// of the register does not count.
bool used_before_walk::used_before(rtx set, rtx insn) {
  int regno = reg_number(set_dest(set));
  // collect_pseudos leaves out hard and virtual registers, and seen has no entry beyond its size,
  // so these registers take the full walk.
  if (regno <= last_virtual_register || regno >= static_cast<int>(seen.size()))
    return loop_reg_used_before_p(set, insn, loop_start, scan_start, loop_end);
  started = true;
  while (!exhausted && cursor != insn) {
    if (cursor == nullptr) {
      exhausted = true;
      break;
    }
    pass(cursor);
    if (cursor == loop_end)
      cursor = loop_start;
    cursor = insn_next(cursor);
  }
  if (exhausted)
    return false;
  return seen.get(regno);
}

// An insn still ahead of the cursor needs nothing, as pass will read its new pattern. For one
// already passed, the marks may be out of date and cannot be undone singly, so the walk starts
// afresh.
void used_before_walk::changed(rtx insn) {
  if (started && insn_uid(insn) < static_cast<int>(passed_uid.size()) &&
      passed_uid[insn_uid(insn)] == epoch)
    reset(loop_start, scan_start, loop_end, static_cast<int>(seen.size()));
}

namespace {

// True when INSN is the first mention of the register and the last mention is reached before any
// label or barrier. A jump may hold that last mention, but the search stops there. With the first
// mention in insn 10 and the last in insn 12, a label between them gives false.
bool reg_in_basic_block_p(rtx insn, rtx reg) {
  int regno = reg_number(reg);
  if (regno_first_uid[regno] != insn_uid(insn))
    return false;
  for (rtx p = insn; p; p = insn_next(p)) {
    switch (get_code(p)) {
    case NOTE:
      break;
    case INSN:
    case CALL_INSN:
      if (regno_last_uid[regno] == insn_uid(p))
        return true;
      break;
    case JUMP_INSN:
      return regno_last_uid[regno] == insn_uid(p);
    case CODE_LABEL:
    case BARRIER:
      return false;
    default:
      break;
    }
  }
  return false;
}

// Prepends to *output each pseudo register of x that not_in does not mention. Duplicates are kept,
// which does no harm to a list that is tested as a whole for invariance.
void record_excess_regs(rtx x, rtx not_in, rtx *output) {
  rtx_code code = get_code(x);
  switch (code) {
  case PC:
  case CC0:
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case SYMBOL_REF:
  case LABEL_REF:
    return;
  case REG:
    if (reg_number(x) >= first_pseudo_register && !reg_mentioned_p(x, not_in))
      *output = gen_rtx(EXPR_LIST, VOIDmode, x, *output);
    return;
  default:
    break;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i))
      record_excess_regs(xexp(x, i), not_in, output);
    else if (fmt[i] == 'E')
      for (int j = 0; j < xveclen(x, i); j++)
        record_excess_regs(xvecexp(x, i, j), not_in, output);
  }
}

// INSN must carry a REG_RETVAL note, which leads back to the first insn of the library-call block.
// The result lists the registers the block mentions that EQUIV does not, or is null if there are
// none; INSN's own pattern is left out.
rtx libcall_other_reg(rtx insn, rtx equiv) {
  rtx note = find_reg_note(insn, REG_RETVAL, nullptr);
  rtx p = xexp(note, 0);
  rtx output = nullptr;
  while (p != insn) {
    if (real_insn_p(p))
      record_excess_regs(insn_pattern(p), equiv, &output);
    p = insn_next(p);
  }
  return output;
}

// Steps forward over COUNT insns, passing over notes. A library-call block counts as one, because
// its REG_LIBCALL note leads straight to its last insn.
rtx skip_consec_insns(rtx insn, int count) {
  for (; count > 0; count--) {
    if (get_code(insn) != NOTE) {
      rtx temp = find_reg_note(insn, REG_LIBCALL, nullptr);
      if (temp)
        insn = xexp(temp, 0);
    }
    do
      insn = insn_next(insn);
    while (insn && get_code(insn) == NOTE);
  }
  return insn;
}

} // namespace

// LAST must carry a REG_RETVAL note. A call counts 10 and an ordinary insn 1, while USE, CLOBBER
// and LAST itself count nothing: two argument loads and a call give 12.
int libcall_benefit(rtx last) {
  int benefit = 0;
  for (rtx insn = xexp(find_reg_note(last, REG_RETVAL, nullptr), 0); insn != last;
       insn = insn_next(insn)) {
    if (get_code(insn) == CALL_INSN)
      benefit += 10;
    else if (get_code(insn) == INSN && get_code(insn_pattern(insn)) != USE &&
             get_code(insn_pattern(insn)) != CLOBBER)
      benefit++;
  }
  return benefit;
}

// Checks that the n_sets - 1 sets after INSN follow it directly, with only notes between, and are
// invariant too. With n_sets of 3, two more sets must follow. The answer is 0 for no, 2 when
// invariant_p gave a conditional answer for one of them, and otherwise 1.
int loop_run::consec_sets_invariant_p(rtx reg, int n_sets, rtx insn) {
  int regno = reg_number(reg);
  if (n_sets == 127)
    return 0;
  short old = n_times_set[regno];
  // The register's count is zero while invariant_p judges the later sources, which may read the
  // register itself. Each return below has to put the old count back.
  n_times_set[regno] = 0;
  int count = n_sets - 1;
  int value = 0;
  rtx p = insn;
  while (count > 0) {
    p = insn_next(p);
    if (p == nullptr) {
      n_times_set[regno] = old;
      return 0;
    }
    rtx_code code = get_code(p);
    if (code == INSN) {
      rtx temp = find_reg_note(p, REG_LIBCALL, nullptr);
      // A library-call block is judged by its last insn, where the result is set.
      if (temp)
        p = xexp(temp, 0);
    }
    int this_ok = 0;
    rtx set;
    if (code == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG &&
        reg_number(set_dest(set)) == regno) {
      this_ok = invariant_p(set_src(set));
      if (this_ok != 0)
        value |= this_ok;
      else {
        // A varying source is still accepted if a REG_EQUAL note gives the value as a constant, or
        // as an invariant result of a library call.
        rtx note = find_reg_note(p, REG_EQUAL, nullptr);
        if (note && (constant_p(xexp(note, 0)) ||
                     (find_reg_note(p, REG_RETVAL, nullptr) && invariant_p(xexp(note, 0)))))
          this_ok = 1;
      }
    }
    if (this_ok != 0)
      count--;
    else if (code != NOTE) {
      n_times_set[regno] = old;
      return 0;
    }
  }
  n_times_set[regno] = old;
  return (value & 2) ? 2 : 1;
}

void loop_run::scan_loop(rtx loop_start, rtx end, int nregs) {
  n_times_set.reset(nregs);
  n_times_used.reset(nregs);
  may_not_optimize.reset(nregs);
  movable_store.clear();

  rtx p = insn_next(loop_start);
  while (p != end && get_code(p) != CODE_LABEL && !real_insn_p(p) &&
         !(get_code(p) == NOTE && (note_line_or_kind(p) == NOTE_INSN_LOOP_BEG ||
                                   note_line_or_kind(p) == NOTE_INSN_LOOP_END)))
    p = insn_next(p);
  rtx scan_start = p;

  prescan_loop(loop_start, end);
  // With 20 non-fixed registers the threshold is 42, or 21 when the loop contains a call.
  // prescan_loop has to run first, since loop_has_call is tested here.
  int threshold = (loop_has_call ? 1 : 2) * (1 + n_non_fixed_regs);

  // A loop entered by a jump to a label inside it is scanned in the order it runs: from that label
  // to the end, then from loop_top, the label after the jump, back round to the start. loop_top
  // stays null for a loop entered at its top.
  rtx loop_top = nullptr;
  if (get_code(scan_start) == JUMP_INSN && simplejump_p(scan_start) &&
      insn_jump_target_label(scan_start) != nullptr) {
    rtx label = insn_jump_target_label(scan_start);
    // The uid test comes first because insn_luid may not be asked about an insn without a luid.
    if (insn_uid(label) < max_uid_for_loop && insn_luid(label) >= insn_luid(loop_start) &&
        insn_luid(label) < insn_luid(end)) {
      loop_top = next_label(scan_start);
      scan_start = label;
    }
  }

  if (insn_uid(scan_start) >= max_uid_for_loop || get_code(scan_start) != CODE_LABEL) {
    if (loop_dump_stream)
      std::fprintf(loop_dump_stream, "\nLoop from %d to %d is phony.\n\n", insn_uid(loop_start),
                   insn_uid(end));
    return;
  }

  // single_usage is reset for loops with calls only, so loop_has_call must be tested before the
  // table is read.
  if (loop_has_call)
    single_usage.reset(nregs);
  int insn_count = 0;
  count_loop_regs_set(loop_top ? loop_top : loop_start, end, may_not_optimize,
                      loop_has_call ? &single_usage : nullptr, &insn_count, nregs);
  // Hard registers are barred from becoming movables, whatever the counting found.
  for (int i = 0; i < hard_register_count && i < nregs; i++) {
    may_not_optimize[i] = 1;
    n_times_set[i] = 1;
  }
  // Keeps the set counts as they were before the scan, which overwrites n_times_set with negative
  // marks. The marks are replaced from this copy after the movables have been moved.
  n_times_used.assign_from(n_times_set);

  if (loop_dump_stream) {
    std::fprintf(loop_dump_stream, "\nLoop from %d to %d: %d real insns.\n", insn_uid(loop_start),
                 insn_uid(end), insn_count);
    if (loop_continue)
      std::fprintf(loop_dump_stream, "Continue at insn %d.\n", insn_uid(loop_continue));
  }

  movable *movables = nullptr;
  movable **last_movable = &movables;
  // Appends to the list in scan order. Growing a deque at its end does not move its elements, so
  // the links between movables stay valid.
  auto new_movable = [&]() {
    movable_store.emplace_back();
    movable *m = &movable_store.back();
    *last_movable = m;
    last_movable = &m->next;
    return m;
  };

  used_before.reset(loop_start, scan_start, end, nregs);
  // maybe_never says that the insns from here on may be skipped in an iteration; call_passed says
  // that a call outside a library-call block has been met.
  bool maybe_never = false;
  bool call_passed = false;
  bool in_libcall = false;
  int loop_depth = 0;
  for (p = insn_next(scan_start); p != scan_start; p = insn_next(p)) {
    if (p == nullptr)
      break;
    if (p == end) {
      if (loop_top == nullptr)
        break;
      p = loop_top;
      if (p == scan_start)
        break;
    }
    rtx_code code = get_code(p);
    if (real_insn_p(p)) {
      if (find_reg_note(p, REG_LIBCALL, nullptr))
        in_libcall = true;
      else if (find_reg_note(p, REG_RETVAL, nullptr))
        in_libcall = false;
    }
    rtx set;
    if (code == INSN && (set = single_set(p)) && get_code(set_dest(set)) == REG &&
        reg_number(set_dest(set)) < nregs && !may_not_optimize[reg_number(set_dest(set))]) {
      rtx dest = set_dest(set);
      int regno = reg_number(dest);
      rtx src = set_src(set);
      bool move_insn = false;
      rtx dependencies = nullptr;
      rtx temp = find_reg_note(p, REG_EQUIV, nullptr);
      if (temp) {
        // From here src is the value named by the note, not the insn's own source, and move_insn
        // records that.
        src = xexp(temp, 0);
        move_insn = true;
      } else {
        temp = find_reg_note(p, REG_EQUAL, nullptr);
        if (temp && constant_p(xexp(temp, 0))) {
          src = xexp(temp, 0);
          move_insn = true;
        }
        if (temp && find_reg_note(p, REG_RETVAL, nullptr)) {
          src = xexp(temp, 0);
          // The note's value stands for the whole block, so other registers the block reads must
          // be invariant as well before it can move.
          dependencies = libcall_other_reg(p, src);
        }
      }

      if (regno >= max_reg_before_loop)
        goto next_insn;
      // One of three conditions is enough: the insn is sure to run and nothing mentions the
      // register earlier in the iteration; the register is neither a user variable nor part of the
      // exit test; or all its mentions lie in one basic block starting here. Otherwise, setting it
      // early could expose a wrong value.
      if (!((!maybe_never && !used_before.used_before(set, p)) ||
            (!reg_user_variable(dest) && !reg_loop_exit_test(dest)) ||
            reg_in_basic_block_p(p, dest)))
        goto next_insn;

      {
        // Each of these is 0 for varying, 1 for invariant and 2 for conditionally invariant. A
        // source that may trap is refused once a jump, label or call has been passed, because
        // moving it could cause a trap that the loop would not have reached.
        int tem = 0, tem1 = 0, tem2 = 0;
        bool candidate = (tem = invariant_p(src)) != 0 &&
                         (dependencies == nullptr || (tem2 = invariant_p(dependencies)) != 0) &&
                         (n_times_set[regno] == 1 ||
                          (tem1 = consec_sets_invariant_p(dest, n_times_set[regno], p)) != 0) &&
                         !((maybe_never || call_passed) && may_trap_p(src));
        if (candidate) {
          // A register set once and used once, in a loop with calls, is
          // put straight into its use.
          if (loop_has_call && single_usage[regno] != nullptr &&
              single_usage[regno] != const0_rtx && regno_first_uid[regno] == insn_uid(p) &&
              regno_last_uid[regno] == insn_uid(single_usage[regno]) && n_times_set[regno] == 1 &&
              !side_effects_p(set_src(set)) && !find_reg_note(p, REG_RETVAL, nullptr) &&
              !modified_between_p(set_src(set), p, single_usage[regno]) &&
              no_labels_between_p(p, single_usage[regno]) &&
              validate_replace_rtx(dest, set_src(set), single_usage[regno])) {
            // The use already holds the source at this point: validate_replace_rtx changes the
            // insn when it succeeds, so it has to stay the last test of the condition.
            rtx use = single_usage[regno];
            used_before.changed(use);
            if (insn_reg_note_list(use))
              insn_reg_note_list(use) =
                  replace_rtx(insn_reg_note_list(use), dest, copy_rtx(set_src(set)));
            // The insn becomes a deleted note in place, so the scan can still step on from p.
            put_code(p, NOTE);
            note_line_or_kind(p) = NOTE_INSN_DELETED;
            note_source_file(p) = nullptr;
            // Zero, unlike the negative marks, survives the restoring step at the end: the loop no
            // longer sets this register.
            n_times_set[regno] = 0;
            goto next_insn;
          }

          movable *m = new_movable();
          m->insn = p;
          m->source = src;
          m->dest = dest;
          m->libcall_regs = dependencies;
          // A register set three times has a consec of 2, the sets that follow this one, and a
          // savings of 3 before any library-call benefit.
          m->consec = n_times_set[regno] - 1;
          m->regno = regno;
          m->lifetime = last_use_luid(regno) - first_use_luid(regno);
          m->savings = n_times_used[regno];
          if (find_reg_note(p, REG_RETVAL, nullptr))
            m->savings += libcall_benefit(p);
          m->cond = tem == 2 || tem1 == 2 || tem2 == 2;
          m->global = first_use_luid(regno) < insn_luid(loop_start) ||
                      last_use_luid(regno) > insn_luid(end);
          m->move_insn = move_insn;
          m->equiv_note = find_reg_note(p, REG_EQUIV, nullptr) != nullptr;
          m->keep_mode = VOIDmode;
          n_times_set[regno] = move_insn ? -2 : -1;

          // Moves p to the last set of the group, so that the scan resumes after it. With consec
          // 2, p goes to the second set, skips two insns to the one after the third set, and steps
          // back to the third. The notes are read there because that insn leaves the final value.
          if (m->consec > 0) {
            p = next_nonnote_insn(p);
            p = skip_consec_insns(p, m->consec);
            p = prev_nonnote_insn(p);
            temp = find_reg_note(p, REG_EQUIV, nullptr);
            if (temp) {
              m->source = xexp(temp, 0);
              m->move_insn = true;
            } else {
              temp = find_reg_note(p, REG_EQUAL, nullptr);
              if (temp && constant_p(xexp(temp, 0))) {
                m->source = xexp(temp, 0);
                m->move_insn = true;
              } else
                m->move_insn = false;
            }
            m->equiv_note = find_reg_note(p, REG_EQUIV, nullptr) != nullptr;
          }
        } else {
          // The zero-extension idiom: a clear of the register, then a store
          // into its low part.
          rtx next = insn_next(p);
          rtx set1;
          // The count of 2 ensures that the clear and the low-part store are the only sets. Only
          // the clear becomes a movable, with no source recorded.
          if (set_src(set) == const0_rtx && next && get_code(next) == INSN &&
              (set1 = single_set(next)) && get_code(set_dest(set1)) == STRICT_LOW_PART &&
              get_code(xexp(set_dest(set1), 0)) == SUBREG &&
              subreg_reg(xexp(set_dest(set1), 0)) == dest &&
              !reg_mentioned_p(dest, set_src(set1)) && n_times_set[regno] == 2) {
            movable *m = new_movable();
            m->insn = p;
            m->dest = dest;
            m->clears_high_part = true;
            m->consec = 0;
            m->savings = 1;
            m->regno = regno;
            m->lifetime = last_use_luid(regno) - first_use_luid(regno);
            // The uid test guards the insn_luid call on p further along. A mention before the
            // clear, or a label that labels_in_range_p finds, makes the register global here too.
            m->global = insn_uid(p) >= max_uid_for_loop || last_use_luid(regno) > insn_luid(end) ||
                        first_use_luid(regno) < insn_luid(p) ||
                        labels_in_range_p(p, first_use_luid(regno));
            m->keep_mode = (maybe_never && m->global) ? get_mode(set_src(set1)) : VOIDmode;
            n_times_set[regno] = -1;
          }
        }
      }
    } else if (code == CALL_INSN) {
      // Calls inside a library-call block do not count, so they do not stop later trapping sources
      // from moving.
      if (!in_libcall)
        call_passed = true;
    } else if (code == CODE_LABEL || code == JUMP_INSN) {
      // The closing jump back to loop_top is exempt: it is unconditional and goes where the scan
      // itself goes next, so it skips nothing.
      if (!(code == JUMP_INSN && loop_top && insn_jump_target_label(p) == loop_top &&
            simplejump_p(p) && insn_next(p) && insn_next(insn_next(p)) == end))
        maybe_never = true;
    } else if (code == NOTE) {
      int kind = note_line_or_kind(p);
      // Depth 0 limits this to the loop's own note; the same note in an inner loop says nothing
      // about the insns that follow in this one.
      if (kind == NOTE_INSN_LOOP_VTOP && loop_depth == 0)
        maybe_never = call_passed = false;
      else if (kind == NOTE_INSN_LOOP_BEG)
        loop_depth++;
      else if (kind == NOTE_INSN_LOOP_END)
        loop_depth--;
    }
  next_insn:;
  }

  ignore_some_movables(movables);
  force_movables(movables);
  combine_movables(movables, nregs);
  move_movables(movables, threshold, insn_count, loop_start, end, nregs);

  // An entry below zero was written by this loop's scan.
  for (size_t i : n_times_set.written())
    if (n_times_set.get(i) < 0)
      n_times_set[i] = n_times_used.get(i);

  // Strength reduction comes last, so it sees the loop after the moves and the set counts without
  // the scan's marks.
  if (flag_strength_reduce)
    strength_reduce(scan_start, end, loop_top, insn_count, loop_start, end);
}
