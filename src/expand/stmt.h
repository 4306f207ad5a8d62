// Statement expansion: the entry points the front ends call.
#pragma once

#include "coretypes.h"

// Expands an expression statement for its side effects.
void expand_expr_stmt(tree exp);
// Warns "value computed is not used" when exp computes a value nobody uses;
// 1 when it warned.
int warn_if_unused_value(tree exp);
