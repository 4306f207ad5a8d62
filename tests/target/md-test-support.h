// Shared set-up of the machine-description tests: RTL start-up, short
// constructors and the RTL dump of one rtx as a single line.
#pragma once

#include <string>

#include "coretypes.h"
#include "rtl/machmode.h"

namespace md_test {

// Storage, the rtx tables and the shared objects, once; then a fresh insn
// chain and target options cleared.
void start_function();

rtx reg(int regno, machine_mode mode = SImode);
rtx ci(host_wide_int v);
rtx mem(machine_mode mode, rtx address);
rtx plus(rtx a, rtx b, machine_mode mode = SImode);
rtx sym(const char *name);
rtx cfloat(const char *text, machine_mode mode);

// The RTL dump of x with each run of white space made one blank and no
// blank after "(" or "[" or before "[", ")" or "]".
std::string dump(rtx x);
std::string squeeze(const std::string &text);

} // namespace md_test
