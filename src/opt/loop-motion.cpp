// Choosing, merging and moving the movables of one loop: the insns that
// are worth taking out of the loop go to just before its begin note, and
// registers found to hold the same value are merged.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "expr/expr.h"
#include "expr/optabs.h"
#include "internal-error.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"

// Decides which movables of one loop go in front of it, and moves them. The marking functions
// leave their verdicts in the movables themselves: done drops one from further work, match points
// to the movable it was merged into, and forces names one that must go first. move_movables reads
// these marks, so the marking has to come before it. It copies or rebuilds the chosen insns before
// loop_start, deletes the old ones, and finally renames merged registers through reg_map.
int loop_run::luid_of_uid(int uid) {
  return uid_luid[uid];
}

namespace {

bool real_insn_p(rtx x) {
  rtx_code c = get_code(x);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

// Two registers match when the first movable found for each shows the same merge: both merged into
// one third movable, or one merged into the other. A register without a movable matches nothing
// here, and two movables with a null match are not taken as equal.
bool regs_match_p(rtx x, rtx y, movable *movables) {
  int xn = reg_number(x), yn = reg_number(y);
  movable *mx = nullptr, *my = nullptr;
  for (movable *m = movables; m; m = m->next) {
    if (mx == nullptr && m->regno == xn)
      mx = m;
    if (my == nullptr && m->regno == yn)
      my = m;
  }
  return mx && my &&
         ((mx->match == my->match && mx->match != nullptr) || mx->match == my || mx == my->match);
}

} // namespace

namespace {

// What the walk of rtx_equal_for_loop_p compares its operands with.
struct loop_equal_data {
  loop_run *run;
  movable *movables;
};

int loop_equal_step(rtx x, rtx y, void *data) {
  auto *d = static_cast<loop_equal_data *>(data);
  return d->run->rtx_equal_for_loop_p(x, y, d->movables);
}

} // namespace

bool loop_run::rtx_equal_for_loop_p(rtx x, rtx y, movable *movables) {
  if (x == y)
    return true;
  if (x == nullptr || y == nullptr)
    return false;
  rtx_code code = get_code(x);

  // A register loaded by a move-insn movable and the constant it loads.
  for (int pass = 0; pass < 2; pass++) {
    rtx r = pass == 0 ? x : y;
    rtx c = pass == 0 ? y : x;
    if (get_code(r) == REG && reg_number(r) < static_cast<int>(n_times_set.size()) &&
        n_times_set[reg_number(r)] == -2 && constant_p(c)) {
      for (movable *m = movables; m; m = m->next)
        if (m->move_insn && m->regno == reg_number(r) && rtx_equal_p(m->source, c))
          return true;
    }
  }

  if (code != get_code(y) || get_mode(x) != get_mode(y))
    return false;
  if (code == REG)
    return reg_number(x) == reg_number(y) || regs_match_p(x, y, movables);
  if (code == LABEL_REF)
    return label_ref_label(x) == label_ref_label(y);
  if (code == SYMBOL_REF)
    return symbol_ref_name(x) == symbol_ref_name(y);

  // The remaining codes are compared operand by operand. loop_equal_step leads back here with the
  // same movables, so a matched register deep inside an expression counts as equal too.
  loop_equal_data data{this, movables};
  const rtx_equal_policy policy = {loop_equal_step, &data, false, false, false, false};
  return rtx_equal_walk(x, y, policy);
}

namespace {

// Gives the insns of a new chain a REG_LABEL note for each local label of x that they mention. The
// rebuilt insns come without such notes. A label that leads to a jump table is passed over.
void add_label_notes(rtx x, rtx insns) {
  if (x == nullptr)
    return;
  rtx_code code = get_code(x);
  if (code == LABEL_REF && !label_ref_nonlocal(x)) {
    rtx label = label_ref_label(x);
    rtx next = next_real_insn(label);
    if (next && get_code(next) == JUMP_INSN &&
        (get_code(insn_pattern(next)) == ADDR_VEC || get_code(insn_pattern(next)) == ADDR_DIFF_VEC))
      return;
    for (rtx insn = insns; insn; insn = insn_next(insn))
      if (reg_mentioned_p(label, insn_pattern(insn))) {
        rtx note = gen_rtx(EXPR_LIST, VOIDmode, label, insn_reg_note_list(insn));
        put_reg_note_kind(note, REG_LABEL);
        insn_reg_note_list(insn) = note;
      }
    return;
  }
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e')
      add_label_notes(xexp(x, i), insns);
    else if (fmt[i] == 'E')
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        add_label_notes(xvecexp(x, i, j), insns);
  }
}

// The insn after a deleted or skipped one, notes passed.
rtx next_nonnote(rtx p) {
  do
    p = insn_next(p);
  while (p && get_code(p) == NOTE);
  return p;
}

// The usage list of a call insn being copied out of the loop. A call that
// passes nothing in registers (a const function without arguments) has none.
rtx copy_usage_list(rtx call) {
  rtx usage = insn_call_usage_list(call);
  return usage ? copy_rtx(usage) : nullptr;
}

} // namespace

// A REG_RETVAL note points from the last insn of a library call block to its first. Movables
// earlier on the list that lie inside the block are marked done, because the block goes as a whole
// with m; moving a member by itself would tear it apart.
void ignore_some_movables(movable *movables) {
  for (movable *m = movables; m; m = m->next) {
    rtx note = find_reg_note(m->insn, REG_RETVAL, nullptr);
    if (note == nullptr)
      continue;
    rtx first = xexp(note, 0);
    for (movable *m1 = movables; m1 != m; m1 = m1->next) {
      for (rtx p = first; p && p != m->insn; p = insn_next(p))
        if (p == m1->insn) {
          m1->done = true;
          break;
        }
    }
  }
}

// Ties a later movable m to m1 when m holds the last use of m1's register. Moving both ends that
// register's life inside the loop, so m1 takes on m's lifetime and doubles its savings: lifetimes
// 3 and 5 with savings of 2 give m1 a lifetime of 8 and savings of 4.
void force_movables(movable *movables) {
  for (movable *m1 = movables; m1; m1 = m1->next) {
    if (m1->clears_high_part || m1->done)
      continue;
    movable *m = m1->next;
    for (; m; m = m->next)
      if (!m->done && insn_uid(m->insn) == regno_last_uid[m1->regno])
        break;
    if (m == nullptr)
      continue;
    if (m->source == m1->dest && m->consec == 0)
      continue;
    m->forces = m1;
    m1->lifetime += m->lifetime;
    m1->savings *= 2;
  }
}

void loop_run::combine_movables(movable *movables, int nregs) {
  for (movable *m = movables; m; m = m->next) {
    if (m->match != nullptr || n_times_used[m->regno] != 1 || m->clears_high_part)
      continue;
    matched_regs.reset(nregs);
    matched_regs[m->regno] = 1;
    // The scan starts at the head of the list, so a leader also picks up equal movables that stand
    // before it. matched_regs grows on the way, so a copy of a register merged a moment ago is
    // recognised as the same value.
    for (movable *m1 = movables; m1; m1 = m1->next) {
      if (m1 == m || m1->match != nullptr || n_times_used[m1->regno] != 1 || m1->global ||
          m1->clears_high_part)
        continue;
      machine_mode mm = get_mode(m->dest), m1m = get_mode(m1->dest);
      // The leader's register must be able to stand in for the other one: a 32-bit leader can
      // serve an 8-bit register through its low part, but not the other way round.
      bool modes_ok =
          mm == m1m || (get_mode_class(mm) == int_class && get_mode_class(m1m) == int_class &&
                        get_mode_bitsize(mm) >= get_mode_bitsize(m1m));
      bool value_ok =
          matched_regs.get(m1->regno) ||
          (modes_ok && ((get_code(m1->source) == REG && reg_number(m1->source) < nregs &&
                         matched_regs.get(reg_number(m1->source))) ||
                        rtx_equal_for_loop_p(m->source, m1->source, movables)));
      if (!value_ok)
        continue;
      if (!(m->libcall_regs == m1->libcall_regs || rtx_equal_p(m->libcall_regs, m1->libcall_regs)))
        continue;
      m->lifetime += m1->lifetime;
      m->savings += m1->savings;
      m1->done = true;
      m1->match = m;
      matched_regs[m1->regno] = 1;
    }
  }

  // Zero-extension registers whose lives do not overlap share one.
  for (machine_mode mode = class_narrowest_mode[int_class]; mode != VOIDmode;
       mode = get_mode_wider_mode(mode)) {
    movable *m0 = nullptr;
    std::vector<movable *> group;
    for (movable *m = movables; m; m = m->next) {
      if (!m->clears_high_part || m->global || m->done)
        continue;
      rtx low = single_set(insn_next(m->insn));
      if (low == nullptr || get_mode(set_src(low)) != mode)
        continue;
      if (m0 == nullptr) {
        m0 = m;
        group.assign(1, m);
        continue;
      }
      if (get_mode(m->dest) != get_mode(m0->dest))
        continue;
      int first = luid_of_uid(regno_first_uid[m->regno]);
      int last = luid_of_uid(regno_last_uid[m->regno]);
      bool overlap = false;
      // The newcomer is checked against the whole group, not just its leader, because two members
      // whose lives meet could not share a register. Touching ends count as overlap: luids 10 to
      // 20 and 20 to 30 collide, 10 to 20 and 21 to 30 do not.
      for (movable *g : group) {
        int gf = luid_of_uid(regno_first_uid[g->regno]);
        int gl = luid_of_uid(regno_last_uid[g->regno]);
        if (!(first > gl || gf > last))
          overlap = true;
      }
      if (overlap)
        continue;
      m0->lifetime += m->lifetime;
      m0->savings += m->savings;
      m->done = true;
      m->match = m0;
      group.push_back(m);
    }
  }
}

void loop_run::move_movables(movable *movables, int threshold, int insn_count, rtx loop_start,
                             rtx end, int nregs) {
  cleared_table<rtx> &reg_map = movable_reg_map;
  reg_map.reset(nregs);
  already_moved.reset(nregs);
  num_movables = 0;
  rtx new_start = nullptr;

  for (movable *m = movables; m; m = m->next) {
    FILE *dump = loop_dump_stream;
    if (dump) {
      std::fprintf(dump, "Insn %d: regno %d (life %d), ", insn_uid(m->insn), m->regno, m->lifetime);
      if (m->consec > 0)
        std::fprintf(dump, "consec %d, ", m->consec);
      if (m->cond)
        std::fprintf(dump, "cond ");
      if (m->force)
        std::fprintf(dump, "force ");
      if (m->global)
        std::fprintf(dump, "global ");
      if (m->done)
        std::fprintf(dump, "done ");
      if (m->move_insn)
        std::fprintf(dump, "move-insn ");
      if (m->match)
        std::fprintf(dump, "matches %d ", insn_uid(m->match->insn));
      if (m->forces)
        std::fprintf(dump, "forces %d ", insn_uid(m->forces->insn));
    }
    num_movables++;

    // A conditional movable needs a plain answer of 1 for its source, its libcall_regs and its run
    // of consecutive sets. A movable with forces waits for the forced one, which force_movables
    // took from earlier in the list, so that one has already been decided at this point.
    bool safe =
        !m->done &&
        (!m->cond ||
         (invariant_p(m->source) == 1 &&
          (m->libcall_regs == nullptr || invariant_p(m->libcall_regs) == 1) &&
          (m->consec == 0 || consec_sets_invariant_p(m->dest, m->consec + 1, m->insn) == 1))) &&
        (m->forces == nullptr || m->forces->done);
    if (!safe) {
      if (dump && m->match == nullptr)
        std::fprintf(dump, "not safe");
      if (dump)
        std::fprintf(dump, "\n");
      continue;
    }

    int regno = m->regno;
    if (dump)
      std::fprintf(dump, "savings %d ", m->savings);
    if (regno < static_cast<int>(moved_once.size()) && moved_once[regno]) {
      // Doubled for each register moved before; past any product of the
      // test below it can stop growing.
      insn_count = insn_count > (INT32_MAX >> 1) ? INT32_MAX : insn_count * 2;
      if (dump)
        std::fprintf(dump, "halved since already moved ");
    }

    // The product is formed in 64 bits because three ints could overflow. With threshold 20,
    // savings 2 and lifetime 5 it is 200, so an insn_count of 180 lets the movable go; after that
    // move threshold is 17 and the same figures yield 170, too little.
    bool desirable = already_moved[regno] ||
                     static_cast<int64_t>(threshold) * m->savings * m->lifetime >= insn_count ||
                     (m->forces && m->forces->done && n_times_used[m->forces->regno] == 1);
    if (!desirable) {
      if (dump)
        std::fprintf(dump, "not desirable\n");
      continue;
    }

    if (m->clears_high_part && m->match) {
      movable *m1 = m->match;
      while (m1->match)
        m1 = m1->match;
      rtx newpat = gen_move_insn(m->dest, m1->dest);
      rtx i1 = emit_insn_before(newpat, loop_start);
      insn_reg_note_list(i1) = insn_reg_note_list(m->insn);
      regs_may_share = gen_rtx(EXPR_LIST, VOIDmode, m->dest,
                               gen_rtx(EXPR_LIST, VOIDmode, m1->dest, regs_may_share));
      delete_insn(m->insn);
      if (new_start == nullptr)
        new_start = i1;
      if (dump)
        std::fprintf(dump, " moved to %d", insn_uid(i1));
    } else if (m->move_insn) {
      threshold -= 3;
      rtx p = m->insn;
      // The movable covers consec + 1 steps. When p opens a library call block, its REG_LIBCALL
      // note leads to the last insn, and the REG_RETVAL note there leads back to the first, so the
      // whole block is deleted before p itself.
      for (int count = m->consec; count >= 0; count--) {
        rtx temp = find_reg_note(p, REG_LIBCALL, nullptr);
        if (temp)
          p = xexp(temp, 0);
        temp = find_reg_note(p, REG_RETVAL, nullptr);
        if (temp) {
          for (rtx q = xexp(temp, 0); q && q != p; q = insn_next(q))
            if (get_code(q) != NOTE)
              delete_insn(q);
        }
        rtx next = next_nonnote(p);
        delete_insn(p);
        p = next;
      }
      // The move is built afresh from dest and source and may take several insns. The equality
      // note goes on the last one, where the register holds its full value.
      start_sequence();
      emit_move_insn(m->dest, m->source);
      rtx seq = get_insns();
      end_sequence();
      add_label_notes(m->source, seq);
      rtx last = nullptr;
      for (rtx q = seq; q; q = insn_next(q))
        last = q;
      emit_insns_before(seq, loop_start);
      if (last && !find_reg_note(last, REG_EQUAL, nullptr)) {
        rtx note = gen_rtx(EXPR_LIST, VOIDmode, m->source, insn_reg_note_list(last));
        put_reg_note_kind(note, m->equiv_note ? REG_EQUIV : REG_EQUAL);
        insn_reg_note_list(last) = note;
      }
      if (dump && last)
        std::fprintf(dump, " moved to %d", insn_uid(last));
    } else {
      threshold -= 3;
      rtx p = m->insn;
      rtx first_copy = nullptr;
      for (int count = m->consec; count >= 0; count--) {
        rtx temp = find_reg_note(p, REG_LIBCALL, nullptr);
        if (temp)
          p = xexp(temp, 0);
        rtx block_first = nullptr;
        temp = find_reg_note(p, REG_RETVAL, nullptr);
        if (temp) {
          rtx fn_address = nullptr, fn_reg = nullptr, fn_address_insn = nullptr;
          first_copy = nullptr;
          for (rtx q = xexp(temp, 0); q != p; q = insn_next(q)) {
            if (get_code(q) == NOTE)
              continue;
            rtx copy;
            if (get_code(q) == CALL_INSN) {
              copy = emit_call_insn_before(insn_pattern(q), loop_start);
              insn_call_usage_list(copy) = copy_usage_list(q);
            } else
              copy = emit_insn_before(insn_pattern(q), loop_start);
            insn_reg_note_list(copy) = insn_reg_note_list(q);
            if (first_copy == nullptr)
              first_copy = copy;
            // An insn that leads up to a call, with nothing but notes and USE insns between, may
            // load the function's address. If it has a REG_EQUAL note, value and register are
            // remembered, and when the call reads that register a direct load of the value is put
            // after the copy.
            if (get_code(q) == INSN) {
              rtx n = insn_next(q);
              while (n && (get_code(n) == NOTE ||
                           (get_code(n) == INSN && get_code(insn_pattern(n)) == USE)))
                n = insn_next(n);
              rtx qset = single_set(q);
              rtx eq = find_reg_note(q, REG_EQUAL, nullptr);
              if (n && get_code(n) == CALL_INSN && qset && eq) {
                fn_address = xexp(eq, 0);
                fn_reg = get_code(set_src(qset)) == REG ? set_src(qset) : set_dest(qset);
                fn_address_insn = copy;
              }
            }
            if (get_code(q) == CALL_INSN && fn_reg && fn_address_insn &&
                reg_referenced_p(fn_reg, insn_pattern(q)))
              emit_insn_after(gen_move_insn(fn_reg, fn_address), fn_address_insn);
            delete_insn(q);
          }
          block_first = first_copy;
        }
        rtx i1;
        if (m->keep_mode != VOIDmode) {
          start_sequence();
          // The mask keeps the low bits of keep_mode: 8 bits give 255 and 16 give 65535. From 32
          // bits on it is -1, since shifting a 32-bit one by 32 is undefined.
          int bits = get_mode_bitsize(m->keep_mode);
          host_wide_int mask = bits >= 32 ? -1 : static_cast<host_wide_int>((1u << bits) - 1);
          rtx tem = expand_binop(get_mode(m->dest), and_optab, m->dest, gen_const_int(mask),
                                 nullptr, 1, method_widen_or_libcall);
          if (tem == nullptr)
            internal_error("move_movables: tem is null");
          if (tem != m->dest)
            emit_move_insn(m->dest, tem);
          rtx seq = gen_sequence();
          end_sequence();
          i1 = emit_insn_before(seq, loop_start);
        } else if (get_code(p) == CALL_INSN) {
          i1 = emit_call_insn_before(insn_pattern(p), loop_start);
          insn_call_usage_list(i1) = copy_usage_list(p);
        } else
          i1 = emit_insn_before(insn_pattern(p), loop_start);
        insn_reg_note_list(i1) = insn_reg_note_list(p);
        rtx eq = find_reg_note(i1, REG_EQUAL, nullptr);
        // An equality that rests on something the loop changes does not hold in front of it, so
        // the note is dropped.
        if (eq && invariant_p(xexp(eq, 0)) == 0)
          remove_note(i1, eq);
        if (new_start == nullptr)
          new_start = i1;
        if (dump)
          std::fprintf(dump, " moved to %d", insn_uid(i1));
        // The notes taken over still point at the old insns, so the links between the first and
        // last insn of the block are set to the copies.
        if (block_first) {
          rtx rv = find_reg_note(i1, REG_RETVAL, nullptr);
          rtx lc = find_reg_note(block_first, REG_LIBCALL, nullptr);
          if (rv)
            xexp(rv, 0) = block_first;
          if (lc)
            xexp(lc, 0) = i1;
        }
        rtx next = next_nonnote(p);
        delete_insn(p);
        p = next;
      }
    }

    already_moved[regno] = 1;
    if (regno < static_cast<int>(moved_once.size()))
      moved_once[regno] = 1;
    // The loop no longer sets the register. With clears_high_part the insn that fills the low part
    // stays behind, so the count is left alone.
    if (!m->clears_high_part)
      n_times_set[regno] = 0;
    m->done = true;
    if (luid_of_uid(regno_first_uid[regno]) < insn_luid(loop_start))
      regno_first_uid[regno] = insn_uid(loop_start);
    if (luid_of_uid(regno_last_uid[regno]) < insn_luid(end))
      regno_last_uid[regno] = insn_uid(end);

    if (!m->clears_high_part) {
      // Movables merged into m lose their insns, library call block included, and reg_map names
      // the register to read instead. If the modes differ, that is the low part of m's register.
      for (movable *m1 = movables; m1; m1 = m1->next) {
        if (m1->match != m)
          continue;
        reg_map[m1->regno] = get_mode(m->dest) == get_mode(m1->dest)
                                 ? m->dest
                                 : gen_lowpart_common(get_mode(m1->dest), m->dest);
        m1->done = true;
        rtx temp = find_reg_note(m1->insn, REG_RETVAL, nullptr);
        if (temp) {
          for (rtx q = xexp(temp, 0); q && q != m1->insn; q = insn_next(q))
            delete_insn(q);
        }
        delete_insn(m1->insn);
        already_moved[m1->regno] = 1;
        n_times_set[m1->regno] = 0;
      }
    }
    if (dump)
      std::fprintf(dump, "\n");
  }

  // Renaming waits until the moves are done, so one walk serves the whole map. It starts ahead of
  // the loop when insns were copied there, because these can read merged registers too.
  for (rtx p = new_start ? new_start : loop_start; p != end && p; p = insn_next(p))
    if (real_insn_p(p)) {
      insn_pattern(p) = replace_regs(insn_pattern(p), reg_map.data(), nregs, 1);
      insn_reg_note_list(p) = replace_regs(insn_reg_note_list(p), reg_map.data(), nregs, 1);
      insn_recognized_code(p) = -1;
    }
}
