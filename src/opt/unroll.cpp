// Loop unrolling.  A loop whose iteration count is known and small is
// replaced by that many copies of its body (complete unrolling); one whose
// count has small factors gets that many copies in front of its closing
// test (modulo unrolling); with -funroll-all-loops any other loop gets 8, 4
// or 2 copies of its body each ending in its own exit test (naive
// unrolling).
//
// A loop whose count is known only at run time, counted by a signed or
// unsigned comparison or by an inequality test with a power of 2 as the
// step, is preconditioned:
// tests in front of the loop run the remainder iterations (count modulo
// the factor) through copies placed before it, and the loop itself is then
// unrolled modulo the factor.
//
// A register set first thing in every pass and not used outside the loop
// gets a new pseudo in every copy.
//
// Induction variables are split across the copies: a biv or reduced giv
// whose every update adds a constant of 32 bits is computed in each copy
// from its value at the start of the pass plus the offset of that copy, in
// a register of the copy's own, so the copies do not wait on each other;
// the last update of the last copy writes the register itself.  Address
// givs get a register set up before the loop, and their addresses take the
// offsets as constants.  Complete unrolling starts from the known start
// values, so the copies compute constants or constant offsets.  A biv whose
// value after the loop the copies would leave wrong (the loop has other
// exits, or naive copies leave it) is split only when it is dead there or
// its final value can be computed and set after the loop.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "expand/integrate.h"
#include "insn-emit.h"
#include "opt/loop-internal.h"
#include "opt/loop.h"
#include "opt/unroll.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/recog.h"

namespace {

enum unroll_kind { unroll_completely = 0, unroll_modulo = 1, unroll_naive = 2 };

// The largest size, in insns, of an unrolled loop.
constexpr int max_unrolled_insns = 100;

// The small factors an iteration count is searched for.
constexpr int count_factors[4] = {2, 3, 5, 7};

void say(loop_run &run, const char *text) {
  if (run.loop_dump_stream)
    std::fputs(text, run.loop_dump_stream);
}

void say_int(loop_run &run, const char *format, int value) {
  if (run.loop_dump_stream)
    std::fprintf(run.loop_dump_stream, format, value);
}

// Every pseudo maps to itself, the hard and virtual registers to nothing
// except the two frame areas, which stay themselves.  The table is kept
// from one unrolling to the next, so this costs the entries the last copies
// wrote.
void init_reg_map(integration_map *map, int count) {
  map->reg_table.reset_with(static_cast<size_t>(count), [](size_t i) -> rtx {
    int r = static_cast<int>(i);
    if (r > last_virtual_register || r == virtual_stack_vars_regnum ||
        r == virtual_incoming_args_regnum)
      return regno_reg_rtx[r];
    return nullptr;
  });
}

// Clears what the last copy recorded: a cost that follows the copy, not the
// function.
void clear_copy_tables(integration_map *map) {
  for (size_t uid : map->insn_copies_made)
    map->insn_table[uid] = nullptr;
  map->insn_copies_made.clear();
  map->clear_equivalences();
  map->current_age = 0;
}

rtx initial_reg_note_copy(rtx notes, integration_map *map) {
  if (notes == nullptr)
    return nullptr;
  rtx_code code = get_code(notes);
  if (code != EXPR_LIST && code != INSN_LIST)
    internal_error("initial_reg_note_copy: note is not an expr_list or insn_list");
  rtx copy = rtx_alloc(code);
  put_mode(copy, get_mode(notes));
  if (code == EXPR_LIST)
    xexp(copy, 0) = copy_rtx_and_substitute(xexp(notes, 0), map);
  else
    xexp(copy, 0) = xexp(notes, 0);
  xexp(copy, 1) = initial_reg_note_copy(xexp(notes, 1), map);
  return copy;
}

void final_reg_note_copy(rtx notes, integration_map *map) {
  for (rtx note = notes; note; note = xexp(note, 1))
    if (get_code(note) == INSN_LIST) {
      size_t uid = static_cast<size_t>(insn_uid(xexp(note, 0)));
      xexp(note, 0) = uid < map->insn_table.size() ? map->insn_table[uid] : nullptr;
    }
}

// The label a copied jump goes to, read from its new pattern.
rtx copied_jump_label(rtx pattern) {
  if (get_code(pattern) != SET)
    return nullptr;
  rtx src = set_src(pattern);
  if (get_code(src) == LABEL_REF)
    return label_ref_label(src);
  if (get_code(src) == IF_THEN_ELSE) {
    if (get_code(xexp(src, 1)) == LABEL_REF)
      return label_ref_label(xexp(src, 1));
    if (get_code(xexp(src, 2)) == LABEL_REF)
      return label_ref_label(xexp(src, 2));
  }
  return nullptr;
}

void count_table_labels(rtx pattern) {
  int vec = get_code(pattern) == ADDR_DIFF_VEC ? 1 : 0;
  for (int i = 0; i < xveclen(pattern, vec); i++)
    code_label_use_count(label_ref_label(xvecexp(pattern, vec, i)))++;
}

size_t label_index(rtx label) {
  return static_cast<size_t>(code_label_number(label));
}

// Emits a copy of a note; a kind note keeps its data field whole (a block
// note may hold a block number there).
rtx copy_note(rtx note) {
  int kind_or_line = note_line_or_kind(note);
  if (kind_or_line > 0)
    return emit_note(note_source_file(note), kind_or_line);
  rtx copy = emit_note(nullptr, kind_or_line);
  if (copy)
    copy->fld[3] = note->fld[3];
  return copy;
}

// ---- Splitting induction variables across the copies ---------------------------
//
// A biv or giv whose every update adds a constant can be computed in each
// copy from its value at the start of the pass: copy k adds k times the
// increment to that value.  The tables below tell copy_loop_body which
// registers are split and how.

// The tables one unrolling keeps of the registers it splits; made with the
// unrolling and dropped with it, but for the tables by register, which it
// takes from the run's unroll_tables and gives back.
struct split_tables {
  // For a split register, the value it has at the start of the next copy:
  // with complete unrolling the actual value (a constant, a register or a
  // register plus a constant), else the offset from its value at the start
  // of the pass.  Null: not split.
  cleared_table<rtx> splittable_regs;
  // For a split register, the number of insns that update it; the last copy
  // counts them down so that the last update writes the register itself.
  cleared_table<int> splittable_regs_updates;
  // For the reduced register of a giv with address givs combined into it
  // (or a split address giv combined with nothing), that giv: the addresses
  // advance with every update of the register.
  cleared_table<iv_info *> addr_combined_regs;
  // The constant each update of a split register adds, by the update's uid.
  std::unordered_map<int, host_wide_int> update_amounts;
  // The address givs whose addresses were given registers of their own.
  std::vector<iv_info *> split_address_givs;

  // Nothing split yet, over nregs registers.
  void reset(size_t nregs) {
    splittable_regs.reset(nregs);
    splittable_regs_updates.reset(nregs);
    addr_combined_regs.reset(nregs);
    update_amounts.clear();
    split_address_givs.clear();
  }

  bool split_address_giv_p(const iv_info *v) const {
    return std::find(split_address_givs.begin(), split_address_givs.end(), v) !=
           split_address_givs.end();
  }

  // The amount an update of a split register adds (recorded when the
  // register was chosen).
  host_wide_int update_amount(rtx insn) const {
    auto found = update_amounts.find(insn_uid(insn));
    if (found == update_amounts.end())
      internal_error("update_amount: unexpected found == update_amounts.end()");
    return found->second;
  }
};

template <typename T> T table_entry(const cleared_table<T> &table, int regno) {
  return regno >= 0 && static_cast<size_t>(regno) < table.size() ? table[static_cast<size_t>(regno)]
                                                                 : T{};
}

// Values of 32 bits in an integer mode are the only ones split: the
// offsets are kept as host words.
bool word_integer_mode_p(machine_mode mode) {
  return get_mode_class(mode) == int_class && get_mode_bitsize(mode) == 32;
}

// The constant reg holds just before insn, when the straight run of insns
// in front of insn sets it to one (through a constant load, possibly built
// up by ior, plus or a shift).
bool constant_value_before(rtx reg, rtx insn, int depth, host_wide_int *value) {
  if (get_code(reg) == CONST_INT) {
    *value = intval(reg);
    return true;
  }
  if (get_code(reg) != REG || depth > 4)
    return false;
  for (rtx p = insn_previous(insn); p; p = insn_previous(p)) {
    rtx_code code = get_code(p);
    if (code == CODE_LABEL || code == JUMP_INSN || code == CALL_INSN || code == BARRIER)
      return false;
    if (code != INSN || !reg_set_p(reg, p))
      continue;
    rtx set = single_set(p);
    if (set == nullptr || !rtx_equal_p(set_dest(set), reg))
      return false;
    rtx note = find_reg_note(p, REG_EQUAL, nullptr);
    if (note && get_code(xexp(note, 0)) == CONST_INT) {
      *value = intval(xexp(note, 0));
      return true;
    }
    rtx src = set_src(set);
    if (get_code(src) == CONST_INT) {
      *value = intval(src);
      return true;
    }
    rtx_code op = get_code(src);
    if ((op == IOR || op == PLUS || op == ASHIFT) && get_code(xexp(src, 1)) == CONST_INT) {
      host_wide_int base;
      if (!constant_value_before(xexp(src, 0), p, depth + 1, &base))
        return false;
      host_wide_int c = intval(xexp(src, 1));
      if (op == IOR)
        *value = base | c;
      else if (op == PLUS)
        *value = hwi_add(base, c);
      else if (c >= 0 && c < 32)
        *value = static_cast<host_wide_int>(static_cast<uint32_t>(base) << c);
      else
        return false;
      return true;
    }
    return false;
  }
  return false;
}

// The constant an update of register regno adds, when insn is one: a set
// of the register to itself plus a constant or plus a register holding a
// constant.
bool constant_update(rtx insn, int regno, host_wide_int *amount) {
  if (get_code(insn) != INSN)
    return false;
  rtx set = single_set(insn);
  if (set == nullptr || set != insn_pattern(insn) || get_code(set_dest(set)) != REG ||
      reg_number(set_dest(set)) != regno || get_code(set_src(set)) != PLUS)
    return false;
  rtx src = set_src(set);
  rtx other;
  if (get_code(xexp(src, 0)) == REG && reg_number(xexp(src, 0)) == regno)
    other = xexp(src, 1);
  else if (get_code(xexp(src, 1)) == REG && reg_number(xexp(src, 1)) == regno)
    other = xexp(src, 0);
  else
    return false;
  return constant_value_before(other, insn, 0, amount);
}

// Records the amounts of all updates of reg between loop_start and
// loop_end; the number of updates, or -1 when one of the insns setting
// reg is not such an update.
int record_reg_updates(split_tables &split, rtx reg, rtx loop_start, rtx loop_end) {
  int regno = reg_number(reg);
  int count = 0;
  std::vector<std::pair<int, host_wide_int>> found;
  for (rtx p = insn_next(loop_start); p && p != loop_end; p = insn_next(p)) {
    rtx_code code = get_code(p);
    if (code != INSN && code != JUMP_INSN && code != CALL_INSN)
      continue;
    if (!reg_set_p(reg, p))
      continue;
    host_wide_int amount;
    if (!constant_update(p, regno, &amount))
      return -1;
    found.emplace_back(insn_uid(p), amount);
    count++;
  }
  for (const auto &[uid, amount] : found)
    split.update_amounts[uid] = amount;
  return count;
}

int count_reg_sets(rtx reg, rtx loop_start, rtx loop_end) {
  int count = 0;
  for (rtx p = insn_next(loop_start); p && p != loop_end; p = insn_next(p)) {
    rtx_code code = get_code(p);
    if ((code == INSN || code == JUMP_INSN || code == CALL_INSN) && reg_set_p(reg, p))
      count++;
  }
  return count;
}

// Whether the address of v stays valid with v's register and with that
// plus inc times (factor - 1).
bool verify_addresses(iv_info *v, rtx inc, int factor) {
  rtx original = *v->address_loc;
  int64_t span = static_cast<int64_t>(intval(inc)) * static_cast<int64_t>(factor - 1);
  bool ok = false;
  if (span >= INT32_MIN && span <= INT32_MAX &&
      validate_change(v->insn, v->address_loc, v->iv_reg, 0))
    ok = validate_change(v->insn, v->address_loc,
                         plus_constant_wide(v->iv_reg, static_cast<host_wide_int>(span)), 0) != 0;
  validate_change(v->insn, v->address_loc, original, 0);
  return ok;
}

int loop_exit_count(loop_run &run, rtx loop_start) {
  return run.loop_number_exit_count[static_cast<size_t>(run.uid_loop_num[insn_uid(loop_start)])];
}

int uid_position(loop_run &run, int uid) {
  return uid > 0 && uid < run.max_uid_for_loop ? run.uid_luid[static_cast<size_t>(uid)] : -1;
}

// A register value the copies of a completely unrolled loop can start
// from: a constant, or a pseudo that does not change in the loop.  Anything
// else is copied into a new pseudo before the loop from the biv register,
// which holds it there.
rtx stable_start_value(loop_run &run, biv_class *bl, rtx value, rtx loop_start) {
  rtx biv_reg = regno_reg_rtx[bl->regno];
  if (get_code(value) == CONST_INT)
    return value;
  if (get_code(value) == REG && value != biv_reg && reg_number(value) >= first_pseudo_register &&
      run.invariant_p(value) == 1)
    return value;
  rtx tem = gen_reg_rtx(bl->bivs->mode);
  emit_insn_before(gen_move_insn(tem, bl->bivs->src_reg), loop_start);
  return tem;
}

int find_splittable_givs(loop_run &run, split_tables &split, biv_class *bl, unroll_kind kind,
                         rtx loop_start, rtx loop_end, rtx increment, int factor) {
  int result = 0;
  bool other_exits = loop_exit_count(run, loop_start) != 0;
  // The biv's value on entry, for complete unrolling (made once).
  rtx start = nullptr;

  for (iv_info *v = bl->givs; v; v = v->next)
    for (iv_info *w = v->next; w; w = w->next)
      if (v->insn == w->insn && v->reduced_reg && w->reduced_reg &&
          rtx_equal_p(v->reduced_reg, w->reduced_reg) && w->same_insn_giv == nullptr)
        w->same_insn_giv = v;

  for (iv_info *v = bl->givs; v; v = v->next) {
    if (kind != unroll_completely && v->ignored)
      continue;
    if (v->giv_kind == register_giv &&
        (!v->every_iteration || back_branch_in_range_p(v->insn, loop_start, loop_end)))
      continue;
    if (!word_integer_mode_p(v->mode) || get_code(v->multiplier) != CONST_INT ||
        (v->combined_into && get_code(v->combined_into->multiplier) != CONST_INT))
      continue;
    rtx inc = fold_rtx_mult_add(v->multiplier, increment, const0_rtx, v->mode);
    if (get_code(inc) != CONST_INT)
      continue;
    if (kind != unroll_completely && (other_exits || kind == unroll_naive) &&
        v->giv_kind == register_giv) {
      int regno = reg_number(v->iv_reg);
      rtx retval = find_reg_note(v->insn, REG_RETVAL, nullptr);
      bool first = regno_first_uid[regno] == insn_uid(v->insn) ||
                   (retval && insn_uid(xexp(retval, 0)) == regno_first_uid[regno]);
      int last = uid_position(run, regno_last_uid[regno]);
      bool local = first && last >= 0 && last < run.insn_luid(loop_end);
      if (!local && v->final_value == nullptr)
        continue;
    }
    if (v->reduced_reg == nullptr)
      continue;
    if (v->combined_into && v->combined_into->reduced_reg == nullptr) {
      say(run, "giv combined with unreduced giv not split.\n");
      continue;
    }
    // The register whose updates move this giv must add constants only.
    rtx moved_by = v->combined_into ? v->combined_into->reduced_reg : v->reduced_reg;
    if (v->giv_kind == register_giv && get_code(v->reduced_reg) != REG)
      continue;
    if (get_code(moved_by) != REG || record_reg_updates(split, moved_by, loop_start, loop_end) < 0)
      continue;
    if (get_code(v->reduced_reg) == REG &&
        record_reg_updates(split, v->reduced_reg, loop_start, loop_end) < 0)
      continue;

    rtx value = const0_rtx;
    if (kind == unroll_completely) {
      if (start == nullptr)
        start = table_entry(split.splittable_regs, bl->regno);
      if (start == nullptr)
        start = stable_start_value(run, bl, bl->initial_value, loop_start);
      value = fold_rtx_mult_add(v->multiplier, start, v->addend, v->mode);
    }

    if (v->giv_kind == register_giv) {
      if (kind == unroll_completely && get_code(value) != CONST_INT && get_code(value) != REG &&
          !(get_code(value) == PLUS && get_code(xexp(value, 0)) == REG &&
            get_code(xexp(value, 1)) == CONST_INT)) {
        rtx tem = gen_reg_rtx(v->mode);
        run.emit_iv_add_mult(bl->initial_value, v->multiplier, v->addend, tem, loop_start);
        value = tem;
      }
      split.splittable_regs[static_cast<size_t>(reg_number(v->reduced_reg))] = value;
    } else {
      v->split_offset = 0;
      iv_info *shared = v->same_insn_giv;
      if (shared && split.split_address_giv_p(shared)) {
        v->iv_reg = shared->iv_reg;
        v->split_offset = shared->split_offset;
        say_int(run, "Sharing address givs in insn %d\n", insn_uid(v->insn));
      } else if (kind != unroll_completely) {
        rtx tem = gen_reg_rtx(v->mode);
        rtx reduced = v->reduced_reg;
        if (get_code(reduced) == PLUS && get_code(xexp(reduced, 1)) == CONST_INT) {
          v->iv_reg = gen_rtx(PLUS, v->mode, tem, xexp(reduced, 1));
          if (verify_addresses(v, inc, factor)) {
            v->split_offset = hwi_neg(intval(xexp(reduced, 1)));
            v->reduced_reg = xexp(reduced, 0);
            say_int(run, "Eliminating constant from giv %d\n", reg_number(tem));
          } else {
            v->iv_reg = tem;
          }
        } else {
          v->iv_reg = tem;
        }
        if (v->iv_reg == tem && !verify_addresses(v, inc, factor)) {
          v->reduced_reg = reduced;
          say_int(run, "Invalid address for giv at insn %d\n", insn_uid(v->insn));
          continue;
        }
        rtx init = emit_insn_before(gen_move_insn(tem, copy_rtx(v->reduced_reg)), loop_start);
        if (recog_memoized(init) < 0) {
          delete_insn(init);
          start_sequence();
          rtx result = force_operand(copy_rtx(v->reduced_reg), tem);
          if (result != tem)
            emit_move_insn(tem, result);
          rtx seq = gen_sequence();
          end_sequence();
          emit_insn_before(seq, loop_start);
          say(run, "Invalid init insn, rewritten.\n");
        }
      } else {
        v->iv_reg = value;
        if (!verify_addresses(v, inc, factor)) {
          say_int(run, "Invalid address for giv at insn %d\n", insn_uid(v->insn));
          continue;
        }
      }
      *v->address_loc = v->iv_reg;
      split.split_address_givs.push_back(v);
      // The addresses advance at the updates of the register they are
      // computed from.
      if (v->combined_into && get_code(v->combined_into->reduced_reg) == REG)
        split.addr_combined_regs[static_cast<size_t>(reg_number(v->combined_into->reduced_reg))] =
            v->combined_into;
      if (get_code(v->reduced_reg) == REG) {
        split.splittable_regs[static_cast<size_t>(reg_number(v->reduced_reg))] = value;
        if (v->combined_into == nullptr) {
          v->combined_into = v;
          split.addr_combined_regs[static_cast<size_t>(reg_number(v->reduced_reg))] = v;
        }
      }
      say(run, "DEST_ADDR giv being split.\n");
    }

    if (get_code(v->reduced_reg) == REG) {
      int updates = record_reg_updates(split, v->reduced_reg, loop_start, loop_end);
      split.splittable_regs_updates[static_cast<size_t>(reg_number(v->reduced_reg))] = updates;
    }
    result++;
    if (run.loop_dump_stream) {
      int regno = -1;
      if (get_code(v->iv_reg) == REG)
        regno = reg_number(v->iv_reg);
      else if (get_code(v->iv_reg) == PLUS && get_code(xexp(v->iv_reg, 0)) == REG)
        regno = reg_number(xexp(v->iv_reg, 0));
      std::fprintf(run.loop_dump_stream, "Giv %d at insn %d safe to split.\n", regno,
                   insn_uid(v->insn));
    }
  }
  return result;
}

int find_splittable_regs(loop_run &run, split_tables &split, unroll_kind kind, rtx loop_start,
                         rtx loop_end, rtx end_insert_before, int factor) {
  int result = 0;
  bool other_exits = loop_exit_count(run, loop_start) != 0;
  for (biv_class *bl = run.loop_iv_list; bl; bl = bl->next) {
    rtx increment = biv_total_increment(bl, loop_start, loop_end);
    if (increment == nullptr || get_code(increment) != CONST_INT)
      continue;
    rtx biv_reg = regno_reg_rtx[bl->regno];

    bool splittable = word_integer_mode_p(get_mode(biv_reg));
    rtx final = nullptr;
    if (splittable && kind != unroll_completely && (other_exits || kind == unroll_naive)) {
      int last = uid_position(run, regno_last_uid[bl->regno]);
      int first = uid_position(run, regno_first_uid[bl->regno]);
      if (last < 0 || last >= run.insn_luid(loop_end) || bl->init_insn == nullptr ||
          !run.has_luid(bl->init_insn) || first < 0 || first < run.insn_luid(bl->init_insn) ||
          bl->init_set == nullptr || reg_mentioned_p(biv_reg, set_src(bl->init_set))) {
        // A reversed biv's value after the loop is set by its own code at
        // the fall-through exit only.
        if (bl->reversed && other_exits)
          splittable = false;
        else {
          final = run.final_biv_value(bl, loop_start, loop_end);
          splittable = final != nullptr;
        }
      }
    }

    // Every update adds the constant of its record (a register holding
    // it may have been moved out of the loop), and nothing else in the
    // loop sets the biv.
    if (splittable)
      for (iv_info *u = bl->bivs; u; u = u->next) {
        rtx set = single_set(u->insn);
        if (set == nullptr || set != insn_pattern(u->insn) || set_dest(set) != biv_reg ||
            get_code(set_src(set)) != PLUS || get_code(u->addend) != CONST_INT) {
          splittable = false;
          break;
        }
      }
    if (splittable && count_reg_sets(biv_reg, loop_start, loop_end) != bl->n_updates)
      splittable = false;
    if (splittable)
      for (iv_info *u = bl->bivs; u; u = u->next)
        split.update_amounts[insn_uid(u->insn)] = intval(u->addend);

    if (splittable) {
      rtx start = const0_rtx;
      if (kind == unroll_completely) {
        start = stable_start_value(run, bl, bl->initial_value, loop_start);
        if (start != bl->initial_value && run.loop_dump_stream)
          std::fprintf(run.loop_dump_stream, "Biv %d initial value remapped to %d.\n", bl->regno,
                       reg_number(start));
      }
      split.splittable_regs[static_cast<size_t>(bl->regno)] = start;
      split.splittable_regs_updates[static_cast<size_t>(bl->regno)] = bl->n_updates;
      result += bl->n_updates;
      say_int(run, "Biv %d safe to split.\n", bl->regno);
    }

    result += find_splittable_givs(run, split, bl, kind, loop_start, loop_end, increment, factor);

    if (splittable && final != nullptr) {
      if (other_exits) {
        rtx tem = gen_reg_rtx(get_mode(biv_reg));
        emit_insn_before(gen_move_insn(tem, bl->bivs->src_reg), loop_start);
        if (final != const0_rtx)
          emit_insn_before(gen_move_insn(biv_reg, final), loop_start);
        if (run.loop_dump_stream)
          std::fprintf(run.loop_dump_stream, "Biv %d mapped to %d for split.\n", bl->regno,
                       reg_number(tem));
        bl->bivs->src_reg = tem;
      } else if (final != const0_rtx) {
        emit_insn_before(gen_move_insn(biv_reg, final), end_insert_before);
      }
    }
  }
  return result;
}

// Rewrites every biv in x to the register its copies work on.
rtx remap_split_bivs(loop_run &run, rtx x) {
  if (x == nullptr)
    return x;
  switch (get_code(x)) {
  case CONST_INT:
  case CONST_DOUBLE:
  case CONST:
  case PC:
  case SCRATCH:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
    return x;
  case REG: {
    int regno = reg_number(x);
    if (regno < run.max_reg_before_loop &&
        run.reg_iv_type[static_cast<size_t>(regno)] == iv_basic &&
        run.reg_biv_class[static_cast<size_t>(regno)] != nullptr)
      return run.reg_biv_class[static_cast<size_t>(regno)]->bivs->src_reg;
    return x;
  }
  default:
    break;
  }
  const char *format = get_rtx_format(get_code(x));
  for (int i = get_rtx_length(get_code(x)) - 1; i >= 0; i--) {
    if (format[i] == 'e')
      xexp(x, i) = remap_split_bivs(run, xexp(x, i));
    else if (format[i] == 'E')
      for (int j = 0; j < xveclen(x, i); j++)
        xvecexp(x, i, j) = remap_split_bivs(run, xvecexp(x, i, j));
  }
  return x;
}

// Emits dest := src + inc.
void emit_unrolled_add(rtx dest, rtx src, rtx inc) {
  if (inc == const0_rtx) {
    emit_move_insn(dest, src);
    return;
  }
  rtx result = expand_binop(get_mode(dest), add_optab, src, inc, dest, 0, method_widen_or_libcall);
  if (result != dest)
    emit_move_insn(dest, result);
}

// Moves the address givs computed from the giv combined (advancing the
// register set by insn) on by that update; in the last copy of a loop
// that repeats, the registers of the addresses take their new values.
void advance_address_givs(loop_run &run, const split_tables &split, iv_info *combined,
                          host_wide_int inc, bool last_iteration, unroll_kind kind) {
  biv_class *bl = run.reg_biv_class[static_cast<size_t>(reg_number(combined->src_reg))];
  for (iv_info *t = bl->givs; t; t = t->next) {
    if (t->giv_kind != address_giv || t->combined_into != combined || !split.split_address_giv_p(t))
      continue;
    host_wide_int amount = inc;
    if (!rtx_equal_p(t->multiplier, combined->multiplier)) {
      host_wide_int from = intval(combined->multiplier);
      host_wide_int step = from == 0 ? 0 : from == -1 ? hwi_neg(inc) : inc / from;
      amount = hwi_mul(step, intval(t->multiplier));
    }
    t->iv_reg = plus_constant_wide(t->iv_reg, amount);
    *t->address_loc = t->iv_reg;
    if (last_iteration && kind != unroll_completely) {
      rtx base = get_code(t->iv_reg) == REG ? t->iv_reg : xexp(t->iv_reg, 0);
      bool shares = t->same_insn_giv && split.split_address_giv_p(t->same_insn_giv);
      if (!shares) {
        rtx value = plus_constant_wide(t->iv_reg, t->split_offset);
        if (get_code(value) == PLUS)
          emit_unrolled_add(base, xexp(value, 0), xexp(value, 1));
      }
      t->iv_reg = plus_constant_wide(base, hwi_neg(t->split_offset));
      *t->address_loc = t->iv_reg;
    }
  }
}

// Emits the copy of one insn.  An update of a split register becomes an
// add of the accumulated offset: to the value at the start of the pass,
// into a new register (the last update of the last copy writes the
// register itself); with complete unrolling, into the register from its
// known start value.
rtx copy_body_insn(loop_run &run, split_tables &split, rtx insn, integration_map *map,
                   bool last_iteration, unroll_kind kind) {
  rtx pattern = insn_pattern(insn);
  bool split_dest = false;
  bool have_inc = false;
  host_wide_int inc = 0;
  rtx copy;
  if (get_code(pattern) == SET && get_code(set_dest(pattern)) == REG) {
    int regno = reg_number(set_dest(pattern));
    if (iv_info *combined = table_entry(split.addr_combined_regs, regno)) {
      inc = split.update_amount(insn);
      have_inc = true;
      advance_address_givs(run, split, combined, inc, last_iteration, kind);
    }
    if (table_entry(split.splittable_regs, regno) != nullptr) {
      rtx &entry = split.splittable_regs[static_cast<size_t>(regno)];
      split_dest = true;
      if (!have_inc)
        inc = split.update_amount(insn);
      rtx dest = set_dest(pattern);
      rtx src = dest;
      rtx amount;
      if (kind == unroll_completely) {
        entry = plus_constant_wide(entry, inc);
        if (get_code(entry) == PLUS) {
          src = xexp(entry, 0);
          amount = xexp(entry, 1);
        } else {
          src = entry;
          amount = const0_rtx;
        }
      } else {
        if (regno < run.max_reg_before_loop &&
            run.reg_iv_type[static_cast<size_t>(regno)] == iv_basic) {
          src = run.reg_biv_class[static_cast<size_t>(regno)]->bivs->src_reg;
          dest = src;
        }
        entry = gen_const_int(hwi_add(inc, intval(entry)));
        amount = entry;
        if (last_iteration && split.splittable_regs_updates[static_cast<size_t>(regno)]-- == 1) {
          map->reg_table[static_cast<size_t>(regno)] = src;
        } else {
          dest = gen_reg_rtx(get_mode(src));
          map->reg_table[static_cast<size_t>(regno)] = dest;
        }
      }
      emit_unrolled_add(dest, src, amount);
      copy = get_last_insn();
    }
  }
  if (!split_dest) {
    copy = emit_insn(copy_rtx_and_substitute(pattern, map));
    insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
  }
  // (The notes of a split update described the old sum; they are dropped.)
  try_constants(copy, map);
  if (split_dest) {
    rtx set = single_set(copy);
    if (set && get_code(set_dest(set)) == REG) {
      int regno = reg_number(set_dest(set));
      if (regno < map->const_equiv_map_size &&
          map->age_map[static_cast<size_t>(regno)] == map->current_age)
        map->set_equivalence_age(regno, UINT32_MAX);
    }
  }
  return copy;
}

// Emits one copy of the elements after copy_start through copy_end before
// insert_before.  In every copy but the last the closing branch back to
// start_label is reversed so that it leaves the loop through exit_label.
void copy_loop_body(loop_run &run, split_tables &split, rtx copy_start, rtx copy_end,
                    integration_map *map, rtx exit_label, bool last_iteration, unroll_kind kind,
                    rtx start_label, rtx loop_end, rtx insert_before, rtx notes_from) {
  rtx final_label = nullptr;
  if (!last_iteration) {
    final_label = gen_label_rtx();
    map->label_table[label_index(start_label)] = final_label;
  } else {
    map->label_table[label_index(start_label)] = start_label;
  }

  start_sequence();
  // An anchor in front of the copy, so that a copied branch that turns out
  // never taken can be deleted even when it comes first.
  emit_note(nullptr, NOTE_INSN_DELETED);
  rtx insn = copy_start;
  do {
    insn = insn_next(insn);
    map->orig_asm_operands_vector = nullptr;
    rtx copy = nullptr;
    switch (get_code(insn)) {
    case INSN:
      copy = copy_body_insn(run, split, insn, map, last_iteration, kind);
      break;
    case JUMP_INSN: {
      copy = emit_jump_insn(copy_rtx_and_substitute(insn_pattern(insn), map));
      insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
      if (insn_jump_target_label(insn) == start_label && insn == copy_end && !last_iteration) {
        if (invert_exp(insn_pattern(copy), copy)) {
          if (!redirect_exp(&insn_pattern(copy), final_label, exit_label, copy))
            internal_error("copy_loop_body: jump not redirected");
        } else {
          rtx around = gen_label_rtx();
          emit_jump_insn(gen_jump(exit_label));
          insn_jump_target_label(get_last_insn()) = exit_label;
          code_label_use_count(exit_label)++;
          emit_barrier();
          emit_label(around);
          code_label_use_count(around) = 0;
          if (!redirect_exp(&insn_pattern(copy), final_label, around, copy))
            internal_error("copy_loop_body: jump not redirected");
        }
      }
      try_constants(copy, map);
      if (insn_jump_target_label(insn)) {
        rtx label = copied_jump_label(insn_pattern(copy));
        if (label == nullptr || get_code(label) != CODE_LABEL) {
          rtx old = insn_jump_target_label(insn);
          label = map->label_table[label_index(old)];
          if (label == nullptr)
            label = old;
        }
        insn_jump_target_label(copy) = label;
        code_label_use_count(label)++;
      } else if (get_code(insn_pattern(copy)) == ADDR_VEC ||
                 get_code(insn_pattern(copy)) == ADDR_DIFF_VEC) {
        count_table_labels(insn_pattern(copy));
      }
      if (condjump_p(insn) && !simplejump_p(insn) && map->pc_set_value != nullptr) {
        if (map->pc_set_value == pc_rtx) {
          rtx label = insn_jump_target_label(copy);
          if (label)
            code_label_use_count(label)++;
          delete_insn(copy);
          if (label)
            code_label_use_count(label)--;
          copy = nullptr;
        } else {
          emit_barrier();
        }
      }
      break;
    }
    case CALL_INSN:
      copy = emit_call_insn(copy_rtx_and_substitute(insn_pattern(insn), map));
      insn_reg_note_list(copy) = initial_reg_note_copy(insn_reg_note_list(insn), map);
      insn_call_usage_list(copy) = copy_rtx_and_substitute(insn_call_usage_list(insn), map);
      try_constants(copy, map);
      for (int r = 0; r < first_pseudo_register && r < map->const_equiv_map_size; r++)
        map->const_equiv_map[static_cast<size_t>(r)] = nullptr;
      break;
    case CODE_LABEL:
      if (insn != start_label) {
        copy = emit_label(map->label_table[label_index(insn)]);
        map->current_age++;
      }
      break;
    case BARRIER:
      copy = emit_barrier();
      break;
    case NOTE: {
      int kind_or_line = note_line_or_kind(insn);
      if (kind_or_line != NOTE_INSN_DELETED &&
          (kind_or_line != NOTE_INSN_LOOP_VTOP || (last_iteration && kind != unroll_completely)))
        copy = copy_note(insn);
      break;
    }
    default:
      internal_error("copy_loop_body: unhandled rtx code");
    }
    map->insn_table[static_cast<size_t>(insn_uid(insn))] = copy;
    map->insn_copies_made.push_back(static_cast<size_t>(insn_uid(insn)));
  } while (insn != copy_end);

  insn = copy_start;
  do {
    insn = insn_next(insn);
    rtx_code code = get_code(insn);
    if (code == INSN || code == JUMP_INSN || code == CALL_INSN) {
      rtx copy = map->insn_table[static_cast<size_t>(insn_uid(insn))];
      if (copy)
        final_reg_note_copy(insn_reg_note_list(copy), map);
    }
  } while (insn != copy_end);

  if (!last_iteration)
    for (rtx p = notes_from; p && p != loop_end; p = insn_next(p))
      if (get_code(p) == NOTE && note_line_or_kind(p) != NOTE_INSN_DELETED)
        copy_note(p);

  if (final_label && code_label_use_count(final_label) > 0)
    emit_label(final_label);

  rtx seq = gen_sequence();
  end_sequence();
  emit_insn_before(seq, insert_before);
}

// Whether the loop can run its remainder iterations in front of an
// unrolled body: the count is known, or the counter, its increment (a power
// of 2) and its bound are.  A counter compared for order, signed or
// unsigned, moving towards its bound, or one compared for inequality is
// taken: then the number of passes follows from the difference of the
// bound and the start.
bool precondition_loop_p(loop_run &run, rtx *initial_value, rtx *final_value, rtx *increment,
                         bool *unsigned_p, bool *inequality_p, rtx loop_start, rtx loop_end) {
  *unsigned_p = false;
  *inequality_p = false;
  if (run.loop_n_iterations > 0) {
    *initial_value = const0_rtx;
    *increment = const1_rtx;
    *final_value = gen_const_int(static_cast<int32_t>(run.loop_n_iterations));
    say_int(run, "Preconditioning: Success, number of iterations known, %d.\n",
            static_cast<int>(run.loop_n_iterations));
    return true;
  }
  if (run.loop_initial_value == nullptr) {
    say(run, "Preconditioning: Could not find initial value.\n");
    return false;
  }
  if (run.loop_increment == nullptr) {
    say(run, "Preconditioning: Could not find increment value.\n");
    return false;
  }
  if (get_code(run.loop_increment) != CONST_INT) {
    say(run, "Preconditioning: Increment not a constant.\n");
    return false;
  }
  int32_t inc = intval(run.loop_increment);
  uint32_t abs_inc = inc < 0 ? 0u - static_cast<uint32_t>(inc) : static_cast<uint32_t>(inc);
  if (exact_log2_wide(abs_inc) < 0) {
    say(run, "Preconditioning: Increment not a constant power of 2.\n");
    return false;
  }
  if (run.loop_final_value == nullptr) {
    say(run, "Preconditioning: EQ comparison loop.\n");
    return false;
  }
  rtx final = run.loop_final_value;
  if ((get_code(final) == REG && reg_number(final) >= run.max_reg_before_loop) ||
      (get_code(final) == PLUS && get_code(xexp(final, 0)) == REG &&
       reg_number(xexp(final, 0)) >= run.max_reg_before_loop) ||
      !run.invariant_p(final)) {
    say(run, "Preconditioning: Final value not invariant.\n");
    return false;
  }
  if (get_mode_class(get_mode(final)) == float_class ||
      get_mode_class(get_mode(run.loop_initial_value)) == float_class) {
    say(run, "Preconditioning: Floating point final or initial value.\n");
    return false;
  }
  int var_regno = reg_number(run.loop_iteration_var);
  if (regno_first_uid[var_regno] == 0 || regno_first_uid[var_regno] >= run.max_uid_for_loop ||
      run.uid_luid[regno_first_uid[var_regno]] > run.insn_luid(loop_start)) {
    say(run, "Preconditioning: Iteration var not live before loop start.\n");
    return false;
  }
  // The run-time tests compare word values, signed or unsigned as the
  // closing test does.  An inequality test counts by the difference of the
  // bound and the start modulo 2^32 whatever the signedness of the counter,
  // so it needs no test for a start past its bound.  Refused:
  // - a counter moving away from its bound: a do-while loop entered on the
  //   far side of the bound (i = 5; do ... i--; while (i < 1)) makes one
  //   pass, while the remainder taken from the difference would pick two
  //   or more; an unsigned one leaves by wrapping, which no remainder of
  //   the difference tells either;
  // - a loop whose closing test strength reduction moved to another counter
  //   when the loop has other exits: the eliminated counter may then be
  //   given its final value in front of the loop, so its start is lost;
  // - a counter reversed to count down to zero (its start, step and bound
  //   were taken before the reversal; such a loop has a known count and
  //   does not get here), or one not held in a word.
  rtx last = insn_previous(loop_end);
  rtx comparison = last && get_code(last) == JUMP_INSN ? run.get_condition_for_loop(last) : nullptr;
  rtx_code code = comparison ? get_code(comparison) : UNKNOWN;
  bool upward = code == LT || code == LE || code == LTU || code == LEU;
  bool downward = code == GT || code == GE || code == GTU || code == GEU;
  *unsigned_p = code == LTU || code == LEU || code == GTU || code == GEU;
  *inequality_p = code == NE;
  biv_class *bl = var_regno < run.max_reg_before_loop && run.reg_iv_type[var_regno] == iv_basic
                      ? run.reg_biv_class[var_regno]
                      : nullptr;
  bool moved = comparison != nullptr && xexp(comparison, 0) != run.loop_iteration_var;
  if (bl == nullptr || bl->reversed || comparison == nullptr ||
      (moved && loop_exit_count(run, loop_start) != 0) ||
      get_mode(run.loop_iteration_var) != word_mode ||
      (get_mode(final) != VOIDmode && get_mode(final) != word_mode) ||
      !(code == NE || (upward && inc > 0) || (downward && inc < 0))) {
    say(run, "Preconditioning: Not a counted loop.\n");
    return false;
  }
  *initial_value = run.loop_iteration_var;
  *increment = run.loop_increment;
  *final_value = final;
  say(run, "Preconditioning: Successful.\n");
  return true;
}

// A conditional branch to label after the comparison just emitted.
void emit_branch_to(rtx_code code, rtx label) {
  rtx jump = emit_jump_insn(bcc_gen_fctn[code](label));
  insn_jump_target_label(jump) = label;
  code_label_use_count(label)++;
}

// The registers that can take a new pseudo in every copy: pseudos of the
// loop entered at its top whose every mention lies in the copied range and
// whose first mention is a plain set in the straight run of insns from the
// start label (no label or jump before it), not reading the register
// itself.  Each pass then sets such a register before anything can read it,
// so no value flows from one pass to the next through it.
std::vector<int> find_local_regs(loop_run &run, rtx copy_start, rtx copy_end, rtx start_label) {
  std::vector<int> local;
  if (!run.has_luid(copy_start) || !run.has_luid(copy_end))
    return local;
  int from = run.insn_luid(copy_start) + 1;
  int to = run.insn_luid(copy_end) - (get_code(copy_end) == JUMP_INSN ? 1 : 0);
  for (rtx p = insn_next(start_label); p && get_code(p) != CODE_LABEL && get_code(p) != JUMP_INSN;
       p = insn_next(p)) {
    if (get_code(p) != INSN || !run.has_luid(p))
      continue;
    rtx set = single_set(p);
    if (set == nullptr || get_code(set_dest(set)) != REG)
      continue;
    int r = reg_number(set_dest(set));
    if (r <= last_virtual_register || r >= run.max_reg_before_loop)
      continue;
    int first = regno_first_uid[r], last = regno_last_uid[r];
    if (first != insn_uid(p) || last == 0 || last >= run.max_uid_for_loop)
      continue;
    if (run.uid_luid[first] < from || run.uid_luid[last] > to || run.uid_luid[last] < from)
      continue;
    if (reg_mentioned_p(set_dest(set), set_src(set)))
      continue;
    local.push_back(r);
  }
  return local;
}

// Gives every local register a new pseudo in the next copy.
void rename_local_regs(integration_map *map, const std::vector<int> &local) {
  for (int r : local)
    if (static_cast<size_t>(r) < map->reg_table.size())
      map->reg_table[static_cast<size_t>(r)] = nullptr;
}

// One unrolling: what the steps of unroll_loop share (the loop, how often
// and how it is unrolled, the part of it that is copied and where the copies
// go, and the registers split across the copies).  unroll_loop makes it for
// one loop and drops it when done.
struct loop_unrolling {
  // Takes the run's kept tables into the map and the split tables.
  explicit loop_unrolling(unroll_tables &tables) : kept(tables) { exchange_tables(); }
  // Gives them back, the equivalences cleared (the map's record of the
  // entries written goes with it).
  ~loop_unrolling() {
    map.clear_equivalences();
    exchange_tables();
  }
  loop_unrolling(const loop_unrolling &) = delete;
  loop_unrolling &operator=(const loop_unrolling &) = delete;

  // Swaps the run's kept tables with those of the map and the split
  // registers: the unrolling takes them at its start and gives them back at
  // its end.
  void exchange_tables() {
    std::swap(map.reg_table, kept.reg_table);
    std::swap(map.label_table, kept.label_table);
    std::swap(map.insn_table, kept.insn_table);
    std::swap(map.const_equiv_map, kept.const_equiv_map);
    std::swap(map.age_map, kept.age_map);
    std::swap(split.splittable_regs, kept.splittable_regs);
    std::swap(split.splittable_regs_updates, kept.splittable_regs_updates);
    std::swap(split.addr_combined_regs, kept.addr_combined_regs);
  }

  unroll_tables &kept;
  rtx loop_end = nullptr;
  rtx loop_start = nullptr;
  rtx end_insert_before = nullptr;
  int insn_count = 0;
  int strength_reduce_p = 0;
  rtx last_loop_insn = nullptr;
  rtx_code last_code{};
  int unroll_number = 0;
  unroll_kind kind{};
  rtx copy_start = nullptr;
  rtx copy_end = nullptr;
  rtx insert_before = nullptr;
  rtx exit_label = nullptr;
  rtx start_label = nullptr;
  integration_map map;
  int max_labelno = 0;
  // The numbers of the labels inside the copied part, in increasing order
  // (the order their fresh labels are made in).
  std::vector<size_t> local_labels;
  // The registers that live only inside one pass (each once).
  std::vector<int> local_regno;
  // The registers split across the copies.
  split_tables split;
};

// A loop too big, or whose block notes do not pair up, is not unrolled.
bool loop_unrollable(loop_run &run, const loop_unrolling *s) {
  if (s->insn_count > max_unrolled_insns / 2) {
    say(run, "Unrolling failure: Loop too big.\n");
    return false;
  }
  if (write_symbols != 0) {
    int begins = 0;
    int ends = 0;
    for (rtx p = s->loop_start; p != s->loop_end; p = insn_next(p))
      if (get_code(p) == NOTE) {
        if (note_line_or_kind(p) == NOTE_INSN_BLOCK_BEG)
          begins++;
        else if (note_line_or_kind(p) == NOTE_INSN_BLOCK_END)
          ends++;
      }
    if (begins != ends) {
      say(run, "Unrolling failure: Unbalanced block notes.\n");
      return false;
    }
  }
  return true;
}

// How many copies, and whether the loop goes completely, by a factor of
// its iteration count, or naively.
void choose_unroll_number(loop_run &run, loop_unrolling *s) {
  int insn_count = s->insn_count;
  int unroll_number = 1;
  unroll_kind kind = unroll_naive;
  uint32_t count = run.loop_n_iterations;
  // The product in 64 bits: a count near 2^32 must not wrap to a small size.
  if (count > 0 && static_cast<uint64_t>(count) * static_cast<uint64_t>(insn_count) <
                       static_cast<uint64_t>(max_unrolled_insns)) {
    unroll_number = static_cast<int>(count);
    kind = unroll_completely;
  } else if (count > 0) {
    // How often each factor divides the count.
    int times[4] = {0, 0, 0, 0};
    uint32_t temp = count;
    for (int i = 3; i >= 0; i--)
      while (temp % static_cast<uint32_t>(count_factors[i]) == 0) {
        times[i]++;
        temp /= static_cast<uint32_t>(count_factors[i]);
      }
    int size = insn_count;
    for (int i = 3; i >= 0; i--)
      for (int j = 0; j < times[i]; j++) {
        if (size * count_factors[i] < max_unrolled_insns) {
          unroll_number *= count_factors[i];
          size *= count_factors[i];
        } else {
          break;
        }
      }
    if (unroll_number == 1)
      say(run, "Loop unrolling: No factors found.\n");
    else
      kind = unroll_modulo;
  }
  if (unroll_number == 1) {
    if (8 * insn_count < max_unrolled_insns)
      unroll_number = 8;
    else if (4 * insn_count < max_unrolled_insns)
      unroll_number = 4;
    else
      unroll_number = 2;
    kind = unroll_naive;
  }
  say_int(run, "Unrolling loop %d times.\n", unroll_number);
  s->unroll_number = unroll_number;
  s->kind = kind;
}

// The part of the loop that is copied, where the copies go and the loop's
// start label. False when the loop's shape does not allow unrolling.
bool find_copy_bounds(loop_run &run, loop_unrolling *s) {
  rtx loop_start = s->loop_start;
  rtx last_loop_insn = s->last_loop_insn;
  unroll_kind kind = s->kind;
  if (kind == unroll_completely || kind == unroll_modulo) {
    for (rtx p = loop_start; get_code(p) != CODE_LABEL; p = insn_next(p))
      if (get_code(p) == JUMP_INSN)
        internal_error("unroll_loop: p is a JUMP_INSN");
  }

  rtx_code last_code = s->last_code = get_code(last_loop_insn);
  if (last_code != BARRIER && last_code != JUMP_INSN) {
    say(run, "Unrolling failure: loop does not end with a JUMP_INSN.\n");
    return false;
  }

  s->copy_start = loop_start;
  if (kind == unroll_completely) {
    s->insert_before = insn_next(last_loop_insn);
    s->copy_end = last_code == BARRIER ? insn_previous(insn_previous(last_loop_insn))
                                       : insn_previous(last_loop_insn);
  } else if (kind == unroll_modulo) {
    s->insert_before = last_code == BARRIER ? insn_previous(last_loop_insn) : last_loop_insn;
    s->copy_end = insn_previous(s->insert_before);
  } else {
    if (last_code == BARRIER) {
      s->insert_before = insn_previous(last_loop_insn);
      s->copy_end = insn_previous(s->insert_before);
    } else {
      s->insert_before = insn_next(last_loop_insn);
      s->copy_end = last_loop_insn;
    }
    s->exit_label = gen_label_rtx();
    for (rtx p = loop_start; get_code(p) != CODE_LABEL; p = insn_next(p))
      if (get_code(p) == JUMP_INSN) {
        s->copy_start = insn_next(p);
        say(run, "Splitting not safe, because loop not entered at top.\n");
        break;
      }
  }

  rtx start_label = insn_next(s->copy_start);
  while (start_label && get_code(start_label) == NOTE)
    start_label = insn_next(start_label);
  s->start_label = start_label;
  if (start_label == nullptr || get_code(start_label) != CODE_LABEL) {
    say(run, "Unrolling failure: unknown insns between BEG note and loop label.\n");
    return false;
  }
  if (code_label_user_name(start_label) != nullptr) {
    say(run, "Unrolling failure: loop start label is gone\n");
    return false;
  }

  // A closing branch to a label further into the body repeats only part of
  // it: its copies, falling through into the next copy when the branch is
  // not taken, would run the rest of a pass the loop never makes.
  if (last_code == JUMP_INSN && insn_jump_target_label(last_loop_insn) != start_label) {
    say(run, "Unrolling failure: loop does not branch back to its start label.\n");
    return false;
  }

  if (kind == unroll_naive && last_code == BARRIER &&
      insn_jump_target_label(insn_previous(last_loop_insn)) != start_label) {
    s->insert_before = insn_next(last_loop_insn);
    s->copy_end = last_loop_insn;
  }
  return true;
}

// The labels inside the copied part get new labels in every copy; those
// jumped to keep theirs.  Then the tables of the copy and the registers
// local to one pass.
void collect_loop_labels(loop_run &run, loop_unrolling *s) {
  integration_map &map = s->map;
  map.inlining = 0;
  map.result_target = nullptr;
  int max_labelno = s->max_labelno = max_label_num();
  map.label_table.reset(static_cast<size_t>(max_labelno > 0 ? max_labelno : 0));
  s->local_labels.clear();
  for (rtx p = s->copy_start; p != s->loop_end; p = insn_next(p)) {
    if (get_code(p) == CODE_LABEL) {
      s->local_labels.push_back(label_index(p));
    } else if (get_code(p) == JUMP_INSN) {
      if (rtx label = insn_jump_target_label(p)) {
        map.label_table[label_index(label)] = label;
      } else if (get_code(insn_pattern(p)) == ADDR_VEC ||
                 get_code(insn_pattern(p)) == ADDR_DIFF_VEC) {
        rtx pattern = insn_pattern(p);
        int vec = get_code(pattern) == ADDR_DIFF_VEC ? 1 : 0;
        for (int i = 0; i < xveclen(pattern, vec); i++) {
          rtx label = label_ref_label(xvecexp(pattern, vec, i));
          map.label_table[label_index(label)] = label;
        }
      }
    }
  }
  map.insn_table.reset(static_cast<size_t>(get_max_uid()));
  map.insn_copies_made.clear();
  std::sort(s->local_labels.begin(), s->local_labels.end());
  s->split.reset(static_cast<size_t>(max_reg_num()));

  s->local_regno.clear();
  if (s->copy_start == s->loop_start)
    s->local_regno = find_local_regs(run, s->copy_start, s->copy_end, s->start_label);
}

// The branches before the loop that enter the preconditioning copies at
// the one that runs the remainder of the iteration count.
void emit_precondition_branches(loop_run &run, const loop_unrolling *s,
                                const std::vector<rtx> &labels, rtx initial_value, rtx final_value,
                                rtx increment, bool unsigned_count, bool inequality) {
  int unroll_number = s->unroll_number;
  int32_t inc = intval(increment);
  bool neg_inc = inc < 0;
  int32_t abs_inc = neg_inc ? -inc : inc;
  start_sequence();
  if (run.loop_n_iterations > 0) {
    // The remainder is known: go straight to the copy that starts it.
    rtx target = labels[run.loop_n_iterations % static_cast<uint32_t>(unroll_number)];
    rtx jump = emit_jump_insn(gen_jump(target));
    insn_jump_target_label(jump) = target;
    code_label_use_count(target)++;
    emit_barrier();
  } else {
    machine_mode mode = word_mode;
    rtx initial = initial_value;
    rtx final = force_operand(copy_rtx(final_value), nullptr);
    rtx diff = expand_binop(mode, sub_optab, final, copy_rtx(initial), nullptr, 0,
                            method_widen_or_libcall);
    diff = expand_binop(mode, and_optab, diff, gen_const_int(unroll_number * abs_inc - 1), nullptr,
                        0, method_widen_or_libcall);
    diff = force_reg(mode, diff);
    // A start already at or past the bound: one pass, through the last
    // copy, whose own test then leaves the loop.
    rtx_code past = unsigned_count ? (neg_inc ? LEU : GEU) : (neg_inc ? LE : GE);
    if (!inequality) {
      emit_cmp_insn(initial, final, past, nullptr, mode, unsigned_count ? 1 : 0, 0);
      emit_branch_to(past, labels[1]);
    }
    for (int i = 0; i < unroll_number - 1; i++) {
      int32_t c;
      rtx_code cmp;
      if (i == 0) {
        c = 0;
        cmp = EQ;
      } else if (neg_inc) {
        c = unroll_number - i;
        cmp = GE;
      } else {
        c = i;
        cmp = LE;
      }
      emit_cmp_insn(diff, gen_const_int(abs_inc * c), cmp, nullptr, mode, 0, 0);
      emit_branch_to(cmp, labels[static_cast<size_t>(i)]);
    }
    if (abs_inc != 1) {
      if (neg_inc)
        emit_cmp_insn(diff, gen_const_int(abs_inc - 1), LE, nullptr, mode, 0, 0);
      else
        emit_cmp_insn(diff, gen_const_int(abs_inc * (unroll_number - 1) + 1), GE, nullptr, mode, 0,
                      0);
      emit_branch_to(neg_inc ? LE : GE, labels[0]);
    }
  }
  rtx seq = gen_sequence();
  end_sequence();
  emit_insn_before(seq, s->loop_start);
}

// Fresh labels for the labels inside the copied part, and fresh pseudos
// for its local registers, before each copy.
void start_next_copy(loop_unrolling *s) {
  clear_copy_tables(&s->map);
  for (size_t l : s->local_labels)
    s->map.label_table[l] = gen_label_rtx();
  rename_local_regs(&s->map, s->local_regno);
}

// A naive unrolling whose iteration count can be computed at run time:
// copies before the loop run the remainder of the count by the unroll
// number, and the loop itself is then unrolled by a factor of what is
// left.
void precondition_loop(loop_run &run, loop_unrolling *s) {
  rtx initial_value = nullptr;
  rtx final_value = nullptr;
  rtx increment = nullptr;
  bool unsigned_count = false;
  bool inequality = false;
  if (!(s->kind == unroll_naive && s->copy_start == s->loop_start && s->strength_reduce_p &&
        precondition_loop_p(run, &initial_value, &final_value, &increment, &unsigned_count,
                            &inequality, s->loop_start, s->loop_end)))
    return;
  if (s->unroll_number > 4)
    s->unroll_number = 4;
  int unroll_number = s->unroll_number;
  std::vector<rtx> labels(static_cast<size_t>(unroll_number));
  for (rtx &label : labels)
    label = gen_label_rtx();

  emit_precondition_branches(run, s, labels, initial_value, final_value, increment, unsigned_count,
                             inequality);

  integration_map &map = s->map;
  int nregs = max_reg_num();
  init_reg_map(&map, nregs);
  map.reset_equivalences(nregs);

  rtx loop_start = s->loop_start, last_loop_insn = s->last_loop_insn;
  if (s->last_code != JUMP_INSN)
    internal_error("precondition_loop: s->last_code is not JUMP_INSN");
  for (int i = 1; i < unroll_number; i++) {
    emit_label_after(labels[static_cast<size_t>(unroll_number - i)], insn_previous(loop_start));
    start_next_copy(s);
    rtx end = i == unroll_number - 1 ? last_loop_insn : insn_previous(last_loop_insn);
    copy_loop_body(run, s->split, s->copy_start, end, &map, s->exit_label, false, unroll_naive,
                   s->start_label, s->loop_end, loop_start, end);
  }
  emit_label_after(labels[0], insn_previous(loop_start));
  s->insert_before = last_loop_insn;
  s->copy_end = insn_previous(last_loop_insn);
  s->kind = unroll_modulo;
}

// The copies of the loop body, with the registers that can be split.
void copy_unrolled_bodies(loop_run &run, loop_unrolling *s) {
  integration_map &map = s->map;
  rtx loop_start = s->loop_start, copy_start = s->copy_start;
  unroll_kind kind = s->kind;
  int unroll_number = s->unroll_number;
  int n_split = 0;
  if (copy_start == loop_start && s->strength_reduce_p)
    n_split = find_splittable_regs(run, s->split, kind, loop_start, s->loop_end,
                                   s->end_insert_before, unroll_number);

  int nregs = max_reg_num();
  init_reg_map(&map, nregs);
  map.reset_equivalences(nregs + n_split * unroll_number * 2);

  // A biv whose copies work on a register of their own reads it in the
  // copies, and in the closing test that is not copied.
  if (s->strength_reduce_p) {
    for (biv_class *bl = run.loop_iv_list; bl; bl = bl->next)
      if (bl->bivs->src_reg != regno_reg_rtx[bl->regno])
        map.reg_table[static_cast<size_t>(bl->regno)] = bl->bivs->src_reg;
    rtx test = insn_next(s->copy_end);
    if (kind == unroll_modulo && (get_code(test) == INSN || get_code(test) == JUMP_INSN))
      insn_pattern(test) = remap_split_bivs(run, copy_rtx(insn_pattern(test)));
  }

  for (int i = 0; i < unroll_number; i++) {
    start_next_copy(s);
    if (i == 0 && copy_start != loop_start) {
      rtx entry = insn_previous(copy_start);
      rtx old_label = insn_jump_target_label(entry);
      rtx new_label = map.label_table[label_index(old_label)];
      if (!redirect_exp(&insn_pattern(entry), old_label, new_label, entry))
        internal_error("unroll_loop: jump not redirected");
      insn_jump_target_label(entry) = new_label;
      code_label_use_count(new_label)++;
      code_label_use_count(old_label)--;
    }
    copy_loop_body(run, s->split, copy_start, s->copy_end, &map, s->exit_label,
                   i == unroll_number - 1, kind, s->start_label, s->loop_end, s->insert_before,
                   s->insert_before);
  }
}

// The original body goes, but for its start label.
void delete_original_body(const loop_unrolling *s) {
  rtx safety_label = gen_label_rtx();
  emit_label_after(safety_label, s->kind == unroll_completely ? s->last_loop_insn : s->copy_end);
  for (rtx p = insn_next(s->copy_start); p != safety_label;) {
    if (p == s->start_label)
      p = insn_next(p);
    else
      p = delete_insn(p);
  }
  if (insn_deleted(safety_label))
    internal_error("unroll_loop: unexpected insn_deleted(safety_label)");
  delete_insn(safety_label);
}

} // namespace

void unroll_loop(loop_run &run, rtx loop_end, int insn_count, rtx loop_start, rtx end_insert_before,
                 int strength_reduce_p) {
  loop_unrolling s(run.kept_unroll_tables);
  s.loop_end = loop_end;
  s.loop_start = loop_start;
  s.end_insert_before = end_insert_before;
  s.insn_count = insn_count;
  s.strength_reduce_p = strength_reduce_p;
  if (!loop_unrollable(run, &s))
    return;

  // The iteration count; a loop that runs once loses its closing jump.
  if (!strength_reduce_p)
    run.loop_n_iterations = 0;
  if (run.loop_n_iterations > 0)
    say_int(run, "Loop unrolling: %d iterations.\n", static_cast<int>(run.loop_n_iterations));

  rtx last_loop_insn = s.last_loop_insn = prev_nonnote_insn(loop_end);

  if (run.loop_n_iterations == 1) {
    if (get_code(last_loop_insn) == BARRIER)
      delete_insn(insn_previous(last_loop_insn));
    else if (get_code(last_loop_insn) == JUMP_INSN)
      delete_insn(last_loop_insn);
    return;
  }

  // How, and what is copied where.
  choose_unroll_number(run, &s);
  if (!find_copy_bounds(run, &s))
    return;
  collect_loop_labels(run, &s);

  // Preconditioning copies for a naive unrolling.
  precondition_loop(run, &s);
  if (s.kind == unroll_naive && !flag_unroll_all_loops) {
    say(run, "Unrolling failure: Naive unrolling not being done.\n");
    return;
  }

  // The copies, and the original body deleted.
  copy_unrolled_bodies(run, &s);
  delete_original_body(&s);

  if (s.exit_label)
    emit_label_after(s.exit_label, loop_end);
}
