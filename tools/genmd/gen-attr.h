// The attribute generator of genmd: insn-attrtab.cpp from the (attr ...)
// clauses of the recognisable entries.
#pragma once

#include <string>

#include "md-description.h"

namespace genmd {

// Checks the attributes of the recognisable entries and gives the text of
// insn-attrtab.cpp (attribute, delay-slot and operand-matching functions).
// On an error prints "FILE:LINE: message" and exits with status 1.
std::string gen_attr_table(const description &d);

} // namespace genmd
