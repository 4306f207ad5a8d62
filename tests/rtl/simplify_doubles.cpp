// Stand-ins for the services of other subsystems that the simplifiers, the
// cost function and the alias analysis call.  Every definition is weak: when
// the owning subsystem's library provides the real routine, the linker takes
// that one instead.  Each stand-in does what its callers rely on and nothing
// more.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "insn-emit.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "tree/tree.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "output/final-output.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"

#define WEAK __attribute__((weak))

// Target state and register tables.
// Read by the tree layer's storage layout (set by "#pragma pack").

// What the rest of the RTL layer calls and these tests never reach.

// What the driver's option decoding refers to.

// Merged from the other side.
