// Gotos out of a nested function into a label of a containing function.
#include "driver/toplev.h"
#include "expand/stmt-internal.h"

void expand_nonlocal_goto(tree, tree) {
  sorry("goto to a label of a containing function");
}
