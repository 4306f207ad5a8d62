// The inliner: saving a function's RTL and integrating it at a call site.
#pragma once

#include "coretypes.h"

// The function whose body is being integrated, or null.
extern tree inline_function_decl;
