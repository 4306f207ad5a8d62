// Shared helpers of the expression-service tests: a fresh function per
// case, operands, and the insn chain as text.
#pragma once

#include <string>

#include "coretypes.h"
#include "rtl/machmode.h"

namespace expr_test {

// A fresh insn chain, the given target flags and the operation tables for
// them.
void start(int flags = 0);
// (reg:mode 100+n), a pseudo the chain has not made.
rtx r(int n, machine_mode mode = SImode);
// The insns emitted since start, one line each: the kind, the pattern in
// the dump notation and the insn's notes in braces (kind, and the datum of
// REG_EQUAL and REG_NO_CONFLICT notes).
std::string chain();
// The same for a detached chain or a sequence.
std::string insns_text(rtx first);

} // namespace expr_test
