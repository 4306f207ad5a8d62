// Language-independent conversions to pointer, real, integer and complex
// types.  The front end's convert dispatches to these.
#pragma once

#include "coretypes.h"

tree convert_to_pointer(tree type, tree expr);
tree convert_to_real(tree type, tree expr);
tree convert_to_integer(tree type, tree expr);
tree convert_to_complex(tree type, tree expr);
