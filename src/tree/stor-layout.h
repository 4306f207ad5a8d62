// Storage layout: sizes, alignments and machine modes of types and
// declarations, bit positions of fields, the modes used to access bit-fields,
// and the queue of variable sizes waiting to be evaluated.
//
// Sizes and positions are in bits, as sizetype trees (an integer_cst, or an
// expression when the size is only known at run time); alignments are ints in
// bits.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/target-facts.h"

// While nonzero, a variable size is expanded at once instead of being queued.
extern int immediate_size_expand;
// How variable_size expands a size at once: the expression expander, which
// installs itself before main (expr/expr-dispatch.cpp).  Until then a size
// to expand is an internal error.
extern void (*size_expander)(tree size);
// The cap that "#pragma pack" puts on field alignment (bits, 0 for none);
// set by the pragma reader.
extern int maximum_field_alignment;

// The alignment of a value of the mode: its unit size in bits, within 1..64.
int get_mode_alignment(machine_mode mode);

void layout_type(tree type);
void layout_decl(tree decl, unsigned known_align);

tree make_signed_type(int precision);
tree make_unsigned_type(int precision);
void fixup_unsigned_type(tree type);
void fixup_signed_type(tree type);

machine_mode mode_for_size(unsigned size, machine_mode_class mclass, int limit);
machine_mode smallest_mode_for_size(unsigned size, machine_mode_class mclass);
machine_mode get_best_mode(int bitsize, int bitpos, int align, machine_mode largest_mode,
                           int volatilep);

tree round_up(tree value, int divisor);
tree variable_size(tree size);
tree get_pending_sizes();
void put_pending_sizes(tree chain);
