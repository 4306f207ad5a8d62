// Bytecode type codes, the per-mode maps and the conversion search.

#include "bytecode/bc-typecd.h"

#include <cstdlib>
#include <deque>

#include "bytecode/bc-emit.h"
#include "base/state-reset.h"
#include "internal-error.h"
#include "tree/tree.h"

// Maps machine modes to bytecode type codes and opcodes, and turns a conversion between two codes
// into the cheapest chain of single-step opcodes. bc_init_mode_to_code_map has to fill the mode
// maps first, because preferred_typecode reads them for the two expanders at the end. From there a
// pair of codes goes to bc_conversion_recipe_for, which runs deduce_conversion only when the pair
// is not cached; that search asks conversion_reasonable_p before it lengthens a path. The tables
// come from .def files, and the order of bc-typecode.def is also the numbering of the codes.
const machine_mode typecode_mode[bc_typecode_count] = {
#define DEF_BC_TYPECODE(NAME, MODE, BYTES) MODE,
#include "bytecode/bc-typecode.def"
#undef DEF_BC_TYPECODE
};

namespace {

const int literal_sizes[bc_typecode_count] = {
#define DEF_BC_TYPECODE(NAME, MODE, BYTES) BYTES,
#include "bytecode/bc-typecode.def"
#undef DEF_BC_TYPECODE
};

struct mode_map_row {
  machine_mode mode;
  bc_typecode signed_code;
  bc_typecode unsigned_code;
  int const_op;
  int load_op;
  int store_op;
};

const mode_map_row mode_map_rows[] = {
#define DEF_BC_MODEMAP(MODE, S, U, C, L, ST)                                                       \
  {MODE, bc_code_##S, bc_code_##U, bc_op_##C, bc_op_##L, bc_op_##ST},
#include "bytecode/bc-modemap.def"
#undef DEF_BC_MODEMAP
};

// The recipes found so far, by (from, to).
bc_conversion_recipe conversion_recipe[bc_typecode_count][bc_typecode_count];

// Clearing known makes the next lookup search again. A reference obtained earlier from
// bc_conversion_recipe_for still points into the table, but sees an empty recipe after this.
void reset_conversion_recipes() {
  for (auto &row : conversion_recipe)
    for (bc_conversion_recipe &r : row)
      r = bc_conversion_recipe{};
}

state_reset_registration reset_recipes(state_scope::run, reset_conversion_recipes, "bc-typecd");

// Folds the modes from 32 up into slot 32: mode 31 keeps its own slot, while 32 and 40 share one.
// If several rows land in that slot, the last one wins.
int map_index(machine_mode mode) {
  return mode < bc_mode_map_size - 1 ? static_cast<int>(mode) : bc_mode_map_size - 1;
}

// The range test holds only while the integer codes stay contiguous from QI to DU; float_code_p
// depends in the same way on SF to XF.
bool integer_code_p(int c) {
  return c >= bc_code_QI && c <= bc_code_DU;
}
bool float_code_p(int c) {
  return c >= bc_code_SF && c <= bc_code_XF;
}
int code_size(int c) {
  return get_mode_size(typecode_mode[c]);
}

} // namespace

// A row whose opcode is bc_op_never is stored as -1: the step changes the code without an
// instruction, yet its cost still counts in the search.
const bc_conversion_row conversion_info[] = {
#define DEF_BC_CONVERSION(OP, FROM, TO, COST)                                                      \
  {bc_op_##OP == bc_op_never ? -1 : bc_op_##OP, bc_code_##FROM, bc_code_##TO, COST},
#include "bytecode/bc-conversion.def"
#undef DEF_BC_CONVERSION
};
const int conversion_info_count = sizeof conversion_info / sizeof conversion_info[0];

bc_typecode signed_mode_to_code_map[bc_mode_map_size];
bc_typecode unsigned_mode_to_code_map[bc_mode_map_size];
int mode_to_const_map[num_machine_modes];
int mode_to_load_map[num_machine_modes];
int mode_to_store_map[num_machine_modes];

int bc_typecode_literal_size(int code) {
  if (code < 0 || code >= bc_typecode_count)
    return 0;
  return literal_sizes[code];
}

// Before this has run the maps hold zero, which is the first type code and not bc_code_none, so
// preferred_typecode would not notice a mode without a code.
void bc_init_mode_to_code_map() {
  for (int i = 0; i < bc_mode_map_size; i++) {
    signed_mode_to_code_map[i] = bc_code_none;
    unsigned_mode_to_code_map[i] = bc_code_none;
  }
  for (const mode_map_row &row : mode_map_rows) {
    signed_mode_to_code_map[map_index(row.mode)] = row.signed_code;
    unsigned_mode_to_code_map[map_index(row.mode)] = row.unsigned_code;
  }
  bc_init_mode_to_opcode_maps();
}

// These maps are indexed by the mode itself, without the folding of map_index. The zeros go in
// first so that a mode without a row reads as having no opcode.
void bc_init_mode_to_opcode_maps() {
  for (int m = 0; m < num_machine_modes; m++) {
    mode_to_const_map[m] = 0;
    mode_to_load_map[m] = 0;
    mode_to_store_map[m] = 0;
  }
  for (const mode_map_row &row : mode_map_rows) {
    mode_to_const_map[row.mode] = row.const_op;
    mode_to_load_map[row.mode] = row.load_op;
    mode_to_store_map[row.mode] = row.store_op;
  }
}

bc_typecode preferred_typecode(machine_mode mode, int unsignedp) {
  int i = map_index(mode);
  bc_typecode code = unsignedp ? unsigned_mode_to_code_map[i] : signed_mode_to_code_map[i];
  if (code == bc_code_none)
    internal_error("preferred_typecode: code is bc_code_none");
  return code;
}

tree bc_runtime_type_code(tree type) {
  if (type == error_mark_node)
    return build_int_2(0, 0);
  switch (type->code) {
  case void_type:
  case integer_type:
  case real_type:
  case complex_type:
  case enumeral_type:
  case pointer_type:
  case record_type: {
    type_node *t = as_type(type);
    // The mode takes the low 8 bits and the alignment sits above them: align 32 with mode number 4
    // gives 32 * 256 + 4 = 8196.
    auto val = (static_cast<uint32_t>(t->align) << 8) | static_cast<uint32_t>(t->mode);
    return build_int_2(val, 0);
  }
  default:
    internal_error("bc_runtime_type_code: unhandled tree code");
  }
}

// ---- The conversion search -----------------------------------------------------------

bool conversion_reasonable_p(const bc_conversion_row &step, const bc_conversion_step *path) {
  // The codes along the path, first to last, then the step's target.
  int codes[bc_typecode_count + 2];
  int n = 0;
  for (const bc_conversion_step *s = path; s; s = s->prev)
    n++;
  if (n + 1 > static_cast<int>(sizeof codes / sizeof codes[0]))
    return 0;
  // The path is linked from its last step to its first, so the array is filled from the back to
  // get the codes in travel order.
  int i = n;
  for (const bc_conversion_step *s = path; s; s = s->prev)
    codes[--i] = s->to;
  // A code may appear only once on a path. This also bounds the length of a path, which is what
  // makes the search in deduce_conversion end.
  int b = step.to;
  for (int k = 0; k < n; k++)
    if (codes[k] == b)
      return 0;
  codes[n++] = b;

  bool int_to_float = false, float_to_int = false;
  bool signed_widening = false, unsigned_widening = false;
  for (int k = 0; k + 1 < n; k++) {
    int x = codes[k], y = codes[k + 1];
    if (integer_code_p(x) && float_code_p(y))
      int_to_float = true;
    if (float_code_p(x) && integer_code_p(y))
      float_to_int = true;
    if (integer_code_p(x) && integer_code_p(y) && code_size(y) > code_size(x)) {
      // The low bit of an integer code serves as its signedness, so signed and unsigned codes must
      // keep alternating in the numbering.
      if (x % 2 == 0 && y % 2 == 0)
        signed_widening = true;
      if (x % 2 == 1 && y % 2 == 1)
        unsigned_widening = true;
    }
  }
  if (int_to_float && float_to_int)
    return 0;
  if (signed_widening && unsigned_widening)
    return 0;

  int a = step.from;
  // A truth value may start or end a chain but is never passed through: a
  // value made a truth value has lost all but its zeroness.
  if (a == bc_code_T && path->prev)
    return 0;
  // A change of signedness may follow a widening but not precede it: signed 4 bytes to signed 8 to
  // unsigned 8 passes, while signed 4 to unsigned 4 to unsigned 8 is refused at its last step.
  if (integer_code_p(a) && integer_code_p(b) && code_size(b) > code_size(a)) {
    // Codes before the step only (n - 1 of them).
    for (int k = 0; k + 2 < n; k++) {
      int x = codes[k], y = codes[k + 1];
      if (integer_code_p(x) && integer_code_p(y) && x % 2 != y % 2)
        return 0;
    }
  }

  // Sizes along a path may only grow or only shrink. The nearest earlier code of another size
  // gives the direction: for sizes 4, 8, 4 it is the 8, so the path counts as shrinking and its
  // first step, 4 to 8, refuses it. With equal sizes throughout there is nothing to check.
  int bsize = code_size(b);
  int other = -1;
  for (int k = n - 2; k >= 0; k--)
    if (code_size(codes[k]) != bsize) {
      other = code_size(codes[k]);
      break;
    }
  if (other >= 0) {
    bool growing = other < bsize;
    for (int k = 0; k + 1 < n; k++) {
      int s0 = code_size(codes[k]), s1 = code_size(codes[k + 1]);
      if (growing ? s0 > s1 : s0 < s1)
        return 0;
    }
  }
  return 1;
}

// Searches breadth first, each round lengthening the open paths by one table row. A path that
// reaches the target is set aside and not extended. When from equals to, the start record is
// already finished, which gives an empty recipe of cost 0.
bc_conversion_recipe deduce_conversion(bc_typecode from, bc_typecode to) {
  // The step records of every path; a deque keeps them in place.
  std::deque<bc_conversion_step> steps;
  steps.push_back({-1, from, 0, nullptr});
  std::vector<const bc_conversion_step *> current{&steps.back()};
  std::vector<const bc_conversion_step *> finished;
  while (!current.empty()) {
    std::vector<const bc_conversion_step *> next;
    for (const bc_conversion_step *p : current)
      if (p->to == to)
        finished.push_back(p);
    for (const bc_conversion_step *p : current) {
      if (p->to == to)
        continue;
      for (int r = 0; r < conversion_info_count; r++) {
        const bc_conversion_row &row = conversion_info[r];
        if (row.from != p->to || !conversion_reasonable_p(row, p))
          continue;
        steps.push_back({row.opcode, row.to, p->cost + row.cost, p});
        next.push_back(&steps.back());
      }
    }
    current = std::move(next);
  }
  const bc_conversion_step *best = nullptr;
  // The start value is also a limit, as a path costing 100000 or more is not chosen. Among equal
  // costs the strict comparison keeps the first one found, which has the fewest steps.
  int best_cost = 100000;
  for (const bc_conversion_step *p : finished)
    if (p->cost < best_cost) {
      best = p;
      best_cost = p->cost;
    }
  if (!best)
    internal_error("deduce_conversion: best is null");
  bc_conversion_recipe recipe;
  recipe.cost = best->cost;
  recipe.known = true;
  // Walks from the last step back, so each opcode is inserted at the front. The start record and
  // steps without an instruction carry -1 and are left out.
  for (const bc_conversion_step *s = best; s; s = s->prev)
    if (s->opcode != -1)
      recipe.opcodes.insert(recipe.opcodes.begin(), s->opcode);
  return recipe;
}

const bc_conversion_recipe &bc_conversion_recipe_for(bc_typecode from, bc_typecode to) {
  if (from >= bc_typecode_count || to >= bc_typecode_count)
    internal_error("bc_conversion_recipe_for: type code out of range");
  bc_conversion_recipe &r = conversion_recipe[from][to];
  if (!r.known)
    r = deduce_conversion(from, to);
  return r;
}

int bc_conversion_cost(bc_typecode from, bc_typecode to) {
  return bc_conversion_recipe_for(from, to).cost;
}

void emit_typecode_conversion(bc_typecode from, bc_typecode to) {
  for (int op : bc_conversion_recipe_for(from, to).opcodes)
    bc_emit_instruction(op);
}

// Only the mode and signedness of the types matter; two types that map to the same code emit
// nothing.
void bc_expand_conversion(tree from_type, tree to_type) {
  bc_typecode from = preferred_typecode(as_type(from_type)->mode, type_unsigned(from_type));
  bc_typecode to = preferred_typecode(as_type(to_type)->mode, type_unsigned(to_type));
  emit_typecode_conversion(from, to);
}

void bc_expand_truth_conversion(tree type) {
  bc_typecode from = preferred_typecode(as_type(type)->mode, type_unsigned(type));
  emit_typecode_conversion(from, bc_code_T);
}
