// The tree dump: a readable listing of a node and what it points to, for use
// from a debugger (debug_tree) and by the front end's identifier hook.
#pragma once

#include <cstdio>

#include "coretypes.h"

// Dumps node and everything reachable from it on standard error.
void debug_tree(tree node);
// The full form at the given column; nodes already seen during the current
// debug_tree, and nodes too deep, are written in the brief form.
void print_node(FILE *file, const char *prefix, tree node, int indent);
// The one-line form.
void print_node_brief(FILE *file, const char *prefix, tree node, int indent);
// A newline and column spaces (nothing for column 0).
void indent_to(FILE *file, int column);
