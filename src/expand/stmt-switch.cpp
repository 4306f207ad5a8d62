// Switch statements, second half: the dispatch code emitted when a switch
// closes (a direct jump for a constant index, a jump table for many dense
// cases, otherwise a balanced tree of compares), moved to the start of the
// switch.
#include <cstdlib>
#include <vector>

#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "opt/jump.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "tree/builtins.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"

namespace {

// Closes a switch whose body is already in the insn chain. expand_end_case merges and measures the
// cases collected on the nesting entry, then lets emit_jump_table or emit_decision_tree write the
// dispatch code at the end of the chain, from where it is moved in front of the body. The tree
// path rewires the right-linked case list in place through balance_case_nodes, and emit_case_nodes
// walks the result. Grouping, conversion of the bounds and the minimum and maximum scan must come
// before balancing, since they follow the right links as a plain ascending list.
stmt_state_t &S = stmt_state;

// The case-value weights of the character classes, indexed from -1.
int16_t *cost_table;
// Set by emit_decision_tree just before balancing and read by the recursive balance_case_nodes
// calls. cost_of may be used only while this is nonzero, because only then are the case values
// known to lie inside the table.
int use_cost_table;

// Fewer cases than this are dispatched by compares; the casesi pattern of
// embedded PIC code pays off sooner.
int case_values_threshold() {
  return have_casesi() ? 4 : 5;
}

// The weight of each case value from -1 to 127: text characters weigh by
// how often they are likely to be tested, control characters mark a value
// as no text.
struct cost_range {
  int first;
  int last;
  int16_t cost;
};
// The ranges cover -1 to 127 without a gap, which matters because the table comes from xmalloc and
// is written only through them. A negative weight is a veto in estimate_case_costs and so does not
// reach the sums in balance_case_nodes.
constexpr cost_range cost_ranges[] = {
    {-1, -1, 0},  {0, 0, 4},    {1, 7, -1},    {8, 8, 1},     {9, 9, 4},      {10, 10, 2},
    {11, 12, 1},  {13, 31, -1}, {32, 32, 8},   {33, 47, 8},   {48, 57, 16},   {58, 64, 8},
    {65, 90, 16}, {91, 96, 8},  {97, 122, 16}, {123, 126, 8}, {127, 127, -1},
};

void build_cost_table() {
  auto *storage = static_cast<int16_t *>(xmalloc(129 * sizeof(int16_t)));
  // The 129 entries stand for -1 to 127; moving the base up by one makes cost_table[-1] the first
  // allocated element.
  cost_table = storage + 1;
  for (const cost_range &r : cost_ranges)
    for (int i = r.first; i <= r.last; i++)
      cost_table[i] = r.cost;
}

int cost_of(tree value) {
  return cost_table[static_cast<int32_t>(tree_int_cst_low(value))];
}

// Signed double-word less-than, whatever the constants' types.
bool int_cst_lt(tree a, tree b) {
  return tree_int_cst_high(a) < tree_int_cst_high(b) ||
         (tree_int_cst_high(a) == tree_int_cst_high(b) &&
          tree_int_cst_low(a) < tree_int_cst_low(b));
}

// 1 when every case lies in -1..127 and covers no control character.
int estimate_case_costs(case_node *node) {
  tree min_ascii = build_int_2(static_cast<uint32_t>(-1), -1);
  tree max_ascii = lang_hooks.convert(node->high->type, build_int_2(127, 0));
  if (!cost_table)
    build_cost_table();
  for (case_node *n = node; n; n = n->right) {
    // This test must precede the loop, which indexes the table with the raw values. One case at
    // 200 is enough to refuse the whole list, and balancing then counts nodes instead.
    if (int_cst_lt(n->low, min_ascii) || int_cst_lt(max_ascii, n->high))
      return 0;
    for (int32_t i = static_cast<int32_t>(tree_int_cst_low(n->low));
         i <= static_cast<int32_t>(tree_int_cst_low(n->high)); i++)
      if (cost_table[i] < 0)
        return 0;
  }
  return 1;
}

// Merges neighbouring cases whose labels lead to the same code.
void group_case_nodes(case_node *head) {
  // Runs on the still linear list, so a merge needs only a new high bound and a relinked right
  // pointer: cases 1, 2 and 3 with the same code become one node 1..3. Labels are compared by the
  // next real insn, so different labels with nothing between them count as one destination.
  case_node *node = head;
  while (node) {
    rtx lb = next_real_insn(label_rtx(node->label));
    case_node *np = node;
    while ((np = np->right) != nullptr && next_real_insn(label_rtx(np->label)) == lb) {
      tree next_value = fold(build(plus_expr, node->high->type, node->high, integer_one_node));
      if (!tree_int_cst_equal(np->low, next_value) || !tree_int_cst_lt(node->high, next_value))
        break;
      node->high = np->high;
    }
    node->right = np;
    node = np;
  }
}

// Turns an ascending list linked through right into a tree: a pivot becomes the root, the nodes
// before it the left subtree and those after it the right one. Parent links are filled in as well,
// because the bound tests climb them. One or two nodes stay a chain.
void balance_case_nodes(case_node **head, case_node *parent) {
  case_node *np = *head;
  if (!np)
    return;
  int cost = 0;
  int i = 0;
  int ranges = 0;
  for (; np; np = np->right) {
    if (!tree_int_cst_equal(np->low, np->high)) {
      ranges++;
      if (use_cost_table)
        cost += cost_of(np->high);
    }
    if (use_cost_table)
      cost += cost_of(np->low);
    i++;
  }

  if (i <= 2) {
    np = *head;
    np->parent = parent;
    for (; np->right; np = np->right)
      np->right->parent = np;
    return;
  }

  case_node **npp = head;
  case_node *left = *npp;
  if (use_cost_table) {
    int n_moved = 0;
    // Half the total weight, rounded up; the node that uses it up becomes the pivot. Single values
    // weighing 16, 16, 8 and 8 sum to 48, half is 24: the first leaves 8, the second goes below
    // zero and is the root.
    i = (cost + 1) / 2;
    while (true) {
      if (!tree_int_cst_equal((*npp)->low, (*npp)->high))
        i -= cost_of((*npp)->high);
      i -= cost_of((*npp)->low);
      if (i <= 0)
        break;
      npp = &(*npp)->right;
      n_moved++;
    }
    if (n_moved == 0) {
      // The first node already carries half the weight: it stays the
      // root, its right chain a list.
      np = *head;
      np->parent = parent;
      balance_case_nodes(&np->left, np);
      for (; np->right; np = np->right)
        np->right->parent = np;
      return;
    }
  } else if (i == 3) {
    npp = &(*npp)->right;
  } else {
    // A range counts twice because it takes two compares. Five nodes with one range give (5 + 1 +
    // 1) / 2 = 3; if the range comes first it uses two, and the second node uses the last and
    // becomes the root.
    i = (i + ranges + 1) / 2;
    while (true) {
      if (!tree_int_cst_equal((*npp)->low, (*npp)->high))
        i--;
      i--;
      if (i <= 0)
        break;
      npp = &(*npp)->right;
    }
  }
  *head = np = *npp;
  *npp = nullptr;
  // Clearing the link to the pivot has ended the left list just before it. The pivot cannot be the
  // first node here, or that would have cleared the head: four single values give a count of 2, of
  // which the first uses 1, and a leading range uses 2 of at least 3.
  np->parent = parent;
  np->left = left;
  balance_case_nodes(&np->left, np);
  balance_case_nodes(&np->right, np);
}

// Whether the values just below the node's low (above its high) are
// already excluded by the compares on the way to the node.
int node_has_low_bound(case_node *node, tree index_type) {
  // The low side is closed if low is the minimum of the index type or an ancestor ends at low - 1:
  // below an ancestor 4..6, a node starting at 7 sees no smaller index. A left child keeps the
  // side open, as smaller values are still to be tested there.
  tree min = as_type(index_type)->min;
  if (min && tree_int_cst_equal(node->low, min))
    return 1;
  if (node->left)
    return 0;
  tree low_minus_one = fold(build(minus_expr, node->low->type, node->low, integer_one_node));
  if (!tree_int_cst_lt(low_minus_one, node->low))
    return 0;
  for (case_node *p = node->parent; p; p = p->parent)
    if (tree_int_cst_equal(low_minus_one, p->high))
      return 1;
  return 0;
}

// Mirror of node_has_low_bound: high is the maximum of the type, or an ancestor starts at high +
// 1. The comparison after the addition rejects a sum that wrapped.
int node_has_high_bound(case_node *node, tree index_type) {
  tree max = as_type(index_type)->max;
  if (max && tree_int_cst_equal(node->high, max))
    return 1;
  if (node->right)
    return 0;
  tree high_plus_one = fold(build(plus_expr, node->high->type, node->high, integer_one_node));
  if (tree_int_cst_lt(high_plus_one, node->high))
    return 0;
  for (case_node *p = node->parent; p; p = p->parent)
    if (tree_int_cst_equal(high_plus_one, p->low))
      return 1;
  return 0;
}

// With both sides closed the index can only be one of the node's own values, so its label is
// reached without a further compare.
int node_is_bounded(case_node *node, tree index_type) {
  return node_has_low_bound(node, index_type) && node_has_high_bound(node, index_type);
}

struct case_branches {
  rtx (*gt)(rtx);
  rtx (*ge)(rtx);
  rtx (*lt)(rtx);
  rtx (*le)(rtx);
};

rtx expand_bound(tree value) {
  return expand_expr(value, nullptr, VOIDmode, 0);
}

void compare_and_branch(rtx index, tree bound, rtx_code code, rtx (*branch)(rtx), rtx label,
                        int unsignedp) {
  emit_cmp_insn(index, expand_bound(bound), code, nullptr, get_mode(index), unsignedp, 0);
  emit_jump_insn(branch(label));
}

// Emits the tests for a node and its subtrees. If no case matches, control can fall out of the end
// of this code, so the caller must follow it with a jump to the default label.
void emit_case_nodes(rtx index, case_node *node, rtx default_label, tree index_type) {
  int unsignedp = type_unsigned(index_type);
  const case_branches b = unsignedp ? case_branches{gen_bgtu, gen_bgeu, gen_bltu, gen_bleu}
                                    : case_branches{gen_bgt, gen_bge, gen_blt, gen_ble};

  if (node_is_bounded(node, index_type)) {
    emit_jump(label_rtx(node->label));
    return;
  }

  if (tree_int_cst_equal(node->low, node->high)) {
    do_jump_if_equal(index, expand_bound(node->low), label_rtx(node->label), unsignedp);
    if (node->right && node->left) {
      if (node_is_bounded(node->right, index_type)) {
        compare_and_branch(index, node->high, GT, b.gt, label_rtx(node->right->label), unsignedp);
        emit_case_nodes(index, node->left, default_label, index_type);
      } else if (node_is_bounded(node->left, index_type)) {
        compare_and_branch(index, node->high, LT, b.lt, label_rtx(node->left->label), unsignedp);
        emit_case_nodes(index, node->right, default_label, index_type);
      } else {
        // Neither child can be reached by a plain jump, so larger values go to a fresh label
        // behind the code of the left subtree. The left part has to be closed with a jump to the
        // default, or it would run on into the tests of the right part.
        tree test_label = build_decl(label_decl, nullptr, nullptr);
        compare_and_branch(index, node->high, GT, b.gt, label_rtx(test_label), unsignedp);
        emit_case_nodes(index, node->left, default_label, index_type);
        emit_jump_if_reachable(default_label);
        expand_label(test_label);
        emit_case_nodes(index, node->right, default_label, index_type);
      }
    } else if (node->right) {
      case_node *r = node->right;
      if (r->right || r->left || !tree_int_cst_equal(r->low, r->high)) {
        // The child relies on smaller values being gone. A child 6..9 under the node 5 takes its
        // low bound from its parent, so without this compare an index of 2 would be accepted as
        // part of 6..9.
        if (!node_has_low_bound(node, index_type))
          compare_and_branch(index, node->high, LT, b.lt, default_label, unsignedp);
        emit_case_nodes(index, r, default_label, index_type);
      } else {
        do_jump_if_equal(index, expand_bound(r->low), label_rtx(r->label), unsignedp);
      }
    } else if (node->left) {
      case_node *l = node->left;
      if (l->left || l->right || !tree_int_cst_equal(l->low, l->high)) {
        if (!node_has_high_bound(node, index_type))
          compare_and_branch(index, node->high, GT, b.gt, default_label, unsignedp);
        emit_case_nodes(index, l, default_label, index_type);
      } else {
        do_jump_if_equal(index, expand_bound(l->low), label_rtx(l->label), unsignedp);
      }
    }
    return;
  }

  if (node->right && node->left) {
    tree test_label = nullptr;
    if (node_is_bounded(node->right, index_type)) {
      compare_and_branch(index, node->high, GT, b.gt, label_rtx(node->right->label), unsignedp);
    } else {
      test_label = build_decl(label_decl, nullptr, nullptr);
      compare_and_branch(index, node->high, GT, b.gt, label_rtx(test_label), unsignedp);
    }
    // Values above high have branched away already, so one compare with low decides membership,
    // and what falls through lies below the range.
    compare_and_branch(index, node->low, GE, b.ge, label_rtx(node->label), unsignedp);
    emit_case_nodes(index, node->left, default_label, index_type);
    if (test_label) {
      emit_jump_if_reachable(default_label);
      expand_label(test_label);
      emit_case_nodes(index, node->right, default_label, index_type);
    }
  } else if (node->right) {
    if (!node_has_low_bound(node, index_type))
      compare_and_branch(index, node->low, LT, b.lt, default_label, unsignedp);
    compare_and_branch(index, node->high, LE, b.le, label_rtx(node->label), unsignedp);
    emit_case_nodes(index, node->right, default_label, index_type);
  } else if (node->left) {
    if (!node_has_high_bound(node, index_type))
      compare_and_branch(index, node->high, GT, b.gt, default_label, unsignedp);
    compare_and_branch(index, node->low, GE, b.ge, label_rtx(node->label), unsignedp);
    emit_case_nodes(index, node->left, default_label, index_type);
  } else {
    if (!node_has_high_bound(node, index_type))
      compare_and_branch(index, node->high, GT, b.gt, default_label, unsignedp);
    if (!node_has_low_bound(node, index_type))
      compare_and_branch(index, node->low, LT, b.lt, default_label, unsignedp);
    emit_jump(label_rtx(node->label));
  }
}

// Index expressions whose value is known at compile time though they are
// not written as constants.
bool constant_index_p(tree index_expr) {
  if (index_expr->code == integer_cst)
    return true;
  if (index_expr->code == call_expr) {
    tree fn = tree_operand(index_expr, 0);
    if (fn->code == addr_expr && tree_operand(fn, 0)->code == function_decl &&
        as_decl(tree_operand(fn, 0))->built_in &&
        as_decl(tree_operand(fn, 0))->built_in_code == built_in_classify_type)
      return true;
  }
  return index_expr->code == compound_expr && tree_operand(index_expr, 1)->code == integer_cst;
}

void emit_decision_tree(nesting_entry *thiscase, tree index_expr, tree index_type, tree orig_index,
                        rtx default_label) {
  int unsignedp = type_unsigned(index_type);
  rtx index = expand_expr(index_expr, nullptr, VOIDmode, 0);
  machine_mode mode = get_mode(index);
  // If the machine has no compare for the index mode, the index is widened to the next integer
  // mode that has one. Extension follows the signedness of the type so that the order of values is
  // kept.
  if (get_mode_class(mode) == int_class && cmp_optab->per_mode[mode].insn_code == insn_code_count) {
    for (machine_mode wider = get_mode_wider_mode(mode); wider != VOIDmode;
         wider = get_mode_wider_mode(wider))
      if (cmp_optab->per_mode[wider].insn_code != insn_code_count) {
        index = convert_to_mode(wider, index, unsignedp);
        break;
      }
  }
  emit_queue();
  do_pending_stack_adjust();
  index = protect_from_queue(index, 0);
  if (get_code(index) == MEM)
    index = copy_to_reg(index);

  case_node *cases = thiscase->data.case_stmt.cases;
  if (get_code(index) == CONST_INT || index_expr->code == integer_cst) {
    // The index may expand to a constant though it is not written as one. It is rebuilt as a tree
    // constant for the search below; the high word is -1 only for a negative value of a signed
    // type.
    if (index_expr->code != integer_cst) {
      host_wide_int v = intval(index);
      index_expr = build_int_2(static_cast<uint32_t>(v), unsignedp || v >= 0 ? 0 : -1);
      index_expr = lang_hooks.convert(index_type, index_expr);
    }
    case_node *n = cases;
    for (; n; n = n->right)
      if (!tree_int_cst_lt(index_expr, n->low) && !tree_int_cst_lt(n->high, index_expr))
        break;
    emit_jump(n ? label_rtx(n->label) : default_label);
    return;
  }
  // Enumerations are balanced by count even if their values fall inside the table, since character
  // weights say nothing about them. The flag must be set before balance_case_nodes reads it.
  use_cost_table = orig_index->type->code != enumeral_type && estimate_case_costs(cases);
  balance_case_nodes(&thiscase->data.case_stmt.cases, nullptr);
  emit_case_nodes(index, thiscase->data.case_stmt.cases, default_label, index_type);
  emit_jump_if_reachable(default_label);
}

void emit_jump_table(nesting_entry *thiscase, tree index_expr, tree index_type, tree minval,
                     tree range, rtx table_label, rtx default_label) {
  tree orig_minval = minval;
  machine_mode pmode = pointer_mode();
  if (have_casesi()) {
    machine_mode index_mode = insn_operand_mode[CODE_FOR_casesi][0];
    rtx index;
    // The index is wider than the casesi operand, so the range check is made on index - minval in
    // the wide mode. Truncating first could bring a value back into range: 65536 cut to 16 bits is
    // 0. The unsigned compare also catches values below minval, whose difference wraps to a large
    // number.
    if (get_mode_bitsize(as_type(index_type)->mode) > get_mode_bitsize(index_mode)) {
      machine_mode wide_mode = as_type(index_type)->mode;
      rtx rangertx = expand_expr(range, nullptr, VOIDmode, 0);
      index_expr = fold(build(minus_expr, index_type, index_expr, minval));
      minval = integer_zero_node;
      index = expand_expr(index_expr, nullptr, VOIDmode, 0);
      emit_cmp_insn(rangertx, index, LTU, nullptr, wide_mode, 1, 0);
      emit_jump_insn(gen_bltu(default_label));
      index = convert_to_mode(index_mode, index, 0);
    } else {
      if (as_type(index_type)->mode != index_mode)
        index_expr = lang_hooks.convert(lang_hooks.type_for_size(get_mode_bitsize(index_mode), 0),
                                        index_expr);
      index = expand_expr(index_expr, nullptr, VOIDmode, 0);
    }
    emit_queue();
    index = protect_from_queue(index, 0);
    do_pending_stack_adjust();
    rtx ops[3] = {index, expand_expr(minval, nullptr, VOIDmode, 0),
                  expand_expr(range, nullptr, VOIDmode, 0)};
    for (int i = 0; i < 3; i++) {
      machine_mode op_mode = insn_operand_mode[CODE_FOR_casesi][i];
      if (!insn_operand_predicate[CODE_FOR_casesi][i](ops[i], op_mode))
        ops[i] = copy_to_mode_reg(op_mode, ops[i]);
    }
    emit_jump_insn(gen_casesi(ops[0], ops[1], ops[2], table_label, default_label));
  } else {
    index_expr = lang_hooks.convert(thiscase->data.case_stmt.index_type,
                                    fold(build(minus_expr, index_type, index_expr, minval)));
    index_type = index_expr->type;
    rtx index = expand_expr(index_expr, nullptr, VOIDmode, 0);
    emit_queue();
    index = protect_from_queue(index, 0);
    do_pending_stack_adjust();
    do_tablejump(index, as_type(index_type)->mode, expand_expr(range, nullptr, VOIDmode, 0),
                 table_label, default_label);
  }

  // The range is maximum minus minimum, so the table has one entry more: cases from 3 to 9 give a
  // range of 6 and 7 entries. expand_end_case comes here only with a zero high word, so the low
  // word is enough.
  uint32_t ncases = tree_int_cst_low(range) + 1;
  std::vector<rtx> labelvec(ncases, nullptr);
  uint32_t base = tree_int_cst_low(orig_minval);
  for (case_node *n = thiscase->data.case_stmt.cases; n; n = n->right) {
    uint32_t last = tree_int_cst_low(n->high);
    // Unsigned wraparound makes negative bases work: with base -2 and a case at 1 the slot is 1 -
    // (-2) = 3. The end test is an equality made after the store, so the last value of the range
    // is filled too.
    for (uint32_t i = tree_int_cst_low(n->low) - base;; i++) {
      labelvec[i] = gen_rtx(LABEL_REF, pmode, label_rtx(n->label));
      if (i + base == last)
        break;
    }
  }
  for (rtx &entry : labelvec)
    if (!entry)
      entry = gen_rtx(LABEL_REF, pmode, default_label);

  emit_label(table_label);
  rtvec entries = gen_rtvec_v(static_cast<int>(ncases), labelvec.data());
  if (flag_pic)
    emit_jump_insn(gen_rtx(ADDR_DIFF_VEC, pmode, gen_rtx(LABEL_REF, pmode, table_label), entries));
  else
    emit_jump_insn(gen_rtx(ADDR_VEC, pmode, entries));
  emit_barrier();
}

} // namespace

// Two constants are decided here and now, giving a jump or no code. Otherwise the mode comes from
// op2 if op1 has none, as is the case for an integer constant.
void do_jump_if_equal(rtx op1, rtx op2, rtx label, int unsignedp) {
  if (get_code(op1) == CONST_INT && get_code(op2) == CONST_INT) {
    if (intval(op1) == intval(op2))
      emit_jump(label);
    return;
  }
  machine_mode mode = get_mode(op1);
  if (mode == VOIDmode)
    mode = get_mode(op2);
  emit_cmp_insn(op1, op2, EQ, nullptr, mode, unsignedp, 0);
  emit_jump_insn(gen_beq(label));
}

// A barrier at the end of the chain means that control does not arrive there, so a jump would be
// dead code.
void emit_jump_if_reachable(rtx label) {
  rtx last = get_last_insn();
  if (!last || get_code(last) != BARRIER)
    emit_jump(label);
}

void expand_end_case(tree orig_index) {
  if (output_bytecode) {
    bc_expand_end_case(orig_index);
    return;
  }
  nesting_entry *thiscase = S.case_stack;
  rtx table_label = gen_label_rtx();
  tree index_expr = thiscase->data.case_stmt.index;
  tree index_type = index_expr->type;
  do_pending_stack_adjust();

  if (index_type != error_mark_node) {
    if (!thiscase->data.case_stmt.default_label && orig_index->type->code == enumeral_type &&
        index_expr->code != integer_cst)
      check_for_full_enumeration_handling(orig_index->type);

    if (!thiscase->data.case_stmt.label_seen) {
      for (rtx insn = get_last_insn(); insn && insn != thiscase->data.case_stmt.start_insn;
           insn = insn_previous(insn)) {
        if (get_code(insn) == NOTE)
          continue;
        if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == USE)
          continue;
        warning("unreachable code at beginning of %s", thiscase->data.case_stmt.construct_name);
        break;
      }
    }

    // Without a default the unmatched values continue here, behind the body. The label must be
    // placed before before_case is taken, or it would be moved to the front with the dispatch
    // code.
    if (!thiscase->data.case_stmt.default_label) {
      thiscase->data.case_stmt.default_label = build_decl(label_decl, nullptr, nullptr);
      expand_label(thiscase->data.case_stmt.default_label);
    }
    rtx default_label = label_rtx(thiscase->data.case_stmt.default_label);
    rtx before_case = get_last_insn();

    group_case_nodes(thiscase->data.case_stmt.cases);
    int count = 0;
    tree minval = nullptr;
    tree maxval = nullptr;
    for (case_node *n = thiscase->data.case_stmt.cases; n; n = n->right) {
      if (n->low->code != integer_cst || n->high->code != integer_cst)
        internal_error("expand_end_case: case bound is not an integer_cst");
      n->low = lang_hooks.convert(index_type, n->low);
      n->high = lang_hooks.convert(index_type, n->high);
      if (count++ == 0) {
        minval = n->low;
        maxval = n->high;
      } else {
        if (int_cst_lt(n->low, minval))
          minval = n->low;
        if (int_cst_lt(maxval, n->high))
          maxval = n->high;
      }
      if (!tree_int_cst_equal(n->low, n->high))
        count++;
    }
    // Folding 0 - 0 wraps the zero so that it is no null pointer constant;
    // the span itself is the constant inside.
    tree range = count ? strip_nops(fold(build(minus_expr, index_type, maxval, minval))) : nullptr;

    if (count == 0) {
      expand_expr(index_expr, const0_rtx, VOIDmode, 0);
      emit_queue();
      emit_jump(default_label);
    } else if (tree_int_cst_high(range) != 0 || count < case_values_threshold() ||
               tree_int_cst_low(range) > 10u * static_cast<uint32_t>(count) ||
               constant_index_p(index_expr)) {
      // A range adds two to count, a single value one. Eight single cases may span up to 80 before
      // compares are preferred to a table; a span that does not fit one word or an index known in
      // advance leads here as well.
      emit_decision_tree(thiscase, index_expr, index_type, orig_index, default_label);
    } else {
      emit_jump_table(thiscase, index_expr, index_type, minval, range, table_label, default_label);
    }

    // What was emitted after before_case is the dispatch code. squeeze_notes can change which insn
    // comes first, so its result is what gets moved behind start_insn, ahead of the body.
    rtx first = squeeze_notes(insn_next(before_case), get_last_insn());
    reorder_insns(first, get_last_insn(), thiscase->data.case_stmt.start_insn);
  }

  if (thiscase->exit_label)
    emit_label(thiscase->exit_label);
  pop_nesting_to(thiscase);
  free_temp_slots();
}
