// The walk down a chain of component, bit-field and array references to the
// innermost object, which folding (bit-field comparisons) and the expression
// expander (references and stores) share.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// Decomposes a chain of component, bit-field and array references into the
// innermost object, which it returns (exp itself when exp is no reference):
// the field's size and position in bits, the variable byte offset (null
// when none), the mode to access it in, its signedness and volatility.
tree get_inner_reference(tree exp, int *pbitsize, int *pbitpos, tree *poffset, machine_mode *pmode,
                         int *punsignedp, int *pvolatilep);
// The alignment in bits known for the address of the innermost object of
// exp (as get_inner_reference finds it) plus the variable byte offset: the
// object's own, lowered to the element alignment of every array indexed by
// a variable and to the alignment of every field at a variable position.
// The constant bit position is not part of it.
int inner_reference_alignment(tree exp);
// Whether some field on the way down exp is less aligned than exp's type.
int get_inner_unaligned_p(tree exp);
