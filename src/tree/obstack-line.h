// Allocation on an obstack that keeps the head of an object within one cache
// line (see obstack.h for the arena itself).
#pragma once

#include <cstddef>

#include "tree/obstack.h"

// A new finished object of size bytes whose first line bytes (all of it when
// smaller) lie in one line, an aligned block of line bytes (a power of two):
// the object starts a line when it would otherwise run into the next.  The
// skipped bytes belong to no object.  With a growing object, or a line no
// longer than the obstack's alignment, as obstack_alloc.
void *obstack_alloc_within_line(obstack *h, size_t size, size_t line);
