// The MIPS register file: numbering, names, classes, constraint letters, the
// register/mode table and the debugger numbers.
#pragma once

#include <cstdint>

#include "rtl/machmode.h"

constexpr int mips_hard_regs = 68; // 0-31 general, 32-63 floating, hi, lo, accum, $fcr31

constexpr int gp_reg_first = 0;
constexpr int gp_reg_last = 31;
constexpr int fp_reg_first = 32;
constexpr int fp_reg_last = 63;
constexpr int md_reg_first = 64; // hi
constexpr int md_reg_last = 66;  // accum
constexpr int st_reg_first = 67; // $fcr31

enum reg_class : uint8_t {
  NO_REGS,
  GR_REGS,
  FP_REGS,
  HI_REG,
  LO_REG,
  HILO_REG,
  MD_REGS,
  ST_REGS,
  ALL_REGS,
  LIM_REG_CLASSES
};

constexpr int n_reg_classes = LIM_REG_CLASSES;

extern const char *const reg_class_names[n_reg_classes];
// Members of each class as three 32-bit words of hard register bits.
extern const uint32_t reg_class_contents[n_reg_classes][3];

// The printed names: mips_reg_names holds the current names (the software
// names under -mrnames); reg_names[i] points at row i.
extern char mips_reg_names[mips_hard_regs][8];
extern const char mips_sw_reg_names[mips_hard_regs][8];
extern const char *const reg_names[mips_hard_regs];

// Further names a register can be given by (in asm clobbers and -ffixed-).
struct additional_reg_name {
  const char *name;
  int number;
};
extern const additional_reg_name mips_additional_reg_names[];
extern const int mips_additional_reg_name_count;

extern const reg_class mips_regno_to_class[mips_hard_regs];
extern reg_class mips_char_to_class[256];
// 1 when the hard register may hold a value of the mode (mode-major).
extern char mips_hard_regno_mode_ok[num_machine_modes][mips_hard_regs];
extern int mips_dbx_regno[mips_hard_regs];

// The registers never allocated and those a call clobbers, before the
// options adjust them.
extern const char mips_fixed_registers[mips_hard_regs];
extern const char mips_call_used_registers[mips_hard_regs];

// Whether hard register regno may hold a value of the mode under the current
// target flags.
bool mips_regno_mode_ok_p(int regno, machine_mode mode);

// Fills the flag-dependent register tables (called by override_options).
void mips_init_register_tables();
