// The MIPS register description: the static register tables and the
// flag-dependent ones that override_options fills.

#include "target/mips-regs.h"

#include "target/mips-options.h"

// Most of these tables are built by including target/mips-regs.def again and again, with HARD_REG
// defined each time to keep one column, so entry i of each such table describes hard register i.
// The three tables without initialisers are filled by mips_init_register_tables, which asks
// target_regno_mode_ok_p about each mode and register pair. That function reads target_flags, so
// the tables are a snapshot of the options at the time of the call.
const char *const reg_class_names[n_reg_classes] = {
    "NO_REGS",  "GR_REGS", "FP_REGS", "HI_REG",   "LO_REG",
    "HILO_REG", "MD_REGS", "ST_REGS", "ALL_REGS",
};

// Word 0: registers 0-31, word 1: 32-63, word 2: 64-67.
const uint32_t reg_class_contents[n_reg_classes][3] = {
    {0x00000000, 0x00000000, 0x0}, // NO_REGS
    {0xffffffff, 0x00000000, 0x0}, // GR_REGS
    {0x00000000, 0xffffffff, 0x0}, // FP_REGS
    {0x00000000, 0x00000000, 0x1}, // HI_REG
    {0x00000000, 0x00000000, 0x2}, // LO_REG
    {0x00000000, 0x00000000, 0x4}, // HILO_REG
    {0x00000000, 0x00000000, 0x3}, // MD_REGS
    {0x00000000, 0x00000000, 0x8}, // ST_REGS
    {0xffffffff, 0xffffffff, 0xf}, // ALL_REGS
};

// Writable, unlike its software-name twin, so a row can be overwritten in place. A row has 8
// bytes: at most 7 characters and the terminating null.
char mips_reg_names[hard_register_count][8] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) NAME,
#include "target/mips-regs.def"
#undef HARD_REG
};

const char mips_sw_reg_names[hard_register_count][8] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) SW_NAME,
#include "target/mips-regs.def"
#undef HARD_REG
};

// These pointers go into mips_reg_names, so new text in a row shows up here at once. The 17 groups
// of four cover registers 0 to 67.
const char *const reg_names[hard_register_count] = {
#define R4(N) mips_reg_names[N], mips_reg_names[N + 1], mips_reg_names[N + 2], mips_reg_names[N + 3]
    R4(0),  R4(4),  R4(8),  R4(12), R4(16), R4(20), R4(24), R4(28), R4(32),
    R4(36), R4(40), R4(44), R4(48), R4(52), R4(56), R4(60), R4(64),
#undef R4
};

// Several spellings may give one number: "$29", "$sp" and "sp" all mean 29. "cc" is 67, the single
// register of ST_REGS above (bit 3 of word 2, 64 + 3).
const additional_reg_name target_additional_reg_names[] = {
    {"$0", 0},   {"$1", 1},   {"$2", 2},   {"$3", 3},   {"$4", 4},   {"$5", 5},   {"$6", 6},
    {"$7", 7},   {"$8", 8},   {"$9", 9},   {"$10", 10}, {"$11", 11}, {"$12", 12}, {"$13", 13},
    {"$14", 14}, {"$15", 15}, {"$16", 16}, {"$17", 17}, {"$18", 18}, {"$19", 19}, {"$20", 20},
    {"$21", 21}, {"$22", 22}, {"$23", 23}, {"$24", 24}, {"$25", 25}, {"$26", 26}, {"$27", 27},
    {"$28", 28}, {"$29", 29}, {"$30", 30}, {"$31", 31}, {"$sp", 29}, {"$fp", 30}, {"at", 1},
    {"v0", 2},   {"v1", 3},   {"a0", 4},   {"a1", 5},   {"a2", 6},   {"a3", 7},   {"t0", 8},
    {"t1", 9},   {"t2", 10},  {"t3", 11},  {"t4", 12},  {"t5", 13},  {"t6", 14},  {"t7", 15},
    {"s0", 16},  {"s1", 17},  {"s2", 18},  {"s3", 19},  {"s4", 20},  {"s5", 21},  {"s6", 22},
    {"s7", 23},  {"t8", 24},  {"t9", 25},  {"k0", 26},  {"k1", 27},  {"gp", 28},  {"sp", 29},
    {"fp", 30},  {"ra", 31},  {"$sp", 29}, {"$fp", 30}, {"cc", 67},
};
const int target_additional_reg_name_count =
    sizeof target_additional_reg_names / sizeof target_additional_reg_names[0];

const reg_class target_regno_to_class[hard_register_count] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) CLASS,
#include "target/mips-regs.def"
#undef HARD_REG
};

const char target_fixed_registers[hard_register_count] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) FIXED,
#include "target/mips-regs.def"
#undef HARD_REG
};

const char target_call_used_registers[hard_register_count] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) CALL_USED,
#include "target/mips-regs.def"
#undef HARD_REG
};

namespace {
const int register_dbx_numbers[hard_register_count] = {
#define HARD_REG(NAME, SW_NAME, CLASS, FIXED, CALL_USED, DBX) DBX,
#include "target/mips-regs.def"
#undef HARD_REG
};

// The constraint letters that name a register class.
struct constraint_letter_entry {
  char letter;
  reg_class rclass;
};

const constraint_letter_entry constraint_letters[] = {
    {'d', GR_REGS},  {'y', GR_REGS}, {'f', FP_REGS}, {'h', HI_REG},   {'l', LO_REG},
    {'a', HILO_REG}, {'x', MD_REGS}, {'z', ST_REGS}, {'b', ALL_REGS},
};

int word_size() {
  return (target_flags & mask_64bit) ? 8 : 4;
}

} // namespace

reg_class mips_char_to_class[256];
char target_hard_regno_mode_ok[num_machine_modes][hard_register_count];
int target_dbx_regno[hard_register_count];

// The register ranges are tried in turn, and a register in none of them holds nothing.
bool target_regno_mode_ok_p(int regno, machine_mode mode) {
  int size = mode_size[mode];
  machine_mode_class mclass = mode_class[mode];
  int word = word_size();

  // Settled first, so that no register but st_reg_first is ever given these two modes.
  if (mode == CC_FPmode || mode == CC_REV_FPmode)
    return regno == st_reg_first;
  // A value wider than a word must start at an even register. With 4-byte words an 8-byte value
  // fits at 4 but not at 5; under mask_64bit it fits at either.
  if (regno >= gp_reg_first && regno <= gp_reg_last)
    return (regno & 1) == 0 || size <= word;
  // Without mask_fp64 only even registers can start a value, so register 33 is refused even for a
  // 4-byte float. mask_single_float then caps the size at 4 bytes.
  if (regno >= fp_reg_first && regno <= fp_reg_last)
    return ((target_flags & mask_fp64) || (regno & 1) == 0) &&
           (mclass == float_class || mclass == complex_float_class ||
            // Only the one-word integer moves have floating-register
            // alternatives: a wider integer there could not be copied out.
            ((target_flags & mask_debug_h) && mclass == int_class && size <= 4)) &&
           (!(target_flags & mask_single_float) || size <= 4);
  // A double-word integer fills the pair and so may start only at md_reg_first.
  if (regno >= md_reg_first && regno <= md_reg_last)
    return mclass == int_class && (size <= word || (regno == md_reg_first && size == 2 * word));
  return false;
}

bool target_pseudo_home_ok_p(int regno, machine_mode mode) {
  if (regno == md_reg_last)
    return false;
  // On a little-endian target md_reg_first is refused for a value wider than a word, though the
  // mode table may allow it there.
  return !(regno == md_reg_first && !words_big_endian() &&
           static_cast<int>(mode_size[mode]) > word_size());
}

// Must run again after any later change to target_flags, since the tables do not follow it.
void mips_init_register_tables() {
  for (reg_class &c : mips_char_to_class)
    c = NO_REGS;
  // The cast keeps the index within 0 to 255 where plain char is signed.
  for (const constraint_letter_entry &row : constraint_letters)
    mips_char_to_class[static_cast<unsigned char>(row.letter)] = row.rclass;
  // Has to follow the loop above, which would otherwise put FP_REGS back.
  if (target_flags & mask_soft_float)
    mips_char_to_class[static_cast<unsigned char>('f')] = NO_REGS;

  for (int regno = 0; regno < hard_register_count; regno++)
    target_dbx_regno[regno] = register_dbx_numbers[regno];

  for (int mode = 0; mode < num_machine_modes; mode++)
    for (int regno = 0; regno < hard_register_count; regno++)
      target_hard_regno_mode_ok[mode][regno] =
          target_regno_mode_ok_p(regno, static_cast<machine_mode>(mode));
}
