// Reload substitution and value search: putting the chosen reload registers
// into the insn, following replacements, the register-overlap tests that
// count the equivalents of unallocated pseudo registers, the search for a
// register already holding a value, and the listing of the reload table.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/flags.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"

namespace {

int reg_count(int regno, machine_mode mode) {
  return regno < first_pseudo_register ? hard_reg_count_for_mode(regno, mode) : 1;
}

bool pic_legitimate_p(rtx x) {
  return !flag_pic || !pic_address_needs_scratch(x);
}

} // namespace

void insn_reloads::subst_reloads() {
  for (int i = 0; i < n_replacements; i++) {
    const replacement &r = replacements[i];
    rtx reloadreg = reload_reg_rtx[r.reload_index];
    if (reloadreg == nullptr) {
      if (!reload_optional[r.reload_index])
        internal_error("subst_reloads: reload_optional[r.reload_index] is null");
      continue;
    }
    if (r.mode != VOIDmode && reloadreg->mode != r.mode)
      reloadreg = gen_rtx(REG, r.mode, reg_number(reloadreg));
    *r.place = reloadreg;
  }
}

void insn_reloads::copy_replacements(rtx x, rtx y) {
  if (x->code == SUBREG)
    internal_error("copy_replacements: x is a SUBREG");
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--) {
    if (fmt[i] != 'e')
      continue;
    rtx *place = &xexp(x, i);
    for (int j = 0; j < n_replacements; j++) {
      if (replacements[j].subreg_place == place) {
        if (n_replacements >= max_replacements)
          reload_table_overflow("replacements");
        replacements[n_replacements++] = {replacements[j].place, &xexp(y, i),
                                          replacements[j].reload_index, replacements[j].mode};
      } else if (replacements[j].place == place) {
        if (n_replacements >= max_replacements)
          reload_table_overflow("replacements");
        replacements[n_replacements++] = {&xexp(y, i), nullptr, replacements[j].reload_index,
                                          replacements[j].mode};
      }
    }
  }
}

rtx insn_reloads::find_replacement(rtx *loc) {
  for (int i = 0; i < n_replacements; i++) {
    const replacement &r = replacements[i];
    rtx reloadreg = reload_reg_rtx[r.reload_index];
    if (reloadreg == nullptr)
      continue;
    if (r.place == loc) {
      if (r.mode != VOIDmode && reloadreg->mode != r.mode)
        return gen_rtx(REG, r.mode, reg_number(reloadreg));
      return reloadreg;
    }
    if (r.subreg_place == loc)
      return gen_rtx(REG, (*loc)->mode, reg_number(reloadreg) + subreg_word(*loc));
  }
  return *loc;
}

bool refers_to_regno_for_reload_p(int regno, int endregno, rtx x, rtx *loc,
                                  const insn_reloads *reloads) {
  for (;;) {
    if (x == nullptr)
      return false;
    rtx_code code = x->code;
    switch (code) {
    case REG: {
      int i = reg_number(x);
      if (i >= first_pseudo_register) {
        if (rtx m = equiv_memory_loc(i))
          return refers_to_regno_for_reload_p(regno, endregno, m, nullptr, reloads);
        if (equiv_constant(i))
          return false;
        internal_error("refers_to_regno_for_reload_p: pseudo without an equivalence");
      }
      return endregno > i && regno < i + hard_reg_count_for_mode(i, x->mode);
    }
    case SUBREG:
      if (subreg_reg(x)->code == REG && reg_number(subreg_reg(x)) < first_pseudo_register) {
        int i = reg_number(subreg_reg(x)) + subreg_word(x);
        return endregno > i && regno < i + hard_reg_count_for_mode(i, x->mode);
      }
      break;
    case CLOBBER:
    case SET: {
      rtx *dest_loc = &set_dest(x);
      rtx dest = *dest_loc;
      if (dest_loc != loc &&
          ((dest->code == SUBREG && subreg_reg(dest)->code == REG &&
            reg_number(subreg_reg(dest)) >= first_pseudo_register && &subreg_reg(dest) != loc &&
            refers_to_regno_for_reload_p(regno, endregno, subreg_reg(dest), loc, reloads)) ||
           ((dest->code != REG || (reloads && reloads->earlyclobber_operand_p(dest))) &&
            refers_to_regno_for_reload_p(regno, endregno, dest, loc, reloads))))
        return true;
      if (code == CLOBBER || loc == &set_src(x))
        return false;
      x = set_src(x);
      continue;
    }
    default:
      break;
    }
    const char *fmt = rtx_format[code];
    for (int i = rtx_length[code] - 1; i >= 0; i--) {
      if (fmt[i] == 'e' && loc != &xexp(x, i)) {
        if (i == 0) {
          x = xexp(x, 0);
          goto repeat;
        }
        if (refers_to_regno_for_reload_p(regno, endregno, xexp(x, i), loc, reloads))
          return true;
      } else if (fmt[i] == 'E' && xvec(x, i)) {
        for (int j = xveclen(x, i) - 1; j >= 0; j--)
          if (loc != &xvecexp(x, i, j) &&
              refers_to_regno_for_reload_p(regno, endregno, xvecexp(x, i, j), loc, reloads))
            return true;
      }
    }
    return false;
  repeat:;
  }
}

bool reg_overlap_mentioned_for_reload_p(rtx x, rtx in, const insn_reloads *reloads) {
  int regno;
  int n;
  switch (x->code) {
  case SUBREG:
    if (subreg_reg(x)->code != REG)
      return reg_overlap_mentioned_for_reload_p(subreg_reg(x), in, reloads);
    regno = reg_number(subreg_reg(x));
    if (regno < first_pseudo_register)
      regno += subreg_word(x);
    break;
  case REG:
    regno = reg_number(x);
    if (regno >= first_pseudo_register) {
      if (equiv_memory_loc(regno))
        return refers_to_mem_for_reload_p(in);
      if (equiv_constant(regno))
        return false;
      internal_error("reg_overlap_mentioned_for_reload_p: pseudo without an equivalence");
    }
    break;
  case MEM:
    return refers_to_mem_for_reload_p(in);
  case SCRATCH:
  case PC:
  case CC0:
    return reg_mentioned_p(x, in);
  default:
    if (constant_p(x))
      return false;
    internal_error("reg_overlap_mentioned_for_reload_p: unhandled CC0");
  }
  n = regno < first_pseudo_register ? hard_reg_count_for_mode(regno, x->mode) : 1;
  return refers_to_regno_for_reload_p(regno, regno + n, in, nullptr, reloads);
}

bool refers_to_mem_for_reload_p(rtx x) {
  if (x->code == MEM)
    return true;
  if (x->code == REG)
    return reg_number(x) >= first_pseudo_register && equiv_memory_loc(reg_number(x)) != nullptr;
  const char *fmt = rtx_format[x->code];
  for (int i = rtx_length[x->code] - 1; i >= 0; i--)
    if (fmt[i] == 'e' && xexp(x, i) &&
        (xexp(x, i)->code == MEM || refers_to_mem_for_reload_p(xexp(x, i))))
      return true;
  return false;
}

namespace {

// While reload_as_needed runs, the insns before the one being reloaded are
// numbered in chain order and their stores, calls and register copies are
// listed by register, so that find_equiv_reg, looking for a spilled pseudo
// register, goes straight to the insns that could answer or spoil its search
// instead of walking every insn back to the label.  Insns are numbered when a
// search first reaches past them; every listed fact is checked again against
// the insn as it is now before it counts, so an unlinked or rewritten insn
// never answers, and reload reports the insns it rewrites once numbered
// (rescan_equiv_insn, equiv_reg_renumbered) so that no new fact goes unlisted.
enum fact_kind { fact_copy, fact_store, fact_call, fact_mem_store, fact_push_store };

struct fact_entry {
  int64_t key;
  rtx insn;
};
using fact_list = std::vector<fact_entry>;

} // namespace

struct equiv_index {
  int64_t last_key = 0;
  int64_t label_key = 0; // the last label numbered
  std::vector<int64_t> key_of_uid;
  std::vector<fact_list> copies; // by pseudo: a SET's whole source or destination
  std::vector<fact_list> stores; // by register: stored into or clobbered
  fact_list calls, mem_stores, push_stores;
};

namespace {

int64_t index_key(const equiv_index &ix, rtx insn) {
  size_t uid = static_cast<size_t>(insn_uid(insn));
  return uid < ix.key_of_uid.size() ? ix.key_of_uid[uid] : 0;
}

// Calls FN(kind, regno) for each fact of Q that the search tests: the
// registers its stores and clobbers overwrite, its being a call, a store
// into memory as the whole pattern or through a push, and the pseudo
// registers that are the whole source or destination of one of its SETs.
template <typename F> void for_each_fact(rtx q, F &&fn) {
  if (q->code != INSN && q->code != JUMP_INSN && q->code != CALL_INSN)
    return;
  auto store = [&](rtx dest, bool single) {
    while (dest->code == SUBREG || dest->code == ZERO_EXTRACT || dest->code == SIGN_EXTRACT ||
           dest->code == STRICT_LOW_PART)
      dest = xexp(dest, 0);
    if (dest->code == REG) {
      int x = reg_number(dest);
      for (int k = 0, n = reg_count(x, dest->mode); k < n; k++)
        fn(fact_store, x + k);
    } else if (dest->code == MEM) {
      if (push_operand(dest, dest->mode))
        fn(fact_push_store, 0);
      if (single)
        fn(fact_mem_store, 0);
    }
  };
  auto copy = [&](rtx set) {
    if (q->code != INSN)
      return;
    if (set_src(set)->code == REG && reg_number(set_src(set)) >= first_pseudo_register)
      fn(fact_copy, reg_number(set_src(set)));
    if (set_dest(set)->code == REG && reg_number(set_dest(set)) >= first_pseudo_register)
      fn(fact_copy, reg_number(set_dest(set)));
  };
  if (q->code == CALL_INSN)
    fn(fact_call, 0);
  rtx pat = insn_pattern(q);
  if (pat->code == SET || pat->code == CLOBBER) {
    store(set_dest(pat), true);
    if (pat->code == SET)
      copy(pat);
  } else if (pat->code == PARALLEL) {
    for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
      rtx v = xvecexp(pat, 0, i);
      if (v->code == SET || v->code == CLOBBER)
        store(set_dest(v), false);
      if (v->code == SET)
        copy(v);
    }
  }
  if (q->code == CALL_INSN)
    for (rtx link = insn_call_usage_list(q); link; link = xexp(link, 1)) {
      rtx use = xexp(link, 0);
      if (use && use->code == CLOBBER)
        store(xexp(use, 0), false);
    }
}

// Whether Q is still in the chain: deleting an insn unlinks it (when
// optimizing; otherwise it stays, marked, and the walk still meets it).
bool linked(rtx q) {
  rtx prev = insn_previous(q), next = insn_next(q);
  return (prev == nullptr || insn_next(prev) == q) && (next == nullptr || insn_previous(next) == q);
}

bool has_fact(rtx q, fact_kind kind, int regno) {
  bool found = false;
  for_each_fact(q, [&](fact_kind k, int r) { found = found || (k == kind && r == regno); });
  return found;
}

fact_list *list_for(equiv_index &ix, fact_kind kind, int regno) {
  auto by_reg = [regno](std::vector<fact_list> &v) {
    if (static_cast<size_t>(regno) >= v.size())
      v.resize(static_cast<size_t>(regno) + 1);
    return &v[static_cast<size_t>(regno)];
  };
  switch (kind) {
  case fact_copy:
    return by_reg(ix.copies);
  case fact_store:
    return by_reg(ix.stores);
  case fact_call:
    return &ix.calls;
  case fact_mem_store:
    return &ix.mem_stores;
  case fact_push_store:
    return &ix.push_stores;
  }
  return nullptr;
}

// Lists the facts of Q under its key, keeping each list in key order.
void list_facts(equiv_index &ix, rtx q, int64_t key) {
  for_each_fact(q, [&](fact_kind kind, int regno) {
    fact_list &l = *list_for(ix, kind, regno);
    size_t at = l.size();
    while (at > 0 && l[at - 1].key > key)
      at--;
    if (at > 0 && l[at - 1].key == key && l[at - 1].insn == q)
      return;
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(at), fact_entry{key, q});
  });
}

// Numbers the insns between the last numbered one and INSN.
void number_insns_before(equiv_index &ix, rtx insn) {
  std::vector<rtx> fresh;
  for (rtx q = insn_previous(insn); q && index_key(ix, q) == 0; q = insn_previous(q))
    fresh.push_back(q);
  for (size_t i = fresh.size(); i-- > 0;) {
    rtx q = fresh[i];
    size_t uid = static_cast<size_t>(insn_uid(q));
    if (uid >= ix.key_of_uid.size())
      ix.key_of_uid.resize(uid + 1 + uid / 2, 0);
    int64_t key = ++ix.last_key;
    ix.key_of_uid[uid] = key;
    if (q->code == CODE_LABEL)
      ix.label_key = key;
    list_facts(ix, q, key);
  }
}

// True when an insn numbered after KEY still has the fact.
bool fact_after(equiv_index &ix, int64_t key, fact_kind kind, int regno) {
  fact_list &l = *list_for(ix, kind, regno);
  for (size_t i = l.size(); i-- > 0 && l[i].key > key;) {
    rtx q = l[i].insn;
    if (!linked(q)) {
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (has_fact(q, kind, regno))
      return true;
  }
  return false;
}

} // namespace

void equiv_index_deleter::operator()(equiv_index *index) const {
  delete index;
}

equiv_index_ptr make_equiv_index() {
  return equiv_index_ptr(new equiv_index);
}

void rescan_equiv_insn(equiv_index &ix, rtx insn) {
  if (int64_t key = index_key(ix, insn))
    list_facts(ix, insn, key);
}

void equiv_reg_renumbered(equiv_index &ix, int regno) {
  std::vector<rtx> touched;
  for (fact_kind kind : {fact_copy, fact_store}) {
    fact_list *l = list_for(ix, kind, regno);
    for (const fact_entry &e : *l)
      touched.push_back(e.insn);
  }
  for (rtx q : touched)
    rescan_equiv_insn(ix, q);
}

rtx find_equiv_reg(rtx goal, rtx insn, reg_class cls, int other, short *reload_reg_p, int goalreg,
                   machine_mode mode, const insn_reloads *reloads) {
  int regno = -1;
  int valueno;
  rtx value = nullptr;
  bool goal_mem = false, goal_const = false, need_stable_sp = false;

  if (goal == nullptr)
    regno = goalreg;
  else if (goal->code == REG)
    regno = reg_number(goal);
  else if (goal->code == MEM) {
    rtx addr = mem_address(goal);
    if (mem_volatile(goal))
      return nullptr;
    if (flag_float_store && get_mode_class(goal->mode) == float_class)
      return nullptr;
    if (addr->code == PRE_INC || addr->code == PRE_DEC || addr->code == POST_INC ||
        addr->code == POST_DEC)
      return nullptr;
    goal_mem = true;
  } else if (constant_p(goal))
    goal_const = true;
  else if (goal->code == PLUS && xexp(goal, 0) == stack_pointer_rtx && constant_p(xexp(goal, 1))) {
    goal_const = true;
    need_stable_sp = true;
  } else
    return nullptr;

  // A pseudo register with a hard register is never the true register of
  // an operand: no insn can hold it.
  if (regno >= first_pseudo_register && regno < max_regno && reg_renumber &&
      reg_renumber[regno] >= 0)
    return nullptr;

  // Whether P sets or copies the goal into a register of the wanted kind.
  auto holds_goal = [&](rtx p) -> bool {
    if (p->code != INSN)
      return false;
    if (reload_reg_p && insn_uid(p) >= reload_first_uid)
      return false;
    rtx pat = single_set(p);
    if (pat == nullptr)
      return false;
    rtx tem = nullptr;
    rtx dest = set_dest(pat), src = set_src(pat);
    if (regno >= 0 && true_regnum(src) == regno && (valueno = true_regnum(value = dest)) >= 0) {
    } else if (regno >= 0 && true_regnum(dest) == regno &&
               (valueno = true_regnum(value = src)) >= 0) {
    } else if (goal_const && rtx_equal_p(src, goal) && (valueno = true_regnum(value = dest)) >= 0) {
    } else if (goal_mem && rtx_renumbered_equal_p(goal, src) &&
               (valueno = true_regnum(value = dest)) >= 0) {
    } else if (goal_mem && rtx_renumbered_equal_p(goal, dest) &&
               (valueno = true_regnum(value = src)) >= 0) {
    } else if (goal_const && (tem = find_reg_note(p, REG_EQUIV, nullptr)) &&
               rtx_equal_p(xexp(tem, 0), goal) && (valueno = true_regnum(value = dest)) >= 0) {
    } else if (goal_const && goal->code == CONST_INT && dest->code == REG &&
               (tem = find_reg_note(p, REG_EQUIV, nullptr)) && xexp(tem, 0)->code == CONST_DOUBLE &&
               get_mode_class(xexp(tem, 0)->mode) == float_class) {
      rtx w0 = operand_subword(xexp(tem, 0), 0, 0, VOIDmode);
      rtx w1 = operand_subword(xexp(tem, 0), 1, 0, VOIDmode);
      if (w0 && w0->code == CONST_INT && intval(w0) == intval(goal))
        value = operand_subword(dest, 0, 0, VOIDmode);
      else if (w1 && w1->code == CONST_INT && intval(w1) == intval(goal))
        value = operand_subword(dest, 1, 0, VOIDmode);
      else
        return false;
      if (value == nullptr || (valueno = true_regnum(value)) < 0)
        return false;
    } else {
      return false;
    }
    return other >= 0 ? valueno == other
                      : valueno < hard_register_count && class_contains_regno(cls, valueno);
  };

  bool goal_mem_addr_varies = false;
  if (goal_mem) {
    rtx addr = mem_address(goal);
    rtx_code c = addr->code;
    goal_mem_addr_varies = !(c == LABEL_REF || c == SYMBOL_REF || c == CONST_INT || c == HIGH ||
                             (c == CONST && pic_legitimate_p(addr)));
  }
  int goal_n = regno >= 0 ? reg_count(regno, mode) : 0;

  // Whether a store into dest, in an insn between the one that holds the
  // goal and insn, overwrites the goal or the register found holding it
  // (value_regno and value_nregs on), or a pushed stack pointer when the
  // answer needs a stable one.
  auto dest_conflicts = [&](rtx dest, bool single, int value_regno, int value_nregs,
                            bool stable_sp) -> bool {
    while (dest->code == SUBREG || dest->code == ZERO_EXTRACT || dest->code == SIGN_EXTRACT ||
           dest->code == STRICT_LOW_PART)
      dest = xexp(dest, 0);
    if (dest->code == REG) {
      int xregno = reg_number(dest);
      int xnregs = reg_count(xregno, dest->mode);
      if (regno >= 0 && xregno < regno + goal_n && xregno + xnregs > regno)
        return true;
      if (xregno < value_regno + value_nregs && xregno + xnregs > value_regno)
        return true;
      if (goal_mem_addr_varies && reg_overlap_mentioned_for_reload_p(dest, goal, reloads))
        return true;
      return false;
    }
    if (dest->code == MEM) {
      if (goal_mem && !push_operand(dest, dest->mode))
        return true;
      if (push_operand(dest, dest->mode) && stable_sp)
        return true;
      if (single && regno >= first_pseudo_register && equiv_memory_loc(regno))
        return true;
    }
    return false;
  };

  // Whether q, between the insn that holds the goal and insn, spoils the
  // answer: a store or clobber as above, or a call that clobbers the goal
  // register, the value register or memory, or may move the stack pointer.
  auto spoils = [&](rtx q, int value_regno, int value_nregs, bool stable_sp) -> bool {
    if (q->code != INSN && q->code != JUMP_INSN && q->code != CALL_INSN)
      return false;
    if (q->code == CALL_INSN) {
      if ((regno >= 0 && regno < hard_register_count && call_used_regs[regno]) ||
          (value_regno < hard_register_count && call_used_regs[value_regno]) || goal_mem ||
          stable_sp)
        return true;
    }
    rtx pat = insn_pattern(q);
    if (pat->code == SET || pat->code == CLOBBER) {
      if (dest_conflicts(set_dest(pat), true, value_regno, value_nregs, stable_sp))
        return true;
    } else if (pat->code == PARALLEL) {
      for (int i = xveclen(pat, 0) - 1; i >= 0; i--) {
        rtx v = xvecexp(pat, 0, i);
        if ((v->code == SET || v->code == CLOBBER) &&
            dest_conflicts(set_dest(v), false, value_regno, value_nregs, stable_sp))
          return true;
      }
    }
    if (q->code == CALL_INSN)
      for (rtx link = insn_call_usage_list(q); link; link = xexp(link, 1)) {
        rtx use = xexp(link, 0);
        if (use && use->code == CLOBBER &&
            dest_conflicts(xexp(use, 0), false, value_regno, value_nregs, stable_sp))
          return true;
      }
    return false;
  };

  // For a spilled pseudo register, reload's index names the only insns that
  // can hold it: the copies of the register, the nearest first.
  equiv_index *ix = reloads ? reloads->equiv_search : nullptr;
  bool indexed = ix && goal && goal->code == REG && regno >= first_pseudo_register &&
                 regno < max_regno && other < 0 && reload_reg_p == nullptr &&
                 index_key(*ix, insn) == 0;
  rtx p = insn;
  if (indexed) {
    number_insns_before(*ix, insn);
    fact_list &copies = *list_for(*ix, fact_copy, regno);
    p = nullptr;
    for (size_t i = copies.size(); i-- > 0 && copies[i].key > ix->label_key;) {
      rtx q = copies[i].insn;
      if (linked(q) && holds_goal(q)) {
        p = q;
        break;
      }
    }
    if (p == nullptr)
      return nullptr;
  } else {
    // With one register acceptable, an insn on the way back that would spoil
    // it ends the search: whatever insn beyond it held the goal, the answer
    // would be null.
    int other_nregs = other >= 0 ? reg_count(other, mode) : 0;
    bool other_stable_sp = need_stable_sp || other == stack_pointer_regnum ||
                           (goal_mem && reg_mentioned_p(stack_pointer_rtx, goal));
    for (;;) {
      p = insn_previous(p);
      if (p == nullptr || p->code == CODE_LABEL)
        return nullptr;
      if (holds_goal(p))
        break;
      if (other >= 0 && spoils(p, other, other_nregs, other_stable_sp))
        return nullptr;
    }
  }

  if (find_reg_note(p, REG_UNUSED, value))
    return nullptr;
  if (valueno == stack_pointer_regnum || (goal_mem && reg_mentioned_p(stack_pointer_rtx, goal)))
    need_stable_sp = true;
  if (value->mode != mode)
    return nullptr;
  int nregs = reg_count(valueno, mode);
  if (goal_mem && value == set_dest(single_set(p)) &&
      refers_to_regno_for_reload_p(valueno, valueno + nregs, goal, nullptr, reloads))
    return nullptr;
  if (regno >= 0) {
    int goal_n = reg_count(regno, mode);
    if (regno + goal_n > valueno && valueno + nregs > regno)
      return nullptr;
  }
  if (reload_reg_p) {
    if (valueno < hard_register_count && reload_reg_p[valueno] >= 0)
      return nullptr;
    for (int i = 0; i < reloads->n_reloads; i++)
      if (rtx rreg = reloads->reload_reg_rtx[i]; rreg && reloads->reload_in[i]) {
        int r = reg_number(rreg);
        int rn = hard_reg_count_for_mode(r, rreg->mode);
        if (r < valueno + nregs && valueno < r + rn)
          return nullptr;
      }
  }

  if (indexed) {
    // What the walk below would meet between P and INSN, from the lists.
    int64_t key = index_key(*ix, p);
    if (fact_after(*ix, key, fact_store, regno))
      return nullptr;
    for (int r = valueno; r < valueno + nregs; r++)
      if (fact_after(*ix, key, fact_store, r))
        return nullptr;
    if (((valueno < hard_register_count && call_used_regs[valueno]) || need_stable_sp) &&
        fact_after(*ix, key, fact_call, 0))
      return nullptr;
    if (need_stable_sp && fact_after(*ix, key, fact_push_store, 0))
      return nullptr;
    if (equiv_memory_loc(regno) && fact_after(*ix, key, fact_mem_store, 0))
      return nullptr;
    return value;
  }

  for (rtx q = insn_previous(insn); q != p; q = insn_previous(q))
    if (spoils(q, valueno, nregs, need_stable_sp))
      return nullptr;
  return value;
}

int find_inc_amount(rtx x, rtx inced) {
  rtx_code code = x->code;
  if (code == MEM) {
    rtx addr = mem_address(x);
    if ((addr->code == PRE_DEC || addr->code == PRE_INC || addr->code == POST_DEC ||
         addr->code == POST_INC) &&
        xexp(addr, 0) == inced)
      return get_mode_size(x->mode);
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e' && xexp(x, i)) {
      if (int tem = find_inc_amount(xexp(x, i), inced))
        return tem;
    }
    if (fmt[i] == 'E' && xvec(x, i))
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (int tem = find_inc_amount(xvecexp(x, i, j), inced))
          return tem;
  }
  return 0;
}

bool regno_clobbered_p(int regno, rtx insn) {
  if (insn == nullptr)
    return false;
  rtx pat = insn_pattern(insn);
  auto clobbers = [regno](rtx x) {
    return x->code == CLOBBER && xexp(x, 0)->code == REG && reg_number(xexp(x, 0)) == regno;
  };
  if (clobbers(pat))
    return true;
  if (pat->code == PARALLEL)
    for (int i = xveclen(pat, 0) - 1; i >= 0; i--)
      if (clobbers(xvecexp(pat, 0, i)))
        return true;
  return false;
}

void insn_reloads::debug_reload() {
  std::fprintf(stderr, "\nn_reloads = %d\n", n_reloads);
  for (int r = 0; r < n_reloads; r++) {
    std::fprintf(stderr, "\nRELOAD %d\n", r);
    if (reload_in[r]) {
      std::fprintf(stderr, "\nreload_in (%s) = ", mode_name[reload_inmode[r]]);
      debug_rtx(reload_in[r]);
    }
    if (reload_out[r]) {
      std::fprintf(stderr, "\nreload_out (%s) = ", mode_name[reload_outmode[r]]);
      debug_rtx(reload_out[r]);
    }
    std::fprintf(stderr, "%s, ", reg_class_names[reload_reg_class[r]]);
    std::fprintf(stderr, "%s (opnum = %d)", reload_when_needed_name[reload_when_needed[r]],
                 reload_opnum[r]);
    if (reload_optional[r])
      std::fputs(", optional", stderr);
    if (reload_in[r])
      std::fprintf(stderr, ", inc by %d\n", reload_inc[r]);
    // The flag forbids combining: the listing says so.
    if (reload_nocombine[r])
      std::fputs(", can't combine", stderr);
    if (reload_secondary_p[r])
      std::fputs(", secondary_reload_p", stderr);
    if (reload_in_reg[r]) {
      std::fputs("\nreload_in_reg:\t\t\t", stderr);
      debug_rtx(reload_in_reg[r]);
    }
    if (reload_reg_rtx[r]) {
      std::fputs("\nreload_reg_rtx:\t\t\t", stderr);
      debug_rtx(reload_reg_rtx[r]);
    }
    const char *prefix = "\n";
    if (reload_secondary_in_reload[r] != -1) {
      std::fputs("\nsecondary_in_reload = ", stderr);
      std::fprintf(stderr, "%d ", reload_secondary_in_reload[r]);
      prefix = ", ";
    }
    if (reload_secondary_out_reload[r] != -1)
      std::fprintf(stderr, "%ssecondary_out_reload = %d", prefix, reload_secondary_out_reload[r]);
    prefix = "\n";
    if (reload_secondary_in_icode[r] != CODE_FOR_nothing) {
      std::fprintf(stderr, "\nsecondary_in_icode = %s", insn_name[reload_secondary_in_icode[r]]);
      prefix = ", ";
    }
    if (reload_secondary_out_icode[r] != CODE_FOR_nothing)
      std::fprintf(stderr, "%ssecondary_out_icode = %s ", prefix,
                   insn_name[reload_secondary_out_icode[r]]);
    std::fputs("\n", stderr);
  }
  std::fputs("\n", stderr);
}
