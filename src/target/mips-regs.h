// The MIPS register file's own tables: the two sets of printed names, the
// constraint letters and their filling from the options.  The numbering, the
// classes and the register/mode table are in target/target.h.
#pragma once

#include <cstdint>

#include "rtl/machmode.h"
#include "target/target.h"

// The printed names: mips_reg_names holds the current names (the software
// names under -mrnames); reg_names[i] points at row i.
extern char mips_reg_names[hard_register_count][8];
extern const char mips_sw_reg_names[hard_register_count][8];

extern reg_class mips_char_to_class[256];

// Fills the flag-dependent register tables (called by override_options).
void mips_init_register_tables();
