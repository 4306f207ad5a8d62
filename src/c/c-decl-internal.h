// What the declaration modules share among themselves.
#pragma once

#include <vector>

#include "tree/tree.h"

// Forgets every binding level, label scope and pending tag error: the start
// of the declarations of a translation unit.
void clear_binding_levels();

// The file-scope declarations whose type had no size when they were bound, in
// the order they were bound (the reverse of the level's names), less those a
// completed type has since laid out for good.  finish_struct walks these
// instead of every file-scope name.
std::vector<tree> &file_scope_incomplete_decls();
