// The list a run of attribute clauses builds, clause by clause.
#include "base/services.h"
#include "base/state-reset.h"
#include "c/c-tree.h"
#include "tree/tree.h"

namespace {

// The list of the run being built and its last element.  A run inside a
// clause (in an operand) starts its own; the outer run then finds its last
// element by a walk once.
struct attribute_run {
  tree list = nullptr;
  tree last = nullptr;
};
attribute_run attributes_built;

void reset_attribute_run() {
  attributes_built = attribute_run{};
}
state_reset_registration reset_attributes(state_scope::translation_unit, reset_attribute_run,
                                          "c attribute runs");

} // namespace

tree start_attribute_run(tree first) {
  attributes_built = {first, tree_last(first)};
  return first;
}

tree chain_attribute_clause(tree list, tree more) {
  if (list == nullptr)
    return start_attribute_run(more);
  bool known = attributes_built.list == list && attributes_built.last != nullptr &&
               attributes_built.last->chain == nullptr;
  tree last = known ? attributes_built.last : tree_last(list);
  for (tree t = more; t != nullptr; t = t->chain)
    if (t == last)
      internal_error("chainon: the chain would become circular");
  last->chain = more;
  attributes_built = {list, more ? tree_last(more) : last};
  return list;
}
