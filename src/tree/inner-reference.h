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
// The position is worked out exactly and stays between 0 and 2^30; the
// whole bytes of a larger or negative one, and of a constant index whose
// product with the element size is, go to the offset as a constant (modulo
// 2^32, as addresses wrap). A variable index adds index times the element's
// bytes to the offset.
tree get_inner_reference(tree exp, int *pbitsize, int *pbitpos, tree *poffset, machine_mode *pmode,
                         int *punsignedp, int *pvolatilep);
// The alignment in bits known for the address of the innermost object of
// exp (as get_inner_reference finds it) plus the byte offset: the object's
// own, lowered to the element alignment of every array indexed by a
// variable or by a constant whose position goes to the offset, to the
// alignment of every field at a variable position, and to 64 bits when
// part of the constant position goes to the offset.
// The constant bit position is not part of it.
int inner_reference_alignment(tree exp);
// Whether some field on the way down exp is less aligned than exp's type.
bool get_inner_unaligned_p(tree exp);
