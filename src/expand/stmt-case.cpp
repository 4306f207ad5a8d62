// Switch statements, first half: opening a switch, recording its case
// labels as an ascending chain of values and ranges, and the enumeration
// checks of -Wswitch.
#include <cstdlib>
#include <iterator>
#include <map>
#include <unordered_map>

#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/stmt-internal.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"

namespace {

stmt_state_t &S = stmt_state;

struct case_high_less {
  bool operator()(tree a, tree b) const { return tree_int_cst_lt(a, b); }
};

// The nodes of each open switch by their high value, in the order of its
// list (the nodes never overlap): a case out of order finds its place
// without a walk of the list.  A switch starts with an empty index.
std::unordered_map<const nesting_entry *, std::map<tree, case_node *, case_high_less>> case_index;

// Warns once per switch when insns precede its first case label.
void check_seen_label(nesting_entry *cs) {
  if (cs->data.case_stmt.label_seen)
    return;
  for (rtx insn = cs->data.case_stmt.start_insn; insn && get_code(insn) != CODE_LABEL;
       insn = insn_next(insn)) {
    if (get_code(insn) == NOTE)
      continue;
    if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == USE)
      continue;
    warning("unreachable code at beginning of %s", cs->data.case_stmt.construct_name);
    break;
  }
  cs->data.case_stmt.label_seen = 1;
}

// The common checks of pushcase and pushcase_range: a non-negative result
// is the code to return at once, -1 lets the caller go on.
int check_case_context(nesting_entry *cs) {
  if (!cs || !cs->data.case_stmt.start_insn)
    return 1;
  if (S.stack_block_stack && S.stack_block_stack->level > cs->level)
    return 5;
  if (cs->data.case_stmt.index->type == error_mark_node)
    return 0;
  return -1;
}

// The integer value of a constant in its type's signedness.
__int128 cst_value(tree t) {
  uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
                  tree_int_cst_low(t);
  if (t->type && type_unsigned(t->type))
    return static_cast<__int128>(bits);
  return static_cast<__int128>(static_cast<int64_t>(bits));
}

const char *type_name_text(tree type) {
  tree name = as_type(type)->name;
  if (!name)
    return nullptr;
  if (name->code == identifier_node)
    return identifier_pointer(name);
  tree decl_name = as_decl(name)->name;
  return decl_name ? identifier_pointer(decl_name) : nullptr;
}

void warn_not_in_enum(tree value, tree type) {
  tree chain = as_type(type)->values;
  while (chain && !tree_int_cst_equal(value, tree_value(chain)))
    chain = chain->chain;
  if (chain)
    return;
  const char *name = type_name_text(type);
  int low = static_cast<int>(tree_int_cst_low(value));
  if (name)
    warning("case value `%d' not in enumerated type `%s'", low, name);
  else
    warning("case value `%d' not in enumerated type", low);
}

} // namespace

void expand_start_case(int exit_flag, tree expr, tree type, const char *printname) {
  if (output_bytecode) {
    bc_expand_start_case(expr, type);
    return;
  }
  nesting_entry *cs = push_nesting_entry(nesting_kind::case_stmt, &S.case_stack);
  cs->exit_label = exit_flag ? gen_label_rtx() : nullptr;
  cs->data.case_stmt.cases = nullptr;
  cs->data.case_stmt.last_case = nullptr;
  case_index[cs].clear();
  cs->data.case_stmt.default_label = nullptr;
  cs->data.case_stmt.index = expr;
  cs->data.case_stmt.index_type = type;
  cs->data.case_stmt.construct_name = printname;
  cs->data.case_stmt.label_seen = 0;
  do_pending_stack_adjust();
  rtx last = get_last_insn();
  if (!last || get_code(last) != NOTE)
    emit_note(nullptr, NOTE_INSN_DELETED);
  cs->data.case_stmt.start_insn = get_last_insn();
}

void expand_start_case_dummy() {
  nesting_entry *cs = push_nesting_entry(nesting_kind::case_stmt, &S.case_stack);
  cs->exit_label = nullptr;
  cs->data.case_stmt.cases = nullptr;
  cs->data.case_stmt.last_case = nullptr;
  case_index[cs].clear();
  cs->data.case_stmt.start_insn = nullptr;
  cs->data.case_stmt.index_type = nullptr;
  cs->data.case_stmt.default_label = nullptr;
}

void expand_end_case_dummy() {
  pop_nesting_to(S.case_stack);
}

tree case_index_expr_type() {
  return S.case_stack ? S.case_stack->data.case_stmt.index->type : nullptr;
}

// Where a case whose values start at low goes in the ascending list of
// cs: the link to the first node that does not end below low.  A case past
// the last node goes at the end without a walk.
static case_node **case_insertion_point(nesting_entry *cs, tree low) {
  case_node *last = cs->data.case_stmt.last_case;
  if (last && tree_int_cst_lt(last->high, low))
    return &last->right;
  // The link to the first node that does not end below low is the right
  // link of the last node that does.
  auto &index = case_index[cs];
  auto first = index.lower_bound(low);
  return first == index.begin() ? &cs->data.case_stmt.cases : &std::prev(first)->second->right;
}

// Links n in at l and keeps the end of the list.
static void insert_case(nesting_entry *cs, case_node **l, case_node *n) {
  n->right = *l;
  *l = n;
  if (n->right == nullptr)
    cs->data.case_stmt.last_case = n;
  case_index[cs].emplace(n->high, n);
}

int pushcase(tree value, case_value_converter converter, tree label, tree *duplicate) {
  if (output_bytecode)
    return bc_pushcase(value, label);
  nesting_entry *cs = S.case_stack;
  int early = check_case_context(cs);
  if (early >= 0)
    return early;
  tree index_type = cs->data.case_stmt.index->type;
  tree nominal_type = cs->data.case_stmt.index_type;
  if (value)
    value = converter(nominal_type, value);
  check_seen_label(cs);
  if (value && !int_fits_type_p(value, index_type))
    return 3;

  if (!value) {
    if (cs->data.case_stmt.default_label) {
      *duplicate = cs->data.case_stmt.default_label;
      return 2;
    }
    cs->data.case_stmt.default_label = label;
  } else {
    case_node **l = case_insertion_point(cs, value);
    if (*l && !tree_int_cst_lt(value, (*l)->low)) {
      *duplicate = (*l)->label;
      return 2;
    }
    auto *n = reinterpret_cast<case_node *>(oballoc(sizeof(case_node)));
    n->left = nullptr;
    n->parent = nullptr;
    n->low = n->high = copy_node(value);
    n->label = label;
    insert_case(cs, l, n);
  }
  expand_label(label);
  return 0;
}

int pushcase_range(tree value1, tree value2, case_value_converter converter, tree label,
                   tree *duplicate) {
  nesting_entry *cs = S.case_stack;
  int early = check_case_context(cs);
  if (early >= 0)
    return early;
  tree index_type = cs->data.case_stmt.index->type;
  tree nominal_type = cs->data.case_stmt.index_type;
  check_seen_label(cs);

  if (!value1)
    value1 = as_type(index_type)->min;
  if (!value2)
    value2 = as_type(index_type)->max;
  value1 = converter(nominal_type, value1);
  value2 = converter(nominal_type, value2);

  if (!int_fits_type_p(value1, index_type) || !int_fits_type_p(value2, index_type))
    return 3;
  if (tree_int_cst_lt(value2, value1))
    return 4;
  if (tree_int_cst_equal(value1, value2))
    return pushcase(value1, converter, label, duplicate);

  case_node **l = case_insertion_point(cs, value1);
  if (*l && !tree_int_cst_lt(value2, (*l)->low)) {
    *duplicate = (*l)->label;
    return 2;
  }
  auto *n = reinterpret_cast<case_node *>(oballoc(sizeof(case_node)));
  n->left = nullptr;
  n->parent = nullptr;
  n->low = copy_node(value1);
  n->high = copy_node(value2);
  n->label = label;
  insert_case(cs, l, n);
  expand_label(label);
  return 0;
}

int all_cases_count(tree type, int *spareness) {
  *spareness = 0;
  switch (type->code) {
  case boolean_type:
    return 2;
  case char_type:
    return 1 << 8;
  case enumeral_type: {
    int count = 0;
    tree min = as_type(type)->min;
    for (tree t = as_type(type)->values; t; t = t->chain) {
      if (!min || min->code != integer_cst || tree_value(t)->code != integer_cst ||
          tree_int_cst_low(min) + static_cast<uint32_t>(count) != tree_int_cst_low(tree_value(t)))
        *spareness = 1;
      count++;
    }
    if (*spareness == 1) {
      tree prev = tree_value(as_type(type)->values);
      for (tree t = as_type(type)->values->chain; t; prev = tree_value(t), t = t->chain)
        if (!tree_int_cst_lt(prev, tree_value(t))) {
          *spareness = 2;
          break;
        }
    }
    return count;
  }
  default: {
    tree min = as_type(type)->min;
    tree max = as_type(type)->max;
    if (!min || !max || min->code != integer_cst || max->code != integer_cst)
      return -1;
    uint32_t lowbound;
    int32_t highbound;
    uint32_t low;
    int32_t high;
    neg_double(tree_int_cst_low(min), tree_int_cst_high(min), &lowbound, &highbound);
    add_double(tree_int_cst_low(max), tree_int_cst_high(max), lowbound, highbound, &low, &high);
    add_double(low, high, 1, 0, &low, &high);
    if (high != 0 || static_cast<int32_t>(low) < 0)
      return -2;
    return static_cast<int>(low);
  }
  }
}

// Sets the bit of every value the cases cover.  A range is not walked value
// by value: with consecutive enumerators it is clipped to the type's span,
// otherwise the enumerators inside it are looked up, so that a wide range
// costs no more than the type has values.
void mark_seen_cases(tree type, unsigned char *cases_seen, int count, int sparseness) {
  case_node *n = stmt_state.case_stack->data.case_stmt.cases;
  if (sparseness == 0) {
    tree min = as_type(type)->min;
    __int128 base = min && min->code == integer_cst ? cst_value(min) : 0;
    for (; n; n = n->right) {
      __int128 lo = cst_value(n->low) - base;
      __int128 hi = cst_value(n->high) - base;
      if (lo < 0)
        lo = 0;
      if (hi > count - 1)
        hi = count - 1;
      for (__int128 x = lo; x <= hi; x++)
        cases_seen[static_cast<int>(x) / 8] |= 1 << (static_cast<int>(x) % 8);
    }
    return;
  }
  for (; n; n = n->right) {
    int i = 0;
    for (tree v = as_type(type)->values; v && i < count; v = v->chain, i++) {
      tree value = tree_value(v);
      if (value->code != integer_cst)
        continue;
      if (!tree_int_cst_lt(value, n->low) && !tree_int_cst_lt(n->high, value))
        cases_seen[i / 8] |= 1 << (i % 8);
    }
  }
}

void check_for_full_enumeration_handling(tree type) {
  if (!warn_switch)
    return;
  int sparseness;
  int size = all_cases_count(type, &sparseness);
  if (size > 0 && size < 600000) {
    auto *cases_seen = static_cast<unsigned char *>(std::calloc((size + 8) / 8, 1));
    if (cases_seen) {
      mark_seen_cases(type, cases_seen, size, sparseness);
      int i = 0;
      for (tree v = as_type(type)->values; v && i < size; v = v->chain, i++)
        if (!(cases_seen[i / 8] & (1 << (i % 8))))
          warning("enumeration value `%s' not handled in switch",
                  identifier_pointer(tree_purpose(v)));
      std::free(cases_seen);
    }
  }
  for (case_node *n = stmt_state.case_stack->data.case_stmt.cases; n; n = n->right) {
    warn_not_in_enum(n->low, type);
    if (!tree_int_cst_equal(n->low, n->high))
      warn_not_in_enum(n->high, type);
  }
}
