// Bytecode type codes: the machine modes behind them, the per-mode type codes
// and opcodes, the search for the cheapest chain of conversion opcodes
// between two codes with its cache, and the run-time type code of a type.
#pragma once

#include <cstdint>
#include <vector>

#include "coretypes.h"
#include "rtl/machmode.h"

enum bc_typecode : uint8_t {
#define DEF_BC_TYPECODE(NAME, MODE, BYTES) bc_code_##NAME,
#include "bytecode/bc-typecode.def"
#undef DEF_BC_TYPECODE
  bc_code_none
};
constexpr int bc_typecode_count = bc_code_none;

extern const machine_mode typecode_mode[bc_typecode_count];
// Bytes of a literal of the code; 0 when it cannot be a literal.
int bc_typecode_literal_size(int code);

// Indexed by mode, modes above 31 sharing the last entry.
constexpr int bc_mode_map_size = 33;
extern bc_typecode signed_mode_to_code_map[bc_mode_map_size];
extern bc_typecode unsigned_mode_to_code_map[bc_mode_map_size];
// Opcodes, 0 for none.
extern int mode_to_const_map[num_machine_modes];
extern int mode_to_load_map[num_machine_modes];
extern int mode_to_store_map[num_machine_modes];

void bc_init_mode_to_code_map();
void bc_init_mode_to_opcode_maps();

// The code of a mode; aborts for a mode without one.
bc_typecode preferred_typecode(machine_mode mode, int unsignedp);
// The (align << 8) | mode constant of a type, for call descriptors.
tree bc_runtime_type_code(tree type);

// One single-step conversion: opcode -1 when no instruction is needed.
struct bc_conversion_row {
  int opcode;
  bc_typecode from;
  bc_typecode to;
  int cost;
};
extern const bc_conversion_row conversion_info[];
extern const int conversion_info_count;

struct bc_conversion_recipe {
  std::vector<int> opcodes;
  int cost;
  bool known;
};

// A step of a search path: the opcode taken, the code reached, the cost so
// far and the step before it.
struct bc_conversion_step {
  int opcode;
  bc_typecode to;
  int cost;
  const bc_conversion_step *prev;
};

bc_conversion_recipe deduce_conversion(bc_typecode from, bc_typecode to);
bool conversion_reasonable_p(const bc_conversion_row &step, const bc_conversion_step *path);
// The cached recipe of a pair, deduced on first use.
const bc_conversion_recipe &bc_conversion_recipe_for(bc_typecode from, bc_typecode to);
int bc_conversion_cost(bc_typecode from, bc_typecode to);
void emit_typecode_conversion(bc_typecode from, bc_typecode to);
void bc_expand_conversion(tree from_type, tree to_type);
void bc_expand_truth_conversion(tree type);
