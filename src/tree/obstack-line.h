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

// A new finished object of size bytes in h's line region, a second arena
// kept beside h: its objects lie one after another, each with its first 64
// bytes in one cache line (as obstack_alloc_within_line), away from h's
// other objects.  A walk that visits them in the order they were made then
// reads consecutive lines, which the processor fetches ahead.
//
// They live as long as h's objects: freeing h back to an object released
// what the region got after it, to within a block of the region (the
// region's objects made since the start of the block that was current when
// the object was made stay until a free reaches back past that block; they
// are then unreachable, never released early).  While h has a growing object
// the object comes from h itself.
void *obstack_alloc_lines(obstack *h, size_t size);
