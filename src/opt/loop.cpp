// Step "loop": requires unshared; leaves nothing (driver/passes.def).
// The loop optimiser's driver: its start-up, the loop tables, loop
// discovery and checking, and the facts gathered about one loop.

#include "internal-error.h"
#include "opt/loop.h"

#include <cstdlib>

#include "base/flags.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "target/recog.h"
#include "opt/loop-internal.h"
#include "rtl/alias.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "regalloc/regclass.h"
#include "tree/obstack.h"
#include "tree/storage.h"

int add_cost;
rtx regs_may_share;
int copy_cost;

namespace {
// Trial multiplications of strength reduction.
obstack temp_obstack;
} // namespace

void init_loop() {
  char *mark = oballoc(1);
  rtx reg = gen_rtx(REG, word_mode, 0);
  add_cost = rtx_cost(gen_rtx(PLUS, word_mode, reg, reg), SET);
  copy_cost = 4;
  obfree(mark);
  if (temp_obstack.chunk != nullptr)
    obstack_free(&temp_obstack, nullptr);
  obstack_begin(&temp_obstack, 0);
}

int loop_run::insn_luid(rtx insn) {
  int uid = insn_uid(insn);
  if (uid >= max_uid_for_loop)
    internal_error("insn_luid: unexpected uid >= max_uid_for_loop");
  return uid_luid[uid];
}

int loop_run::invariant_p(rtx x) {
  if (x == nullptr)
    return 1;
  rtx_code code = get_code(x);
  switch (code) {
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case CONST:
    return 1;
  case LABEL_REF:
    return flag_unroll_loops ? 0 : 1;
  case PC:
  case CC0:
  case UNSPEC_VOLATILE:
    return 0;
  case REG: {
    if (x == frame_pointer_rtx || x == hard_frame_pointer_rtx || x == arg_pointer_rtx)
      return 1;
    int regno = reg_number(x);
    if (loop_has_call && regno < hard_register_count && call_used_regs[regno])
      return 0;
    if (regno >= static_cast<int>(n_times_set.size()))
      return 0;
    if (n_times_set[regno] < 0)
      return 2;
    return n_times_set[regno] == 0 ? 1 : 0;
  }
  case MEM:
    if (mem_volatile(x))
      return 0;
    if (!mem_readonly(x)) {
      if (unknown_address_altered)
        return 0;
      for (int i = loop_store_mems_idx - 1; i >= 0; i--)
        if (true_dependence(loop_store_mems[i], x))
          return 0;
    }
    break;
  case ASM_OPERANDS:
    if (asm_volatile(x))
      return 0;
    break;
  default:
    break;
  }

  int conditional = 0;
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      int tem = invariant_p(xexp(x, i));
      if (tem == 0)
        return 0;
      if (tem == 2)
        conditional = 1;
    } else if (fmt[i] == 'E') {
      for (int j = 0; j < xveclen(x, i); j++) {
        int tem = invariant_p(xvecexp(x, i, j));
        if (tem == 0)
          return 0;
        if (tem == 2)
          conditional = 1;
      }
    }
  }
  return 1 + conditional;
}

// ---- The driver ---------------------------------------------------------------

// Does loop outer contain loop inner (or is it inner)?
bool loop_run::loop_contains(int outer, int inner) {
  for (int l = inner; l != -1; l = loop_outer_loop[l])
    if (l == outer)
      return true;
  return false;
}

int loop_run::loop_of(rtx insn) {
  int uid = insn_uid(insn);
  if (uid >= max_uid_for_loop)
    return -1;
  return uid_loop_num[uid];
}

void loop_run::invalidate_with_outer(int loop_num, const char *why) {
  for (int l = loop_num; l != -1; l = loop_outer_loop[l]) {
    if (why && loop_dump_stream)
      std::fprintf(loop_dump_stream, why, insn_uid(loop_number_loop_starts[l]));
    loop_invalid[l] = 1;
  }
}

void loop_run::mark_loop_jump(rtx x, int loop_num) {
  switch (get_code(x)) {
  case PC:
  case USE:
  case CLOBBER:
  case REG:
  case MEM:
  case CONST_INT:
  case CONST_DOUBLE:
  case RETURN:
    return;
  case CONST:
  case SIGN_EXTEND:
  case ZERO_EXTEND:
    mark_loop_jump(xexp(x, 0), loop_num);
    return;
  case PLUS:
  case MINUS:
  case MULT:
    mark_loop_jump(xexp(x, 0), loop_num);
    mark_loop_jump(xexp(x, 1), loop_num);
    return;
  case IF_THEN_ELSE:
    mark_loop_jump(xexp(x, 1), loop_num);
    mark_loop_jump(xexp(x, 2), loop_num);
    return;
  case SET:
    if (set_dest(x) == pc_rtx || get_code(set_dest(x)) == PC)
      mark_loop_jump(set_src(x), loop_num);
    return;
  case PARALLEL:
  case ADDR_VEC:
    for (int i = 0; i < xveclen(x, 0); i++)
      mark_loop_jump(xvecexp(x, 0, i), loop_num);
    return;
  case ADDR_DIFF_VEC:
    for (int i = 0; i < xveclen(x, 1); i++)
      mark_loop_jump(xvecexp(x, 1, i), loop_num);
    return;
  case LABEL_REF: {
    int dest_loop = loop_of(label_ref_label(x));
    if (loop_num != -1 && !loop_contains(loop_num, dest_loop)) {
      set_label_ref_outside_loop(x, true);
      xexp(x, 1) = loop_number_exit_labels[loop_num];
      loop_number_exit_labels[loop_num] = x;
      for (int l = loop_num; l != -1 && !loop_contains(l, dest_loop); l = loop_outer_loop[l])
        loop_number_exit_count[l]++;
    }
    if (dest_loop != -1) {
      for (int l = dest_loop; l != -1; l = loop_outer_loop[l]) {
        if (loop_num != -1 && loop_contains(l, loop_num))
          break;
        if (!loop_invalid[l]) {
          loop_invalid[l] = 1;
          if (loop_dump_stream)
            std::fprintf(loop_dump_stream, "\nLoop at %d ignored due to multiple entry points.\n",
                         insn_uid(loop_number_loop_starts[l]));
        }
      }
    }
    return;
  }
  default:
    if (loop_num != -1)
      for (int l = loop_num; l != -1; l = loop_outer_loop[l])
        loop_number_exit_count[l]++;
    return;
  }
}

namespace {

rtx jump_label_of(rtx insn) {
  if (get_code(insn) != JUMP_INSN)
    return nullptr;
  return insn_jump_target_label(insn);
}

} // namespace

// A block that ends in a jump out of the loop, jumped around by a
// conditional jump, goes after a barrier at the target's depth, so that the
// loop body becomes one straight stretch.
rtx loop_run::move_exit_block(rtx insn, int this_loop_num) {
  rtx our_next = next_real_insn(insn);
  rtx p = insn_previous(insn);
  while (p && get_code(p) != CODE_LABEL && get_code(p) != JUMP_INSN &&
         !(get_code(p) == NOTE && note_line_or_kind(p) == NOTE_INSN_LOOP_BEG))
    p = insn_previous(p);
  if (p == nullptr)
    return nullptr;

  rtx target = jump_label_of(insn);
  if (target) {
    int dest_loop = loop_of(target);
    if (dest_loop != -1 && loop_contains(this_loop_num, dest_loop))
      return nullptr;
  }
  if (get_code(p) == JUMP_INSN && jump_label_of(p) && loop_of(jump_label_of(p)) != this_loop_num)
    return nullptr;
  if (get_code(p) != JUMP_INSN)
    return nullptr;
  rtx plabel = jump_label_of(p);
  if (plabel == nullptr || insn_uid(plabel) == 0)
    return nullptr;
  if (!condjump_p(p) || simplejump_p(p) || next_real_insn(plabel) != our_next)
    return nullptr;

  rtx t = target ? target : get_last_insn();
  int target_loop_num = loop_of(t);
  rtx loc = nullptr;
  for (rtx q = t; q; q = insn_previous(q))
    if (get_code(q) == BARRIER && loop_of(q) == target_loop_num) {
      loc = q;
      break;
    }
  if (loc == nullptr)
    for (rtx q = t; q; q = insn_next(q))
      if (get_code(q) == BARRIER && loop_of(q) == target_loop_num) {
        loc = q;
        break;
      }
  if (loc == nullptr)
    return nullptr;

  rtx cond_label = plabel;
  code_label_use_count(cond_label)++;
  rtx new_label = get_label_after(p);
  if (insn_uid(new_label) < max_uid_for_loop)
    uid_loop_num[insn_uid(new_label)] = this_loop_num;
  if (invert_jump(p, new_label)) {
    rtx after_insn = insn_next(insn);
    rtx first = squeeze_notes(new_label, after_insn);
    reorder_insns(first, after_insn, loc);
    for (rtx q = first;; q = insn_next(q)) {
      if (insn_uid(q) < max_uid_for_loop)
        uid_loop_num[insn_uid(q)] = target_loop_num;
      if (q == after_insn)
        break;
    }
    if (target) {
      // The jump's own label_ref when it is on the chain, else the first
      // one naming the same label.
      rtx own = get_code(insn_pattern(insn)) == SET ? set_src(insn_pattern(insn)) : nullptr;
      rtx *link = &loop_number_exit_labels[this_loop_num];
      while (*link && *link != own)
        link = &xexp(*link, 1);
      if (*link == nullptr) {
        link = &loop_number_exit_labels[this_loop_num];
        while (*link && label_ref_label(*link) != target)
          link = &xexp(*link, 1);
      }
      if (*link == nullptr)
        internal_error("move_exit_block: *link is null");
      rtx ref = *link;
      *link = xexp(ref, 1);
      set_label_ref_outside_loop(ref, false);
      for (int l = this_loop_num; l != -1 && !loop_contains(l, target_loop_num);
           l = loop_outer_loop[l])
        loop_number_exit_count[l]--;
    }
    mark_loop_jump(insn_pattern(p), this_loop_num);
    // A jump that now goes where it would fall through goes, unless it is
    // the last use of a label the user named: such labels stay in the
    // chain for the debugging information.
    if (target && next_real_insn(target) == next_real_insn(insn) &&
        !(code_label_user_name(target) && code_label_use_count(target) <= 1))
      delete_insn(insn);
  }
  rtx resume = insn_next(cond_label);
  if (--code_label_use_count(cond_label) == 0 && code_label_user_name(cond_label) == nullptr)
    delete_insn(cond_label);
  return resume;
}

void loop_run::find_and_verify_loops(rtx f) {
  uid_loop_num[0] = -1;
  int current_loop = -1;
  int next_loop = -1;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    if (get_code(insn) == NOTE) {
      int kind = note_line_or_kind(insn);
      if (kind == NOTE_INSN_LOOP_BEG) {
        next_loop++;
        loop_number_loop_starts[next_loop] = insn;
        loop_number_loop_ends[next_loop] = nullptr;
        loop_outer_loop[next_loop] = current_loop;
        loop_invalid[next_loop] = 0;
        loop_number_exit_labels[next_loop] = nullptr;
        loop_number_exit_count[next_loop] = 0;
        current_loop = next_loop;
      } else if (kind == NOTE_INSN_SETJMP) {
        invalidate_with_outer(current_loop, "\nLoop at %d ignored due to setjmp.\n");
      } else if (kind == NOTE_INSN_LOOP_END) {
        if (current_loop == -1)
          internal_error("find_and_verify_loops: current_loop is -1");
        loop_number_loop_ends[current_loop] = insn;
        current_loop = loop_outer_loop[current_loop];
      }
    }
    uid_loop_num[insn_uid(insn)] = current_loop;
  }

  for (rtx label = forced_labels; label; label = xexp(label, 1))
    invalidate_with_outer(loop_of(xexp(label, 0)), nullptr);

  rtx next_insn_to_visit = nullptr;
  for (rtx insn = f; insn; insn = next_insn_to_visit) {
    next_insn_to_visit = insn_next(insn);
    rtx_code code = get_code(insn);
    if (code != INSN && code != JUMP_INSN && code != CALL_INSN)
      continue;
    int this_loop_num = loop_of(insn);
    if (code != JUMP_INSN) {
      rtx note = find_reg_note(insn, REG_LABEL, nullptr);
      if (note)
        invalidate_with_outer(loop_of(xexp(note, 0)), nullptr);
      continue;
    }
    mark_loop_jump(insn_pattern(insn), this_loop_num);
    if (this_loop_num == -1 || get_max_uid() >= max_uid_for_loop)
      continue;
    rtx target = jump_label_of(insn);
    bool is_return = get_code(insn_pattern(insn)) == RETURN;
    if (is_return || (simplejump_p(insn) && target && loop_of(target) != this_loop_num)) {
      // After a move the walk goes on after the label that the moved block
      // was jumped around to.
      rtx resume = move_exit_block(insn, this_loop_num);
      if (resume)
        next_insn_to_visit = resume;
    }
  }
}

void loop_run::note_addr_stored(rtx x, rtx) {
  if (x == nullptr || get_code(x) != MEM)
    return;
  num_mem_sets++;
  if (get_mode(x) == BLKmode)
    unknown_address_altered = 1;
  if (unknown_address_altered)
    return;
  for (int i = 0; i < loop_store_mems_idx; i++) {
    rtx m = loop_store_mems[i];
    if (rtx_equal_p(mem_address(m), mem_address(x)) && mem_in_aggregate(m) == mem_in_aggregate(x)) {
      if (get_mode_size(get_mode(x)) > get_mode_size(get_mode(m)))
        loop_store_mems[i] = x;
      return;
    }
  }
  if (loop_store_mems_idx == max_loop_store_mems) {
    unknown_address_altered = 1;
    return;
  }
  loop_store_mems[loop_store_mems_idx++] = x;
}

void loop_run::prescan_loop(rtx start, rtx end) {
  loop_has_call = 0;
  loop_has_volatile = 0;
  unknown_address_altered = 0;
  loop_store_mems_idx = 0;
  num_mem_sets = 0;
  loops_enclosed = 1;
  loop_continue = nullptr;
  int level = 1;
  for (rtx insn = insn_next(start); insn != nullptr; insn = insn_next(insn)) {
    rtx_code code = get_code(insn);
    if (code == NOTE) {
      int kind = note_line_or_kind(insn);
      if (kind == NOTE_INSN_LOOP_BEG) {
        level++;
        loops_enclosed++;
      } else if (kind == NOTE_INSN_LOOP_END) {
        if (--level == 0)
          break;
      } else if (kind == NOTE_INSN_LOOP_CONT && level == 1)
        loop_continue = insn;
    } else if (code == CALL_INSN) {
      unknown_address_altered = 1;
      loop_has_call = 1;
    } else if (code == INSN || code == JUMP_INSN) {
      if (volatile_refs_p(insn_pattern(insn)))
        loop_has_volatile = 1;
      note_stores(
          insn_pattern(insn),
          [](rtx x, rtx set, void *run) { static_cast<loop_run *>(run)->note_addr_stored(x, set); },
          this);
    }
    if (insn == end)
      break;
  }
}

bool loop_run::labels_in_range_p(rtx insn, int end) {
  for (; insn; insn = insn_next(insn)) {
    if (has_luid(insn) && insn_luid(insn) > end)
      return false;
    if (get_code(insn) == CODE_LABEL)
      return true;
  }
  return false;
}

void loop_optimize(rtx f, FILE *dumpfile) {
  loop_run run;
  run.run(f, dumpfile);
}

void loop_run::run(rtx f, FILE *dumpfile) {
  loop_dump_stream = dumpfile;
  init_recog_no_volatile();
  init_alias_analysis();
  max_reg_before_loop = max_reg_num();
  moved_once.assign(max_reg_before_loop, 0);
  regs_may_share = nullptr;

  max_loop_num = 0;
  for (rtx insn = f; insn; insn = insn_next(insn))
    if (get_code(insn) == NOTE && note_line_or_kind(insn) == NOTE_INSN_LOOP_BEG)
      max_loop_num++;
  if (max_loop_num == 0)
    return;

  max_uid_for_loop = get_max_uid() + 1 + 32 * max_loop_num;
  uid_luid.assign(max_uid_for_loop, 0);
  uid_loop_num.assign(max_uid_for_loop, 0);
  loop_number_loop_starts.assign(max_loop_num, nullptr);
  loop_number_loop_ends.assign(max_loop_num, nullptr);
  loop_outer_loop.assign(max_loop_num, -1);
  loop_invalid.assign(max_loop_num, 0);
  loop_number_exit_labels.assign(max_loop_num, nullptr);
  loop_number_exit_count.assign(max_loop_num, 0);

  find_and_verify_loops(f);
  reg_scan(f, max_reg_num(), 1);
  if (get_max_uid() > max_uid_for_loop)
    internal_error("loop_optimize: insn uid beyond the loop tables");

  int next_luid = 1;
  for (rtx insn = f; insn; insn = insn_next(insn)) {
    if (get_code(insn) == NOTE && note_line_or_kind(insn) > 0 && next_luid > 1)
      uid_luid[insn_uid(insn)] = next_luid - 1;
    else
      uid_luid[insn_uid(insn)] = next_luid++;
  }
  max_luid = next_luid;
  for (int u = 0; u < max_uid_for_loop; u++)
    if (uid_luid[u] != 0) {
      uid_luid[0] = uid_luid[u];
      break;
    }
  for (int u = 1; u < max_uid_for_loop; u++)
    if (uid_luid[u] == 0)
      uid_luid[u] = uid_luid[u - 1];

  if (flag_unroll_loops && write_symbols != 0)
    find_loop_tree_blocks();

  for (int l = max_loop_num - 1; l >= 0; l--)
    if (!loop_invalid[l] && loop_number_loop_ends[l])
      scan_loop(loop_number_loop_starts[l], loop_number_loop_ends[l], max_reg_num());

  if (flag_unroll_loops && write_symbols != 0)
    unroll_block_trees();
}
