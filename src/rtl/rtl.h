// The register-transfer language: rtx objects, their codes and formats,
// construction, the shared constants and registers, the RTL dump, the
// analysis predicates, the jump and label utilities, the register scan and
// the value parts.  Insn emission is declared in rtl/emit-rtl.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "real/real.h"
#include "rtl/machmode.h"
#include "target/target-facts.h"

// ---- Codes and their tables ----------------------------------------------

// The enumerators are the upper-case code names.

enum rtx_code : uint16_t {
#define DEF_RTL_EXPR(ENUM, NAME, FORMAT, CLASS) ENUM,
#include "rtl/rtl.def"
#undef DEF_RTL_EXPR
  LAST_AND_UNUSED_RTX_CODE
};

constexpr int num_rtx_codes = LAST_AND_UNUSED_RTX_CODE;

extern const char *const rtx_name[num_rtx_codes];
// Operand letters, one per operand:
//   e rtx            E vector of rtx        V vector, may be null
//   i int            n note line or kind    w host wide int
//   s string         S string, may be null  u insn elsewhere in the chain
//   0 pass-specific word                     * unknown ("UnKnown", "nil")
extern const char *rtx_format[num_rtx_codes];
extern const char rtx_class[num_rtx_codes];
// One more entry than codes; the last stays 0.
extern int rtx_length[num_rtx_codes + 1];

// ---- The rtx record --------------------------------------------------------

// One operand slot.  Integers are 32 bits whatever the host.
union rtunion {
  host_wide_int rt_wint;
  int rt_int;
  const char *rt_str;
  rtx rt_rtx;
  rtvec rt_rtvec;
};

// A header (code, mode, flag bits) followed by rtx_length[code] slots.
// Allocated on rtl_obstack; trivially destructible.
struct rtx_def {
  rtx_code code;
  // The machine mode; the reg-note kind in an element of a reg-note list, the
  // dependence kind in a dependence link.
  machine_mode mode;
  uint8_t dep_cost_full : 1; // bit 0
  uint8_t dep_cost_one : 1;  // bit 1
  uint8_t u_flag : 1;        // bit 2, dumped "/u"
  uint8_t v_flag : 1;        // bit 3, dumped "/v"
  uint8_t s_flag : 1;        // bit 4, dumped "/s"
  uint8_t mark_flag : 1;     // bit 5
  uint8_t i_flag : 1;        // bit 6, dumped "/i"
  uint8_t unused_flag : 1;   // bit 7
  rtunion fld[];
};

struct rtvec_def {
  int count;
  rtx elements[];
};

static_assert(offsetof(rtx_def, fld) == sizeof(rtunion), "the header takes one slot");

// ---- Generic access --------------------------------------------------------

inline rtx_code get_code(const rtx_def *x) {
  return x->code;
}
inline void put_code(rtx x, rtx_code c) {
  x->code = c;
}
inline machine_mode get_mode(const rtx_def *x) {
  return x->mode;
}
inline void put_mode(rtx x, machine_mode m) {
  x->mode = m;
}
inline char get_rtx_class(rtx_code c) {
  return rtx_class[c];
}
inline int get_rtx_length(rtx_code c) {
  return rtx_length[c];
}
inline const char *get_rtx_format(rtx_code c) {
  return rtx_format[c];
}
inline const char *get_rtx_name(rtx_code c) {
  return rtx_name[c];
}

inline rtx &xexp(rtx x, int n) {
  return x->fld[n].rt_rtx;
}
inline int &xint(rtx x, int n) {
  return x->fld[n].rt_int;
}
inline host_wide_int &xwint(rtx x, int n) {
  return x->fld[n].rt_wint;
}
inline const char *&xstr(rtx x, int n) {
  return x->fld[n].rt_str;
}
inline rtvec &xvec(rtx x, int n) {
  return x->fld[n].rt_rtvec;
}
inline int xveclen(rtx x, int n) {
  return x->fld[n].rt_rtvec->count;
}
inline rtx &xvecexp(rtx x, int n, int i) {
  return x->fld[n].rt_rtvec->elements[i];
}

inline int &rtvec_count(rtvec v) {
  return v->count;
}
inline rtx &rtvec_elem(rtvec v, int i) {
  return v->elements[i];
}

// ---- Flag bits, one accessor per code that gives the bit a meaning -----------

#define ZOL_RTX_FLAG(NAME, FIELD)                                                                  \
  inline bool NAME(const rtx_def *x) {                                                             \
    return x->FIELD;                                                                               \
  }                                                                                                \
  inline void set_##NAME(rtx x, bool v) {                                                          \
    x->FIELD = v;                                                                                  \
  }
ZOL_RTX_FLAG(dep_cost_full, dep_cost_full)       // insn_list dependence link
ZOL_RTX_FLAG(dep_cost_one, dep_cost_one)         // insn_list dependence link
ZOL_RTX_FLAG(mem_readonly, u_flag)               // mem
ZOL_RTX_FLAG(reg_unchanging, u_flag)             // reg
ZOL_RTX_FLAG(symbol_constant_pool, u_flag)       // symbol_ref
ZOL_RTX_FLAG(call_const, u_flag)                 // call_insn
ZOL_RTX_FLAG(jump_annulled, u_flag)              // jump_insn
ZOL_RTX_FLAG(insn_deleted, v_flag)               // the six insn kinds
ZOL_RTX_FLAG(mem_volatile, v_flag)               // mem
ZOL_RTX_FLAG(reg_user_variable, v_flag)          // reg
ZOL_RTX_FLAG(asm_volatile, v_flag)               // asm_operands
ZOL_RTX_FLAG(label_ref_nonlocal, v_flag)         // label_ref
ZOL_RTX_FLAG(symbol_target_mark, v_flag)         // symbol_ref
ZOL_RTX_FLAG(mem_in_aggregate, s_flag)           // mem
ZOL_RTX_FLAG(label_preserved, s_flag)            // code_label
ZOL_RTX_FLAG(label_ref_outside_loop, s_flag)     // label_ref
ZOL_RTX_FLAG(reg_loop_exit_test, s_flag)         // reg
ZOL_RTX_FLAG(insn_sched_group, s_flag)           // insns while scheduling
ZOL_RTX_FLAG(insn_from_target, s_flag)           // insns in a delay slot
ZOL_RTX_FLAG(rtx_visited, mark_flag)             // any rtx, during unsharing
ZOL_RTX_FLAG(symbol_external_written, mark_flag) // symbol_ref
ZOL_RTX_FLAG(reg_function_value, i_flag)         // reg
ZOL_RTX_FLAG(insn_integrated, i_flag)            // insns and notes
ZOL_RTX_FLAG(saved_pool_reference, i_flag)       // const, subreg, address
#undef ZOL_RTX_FLAG

// ---- Insns -------------------------------------------------------------------

// Fields of insn, jump_insn and call_insn; the first three of every insn kind.
inline int &insn_uid(rtx x) {
  return x->fld[0].rt_int;
}
inline rtx &insn_previous(rtx x) {
  return x->fld[1].rt_rtx;
}
inline rtx &insn_next(rtx x) {
  return x->fld[2].rt_rtx;
}
inline rtx &insn_pattern(rtx x) {
  return x->fld[3].rt_rtx;
}
inline int &insn_recognized_code(rtx x) {
  return x->fld[4].rt_int;
}
inline rtx &insn_dependence_links(rtx x) {
  return x->fld[5].rt_rtx;
}
inline rtx &insn_reg_note_list(rtx x) {
  return x->fld[6].rt_rtx;
}
inline rtx &insn_jump_target_label(rtx x) {
  return x->fld[7].rt_rtx;
} // jump_insn
inline rtx &insn_call_usage_list(rtx x) {
  return x->fld[7].rt_rtx;
} // call_insn

// code_label
inline int &code_label_number(rtx x) {
  return x->fld[3].rt_int;
}
inline const char *&code_label_user_name(rtx x) {
  return x->fld[4].rt_str;
}
inline int &code_label_use_count(rtx x) {
  return x->fld[5].rt_int;
}

// note
inline const char *&note_source_file(rtx x) {
  return x->fld[3].rt_str;
}
inline int &note_line_or_kind(rtx x) {
  return x->fld[4].rt_int;
}

// Note kinds (note_line_or_kind at or below 0).
enum note_insn_kind : int {
  NOTE_INSN_DELETED = -1,
  NOTE_INSN_BLOCK_BEG = -2,
  NOTE_INSN_BLOCK_END = -3,
  NOTE_INSN_LOOP_BEG = -4,
  NOTE_INSN_LOOP_END = -5,
  NOTE_INSN_FUNCTION_END = -6,
  NOTE_INSN_SETJMP = -7,
  NOTE_INSN_LOOP_CONT = -8,
  NOTE_INSN_LOOP_VTOP = -9,
  NOTE_INSN_PROLOGUE_END = -10,
  NOTE_INSN_EPILOGUE_BEG = -11,
  NOTE_INSN_DELETED_LABEL = -12,
  NOTE_INSN_FUNCTION_BEG = -13,
};
// Indexed by minus the kind; entry 0 is null.
extern const char *const note_insn_name[14];

// Reg-note kinds, kept in the mode byte of each element of a reg-note list.
enum reg_note_kind : uint8_t {
  REG_DEAD = 1,
  REG_INC = 2,
  REG_EQUIV = 3,
  REG_WAS_0 = 4,
  REG_EQUAL = 5,
  REG_RETVAL = 6,
  REG_LIBCALL = 7,
  REG_NONNEG = 8,
  REG_NO_CONFLICT = 9,
  REG_UNUSED = 10,
  REG_CC_SETTER = 11,
  REG_CC_USER = 12,
  REG_LABEL = 13,
  REG_DEP_ANTI = 14,
  REG_DEP_OUTPUT = 15,
};
// Indexed by kind; entry 0 is the empty string.
extern const char *const reg_note_name[16];

inline reg_note_kind get_reg_note_kind(const rtx_def *note) {
  return static_cast<reg_note_kind>(note->mode);
}
inline void put_reg_note_kind(rtx note, int kind) {
  note->mode = static_cast<machine_mode>(kind);
}

// Is the rtx one of the six insn kinds (insn .. note)?
inline bool insn_kind_p(rtx_code c) {
  return c >= INSN && c <= NOTE;
}

// ---- Operands of the other codes ---------------------------------------------

inline host_wide_int &intval(rtx x) {
  return x->fld[0].rt_wint;
}
inline int &reg_number(rtx x) {
  return x->fld[0].rt_int;
}
inline rtx &subreg_reg(rtx x) {
  return x->fld[0].rt_rtx;
}
inline int &subreg_word(rtx x) {
  return x->fld[1].rt_int;
}
inline rtx &set_dest(rtx x) {
  return x->fld[0].rt_rtx;
}
inline rtx &set_src(rtx x) {
  return x->fld[1].rt_rtx;
}
inline rtx &label_ref_label(rtx x) {
  return x->fld[0].rt_rtx;
}
inline const char *&symbol_ref_name(rtx x) {
  return x->fld[0].rt_str;
}
inline rtx &mem_address(rtx x) {
  return x->fld[0].rt_rtx;
}
inline rtx &trap_condition(rtx x) {
  return x->fld[0].rt_rtx;
}

// const_double: the memory copy, the constant chain link, and the two words
// (low and high of a VOIDmode double-word integer; the first and second 32-bit
// words of the real_value image in a floating mode).
inline rtx &const_double_memory(rtx x) {
  return x->fld[0].rt_rtx;
}
inline rtx &const_double_chain_next(rtx x) {
  return x->fld[1].rt_rtx;
}
inline host_wide_int &const_double_low(rtx x) {
  return x->fld[2].rt_wint;
}
inline host_wide_int &const_double_high(rtx x) {
  return x->fld[3].rt_wint;
}
inline real_value const_double_real_value(rtx x) {
  return real_value_from_words(static_cast<uint32_t>(const_double_low(x)),
                               static_cast<uint32_t>(const_double_high(x)));
}
inline void set_const_double_real_value(rtx x, real_value r) {
  uint32_t w[2];
  real_value_to_words(r, w);
  const_double_low(x) = static_cast<host_wide_int>(w[0]);
  const_double_high(x) = static_cast<host_wide_int>(w[1]);
}

// asm_operands
inline const char *&asm_operands_template(rtx x) {
  return x->fld[0].rt_str;
}
inline const char *&asm_operands_output_constraint(rtx x) {
  return x->fld[1].rt_str;
}
inline int &asm_operands_output_idx(rtx x) {
  return x->fld[2].rt_int;
}
inline rtvec &asm_operands_input_vec(rtx x) {
  return x->fld[3].rt_rtvec;
}
inline rtvec &asm_operands_input_constraint_vec(rtx x) {
  return x->fld[4].rt_rtvec;
}
inline const char *&asm_operands_source_file(rtx x) {
  return x->fld[5].rt_str;
}
inline int &asm_operands_source_line(rtx x) {
  return x->fld[6].rt_int;
}

// ---- Registers ----------------------------------------------------------------

// The hard registers and those with a fixed role: target/target.h.

// The phase of register allocation, which every layer consults (defined in
// rtl/emit-rtl.cpp, set by register allocation and reload).
// Nonzero while reload runs.
extern int reload_in_progress;
// 1 from the end of register allocation to the end of the function.
extern int reload_completed;
// The hard register given to each pseudo register, -1 for one left in
// memory; null before allocation.
extern int16_t *reg_renumber;
constexpr int first_pseudo_register = hard_register_count; // virtual registers come first
constexpr int virtual_incoming_args_regnum = first_pseudo_register;
constexpr int virtual_stack_vars_regnum = first_pseudo_register + 1;
constexpr int virtual_stack_dynamic_regnum = first_pseudo_register + 2;
constexpr int virtual_outgoing_args_regnum = first_pseudo_register + 3;
constexpr int last_virtual_register = first_pseudo_register + 3;
constexpr int first_ordinary_pseudo = first_pseudo_register + 4;

// ---- Target sizes read at run time ------------------------------------------------

// Word, register and pointer sizes and byte order: target/target-facts.h.

// The number of consecutive hard registers from regno that a value of mode
// occupies (the floating-point register size for 32..63, the word size for
// the others); pseudo and virtual registers count as one.
int hard_reg_count_for_mode(int regno, machine_mode mode);

// ---- Logarithms of target values ------------------------------------------------------

// The base-2 logarithm of x when x is a power of 2, else -1.
int exact_log2_wide(uint32_t x);
// The index of the highest set bit of x; -1 for 0.
int floor_log2_wide(uint32_t x);
inline int exact_log2(uint32_t x) {
  return exact_log2_wide(x);
}
inline int floor_log2(uint32_t x) {
  return floor_log2_wide(x);
}

// ---- Object model: allocation and copying ------------------------------------------

void init_rtl();
rtx rtx_alloc(rtx_code code);
rtvec rtvec_alloc(int count);
void rtx_free(rtx x);
rtx copy_rtx(rtx orig);
rtx copy_most_rtx(rtx orig, rtx may_share);

// ---- Construction -------------------------------------------------------------------

// One operand of gen_rtx: an integer, an rtx, a vector, a string or null.
struct rtx_arg {
  rtunion value;
  bool is_int;
  rtx_arg(int v) : is_int(true) { value.rt_int = v; }
  rtx_arg(rtx v) : is_int(false) { value.rt_rtx = v; }
  rtx_arg(rtvec v) : is_int(false) { value.rt_rtvec = v; }
  rtx_arg(const char *v) : is_int(false) { value.rt_str = v; }
  rtx_arg(std::nullptr_t) : is_int(false) { value.rt_rtx = nullptr; }
};

// gen_rtx(code, mode, operands...): the operands in format order for the
// letters e, E, i, s, u and w; a '0' slot takes no operand.  Small
// const_ints and the pointer registers are the shared objects.
rtx gen_rtx_v(rtx_code code, machine_mode mode, int nargs, const rtx_arg *args);
template <typename... Args> inline rtx gen_rtx(rtx_code code, machine_mode mode, Args... args) {
  const rtx_arg list[] = {rtx_arg(args)..., rtx_arg(nullptr)};
  return gen_rtx_v(code, mode, static_cast<int>(sizeof...(Args)), list);
}

rtvec gen_rtvec_v(int count, const rtx *elements);
template <typename... Rtx> inline rtvec gen_rtvec(int count, Rtx... elements) {
  const rtx list[] = {static_cast<rtx>(elements)..., nullptr};
  return gen_rtvec_v(count, list);
}

// The const_int of a value (shared for -64..64).
rtx gen_const_int(host_wide_int value);

rtx gen_reg_rtx(machine_mode mode);
void mark_reg_pointer(rtx reg);
int max_reg_num();
// A new code label; while a label maker is installed and gives a label,
// that label instead (the bytecode back end installs one that answers in
// bytecode mode, so that this layer does not depend on it).
rtx gen_label_rtx();
using label_maker = rtx (*)();
void set_label_maker(label_maker maker);
int max_label_num();
int get_first_label_num();
void set_new_first_and_last_label_num(int first, int last);

rtx copy_rtx_if_shared(rtx x);
void reset_used_flags(rtx x);
void unshare_all_rtl(rtx first_insn);
void restore_reg_data(rtx first_insn);
void init_emit_once(int line_numbers);
void reverse_comparison(rtx insn);

// The inline header of a function saved for inlining: the fourteen values in
// format order after uid, previous and next.
rtx gen_inline_header_rtx(rtx first_insn, rtx first_parm_insn, int first_labelno, int last_labelno,
                          int max_parm_regnum, int max_regnum, int args_size, int pops_args,
                          rtx stack_slots, rtx forced_labels, int function_flags,
                          int outgoing_args_size, rtvec original_arg_vector,
                          rtx original_decl_initial);

// Per-function register state.
extern int reg_rtx_no;
extern rtx *regno_reg_rtx;
extern char *regno_pointer_flag;
extern int regno_pointer_flag_length;
extern int label_num;
extern int first_label_num;
extern int last_label_num;
extern int base_label_num;

// Objects made once by init_emit_once.
extern machine_mode byte_mode;
extern machine_mode word_mode;
extern machine_mode ptr_mode;
extern rtx pc_rtx;
extern rtx cc0_rtx;
extern rtx const_int_rtx[129];
extern rtx const0_rtx;
extern rtx const1_rtx;
extern rtx const2_rtx;
extern rtx constm1_rtx;
extern rtx const_true_rtx;
extern rtx const_tiny_rtx[3][num_machine_modes];
extern rtx stack_pointer_rtx;
extern rtx frame_pointer_rtx;
extern rtx hard_frame_pointer_rtx;
extern rtx arg_pointer_rtx;
extern rtx virtual_incoming_args_rtx;
extern rtx virtual_stack_vars_rtx;
extern rtx virtual_stack_dynamic_rtx;
extern rtx virtual_outgoing_args_rtx;
extern rtx static_chain_rtx;
extern rtx static_chain_incoming_rtx;
extern rtx pic_offset_table_rtx;
extern rtx struct_value_rtx;
extern rtx struct_value_incoming_rtx;

// Nonzero while RTL is generated for a function whose RTL may still be
// integrated: the function-value register then differs from the same hard
// register without that mark.
extern int rtx_equal_function_value_matters;

// ---- Constants (constants.cpp) -------------------------------------------------------------

// The rtx of the double-word integer (low, high) in mode: a const_int when
// it fits one word, else a const_double taken from or added to the current
// function's chain.
rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode);
// A const_double of mode holding the real value (the shared const_tiny_rtx
// objects for 0 and 1).
rtx immed_real_const_1(real_value d, machine_mode mode);
// Puts a const_double on the current function's chain unless it is there
// (the constant pool, when it gives the constant a memory copy).
void chain_const_double(rtx x);
// Empties the chain; each const_double on it loses its memory copy.
void forget_const_double_chain();
// x plus the constant c, folded, without emitting code.
rtx plus_constant_wide(rtx x, host_wide_int c);
// The same for an address written by the final pass: a lo_sum keeps its
// form.
rtx plus_constant_for_output_wide(rtx x, host_wide_int c);

// What the constants and predicates here ask of the layers above.  Each is
// set once at start-up by the module that owns the answer; null answers
// "none" (no chain, no constant pool, no address needing a scratch register).
// Whether a const_double made now joins the chain: while a top-level function
// is compiled (the function state, expand/function.cpp).
extern bool (*const_double_chain_open_hook)();
// For a mem of the constant pool: the pooled mem of its constant plus c when
// the address rule takes it, else null (the constant pool).
extern rtx (*pool_plus_constant_hook)(rtx mem, host_wide_int c);
// The constant a constant-pool symbol_ref names (the constant pool).
extern rtx (*pool_constant_hook)(rtx symbol);
// Whether a (const ...) address under -fpic needs a scratch register (the
// target).
extern int (*pic_address_needs_scratch_hook)(rtx x);

// ---- The RTL dump ------------------------------------------------------------------------

// The names of the insn codes, written after an insn's code when set; the
// target gives its table at start-up.
extern const char *const *insn_name_ptr;
void print_rtl(FILE *file, rtx x);
void print_rtx(rtx x);
void debug_rtx(rtx x);
rtx debug_rtx_list(rtx insn, int n);
rtx debug_rtx_find(rtx insn, int uid);
extern int debug_rtx_count;
// The reader of the same notation (nothing in the compiler calls it).
rtx read_rtx(FILE *file);
// Reads a whole insn chain in the notation print_rtl writes (flags, hard
// register names, pattern names, note kinds, insns referred to by uid) and
// links it in the order read; gives the first insn.
rtx read_rtx_chain(FILE *file);
int read_skip_spaces(FILE *file);
[[noreturn]] void dump_and_abort(int expected, int found, FILE *file);

// ---- Analysis predicates -----------------------------------------------------------------

// label_ref, symbol_ref, const_int, const_double, const and high.
inline bool constant_p(rtx x) {
  rtx_code c = x->code;
  return c == LABEL_REF || c == SYMBOL_REF || c == CONST_INT || c == CONST_DOUBLE || c == CONST ||
         c == HIGH;
}

// A constant address: label_ref, symbol_ref, const_int, high, or a const
// that needs no PIC scratch register.  Such addresses may be shared.
bool constant_address_p(rtx x);

// (const (plus (symbol_ref) (const_int))), which may be shared.
inline bool const_symbol_plus_int_p(rtx x) {
  rtx inner = x->fld[0].rt_rtx;
  return x->code == CONST && inner->code == PLUS && inner->fld[0].rt_rtx->code == SYMBOL_REF &&
         inner->fld[1].rt_rtx->code == CONST_INT;
}

bool rtx_unstable_p(rtx x);
bool rtx_varies_p(rtx x);
bool rtx_addr_can_trap_p(rtx addr);
bool rtx_addr_varies_p(rtx x);
host_wide_int get_integer_term(rtx x);
rtx get_related_value(rtx x);
bool reg_mentioned_p(rtx reg, rtx in);
bool reg_referenced_p(rtx x, rtx body);
bool reg_used_between_p(rtx reg, rtx from, rtx to);
bool reg_referenced_between_p(rtx reg, rtx from, rtx to);
bool reg_set_between_p(rtx reg, rtx from, rtx to);
bool reg_set_p(rtx reg, rtx insn);
bool modified_between_p(rtx x, rtx start, rtx end);
bool modified_in_p(rtx x, rtx insn);
bool no_labels_between_p(rtx from, rtx to);
rtx single_set(rtx insn);
rtx find_last_value(rtx x, rtx *insn_location, rtx valid_to);
bool refers_to_regno_p(int regno, int endregno, rtx x, rtx *loc);
bool reg_overlap_mentioned_p(rtx x, rtx in);
void note_stores(rtx pattern, void (*callback)(rtx dest, rtx set_or_clobber));
// The same, passing data to each call of the callback.
void note_stores(rtx pattern, void (*callback)(rtx dest, rtx set_or_clobber, void *data),
                 void *data);
rtx reg_set_last(rtx x, rtx insn);
bool rtx_equal_p(rtx x, rtx y);

// The structural walk shared by the equality tests of two rtxes
// (rtx_equal_p, rtx_equal_for_memref_p, rtx_renumbered_equal_p,
// rtx_equal_for_loop_p, rtx_equal_for_thread_p, exp_equiv_p).  Each test decides its own
// leaves (registers, labels, memory, volatile references, constants) and
// hands the rest of the comparison to rtx_equal_walk with its policy.
struct rtx_equal_policy {
  // The test itself: compares two operands (either may be null).
  int (*equal)(rtx x, rtx y, void *context);
  void *context;
  // EQ, NE and the commutative codes match with their operands in either
  // order; the other comparison, binary and unary codes by their operands.
  bool by_operand_class;
  // Two identical rtxes are equal without their operands being walked
  // (after the operand-class step).
  bool identical_equal;
  // 'u' operands (insn links) must be the same object; otherwise ignored.
  bool links_by_identity;
  // A null vector matches an empty one; otherwise only a null one.
  bool null_vector_empty;
};
// Compares x and y, of the same code and mode, operand by operand: integers
// and strings by value, sub-expressions and vector elements through
// policy.equal (the last operand first, vector elements from the end).
int rtx_equal_walk(rtx x, rtx y, const rtx_equal_policy &policy);
bool dead_or_set_p(rtx insn, rtx x);
bool dead_or_set_regno_p(rtx insn, int regno);
rtx find_reg_note(rtx insn, int kind, rtx datum);
rtx find_regno_note(rtx insn, int kind, int regno);
int find_reg_fusage(rtx insn, rtx_code use_or_clobber, rtx datum);
int find_regno_fusage(rtx insn, rtx_code use_or_clobber, int regno);
void remove_note(rtx insn, rtx note);
bool side_effects_p(rtx x);
bool volatile_refs_p(rtx x);
bool volatile_insn_p(rtx x);
bool may_trap_p(rtx x);
bool inequality_comparisons_p(rtx x);
rtx replace_rtx(rtx x, rtx from, rtx to);
rtx replace_regs(rtx x, rtx *reg_map, int nregs, int replace_dest);

// ---- Jump and label utilities ------------------------------------------------------------

rtx get_label_before(rtx insn);
rtx get_label_after(rtx insn);
rtx_code reverse_condition(rtx_code code);
rtx_code swap_condition(rtx_code code);
rtx_code unsigned_condition(rtx_code code);
rtx_code signed_condition(rtx_code code);
bool comparison_dominates_p(rtx_code code1, rtx_code code2);
bool can_reverse_comparison_p(rtx comparison, rtx insn);
bool simplejump_p(rtx insn);
bool condjump_p(rtx insn);
bool condjump_in_parallel_p(rtx insn);
bool jump_back_p(rtx insn, rtx target);
[[noreturn]] bool sets_cc0_p(rtx x);
rtx follow_jumps(rtx label);
int tension_vector_labels(rtx table, int index);
void mark_jump_label(rtx x, rtx insn, int cross_jump);
rtx delete_insn(rtx insn);
void delete_jump(rtx insn);
void delete_computation(rtx insn);
void delete_for_peephole(rtx from, rtx to);
rtx next_nondeleted_insn(rtx insn);
int delete_labelref_insn(rtx insn, rtx label, int delete_this);
void delete_from_jump_chain(rtx jump);
// Pushes jump on the front of the chain at index (a label's uid, or 0 for the
// return jumps) when the chains exist and both uids are below max_jump_chain;
// a jump still on a chain leaves it first.
void push_on_jump_chain(int index, rtx jump);
// Indexed by insn uid: at a label the first simple jump to it, at a jump the
// next jump to the same label, at 0 the return jumps.  Null outside the jump
// optimiser, which builds it; redirecting and deleting jumps keep it.
extern rtx *jump_chain;
extern int max_jump_chain;
// Beside jump_chain, indexed by a jump's uid: the entry of jump_chain that
// holds the jump (its label's uid or 0 when it heads a chain, else the uid of
// the jump before it), -1 when the jump is on no chain.  With it a jump leaves
// its chain without a walk; when null (a table built by hand) the chain is
// walked.
extern int *jump_chain_slot;
bool rtx_renumbered_equal_p(rtx x, rtx y);
// A hash that agrees with rtx_renumbered_equal_p: two rtxes it finds equal
// hash alike (labels count by code alone, registers by mode and the hard
// register they were given, commutative operands in either order).
uint64_t rtx_renumbered_hash(rtx x);
int true_regnum(rtx x);

// ---- Register scan ------------------------------------------------------------------------

extern int *regno_first_uid;
extern int *regno_last_uid;
extern int *regno_last_note_uid;
extern int16_t *reg_n_sets;
extern int max_parallel;
extern int highest_regno_in_uid_map;

void reg_scan(rtx first_insn, int register_count, int repeat);
// Makes reg_n_sets hold at least nregs entries and clears the first nregs
// (life analysis counts the sets anew).
void clear_reg_n_sets(int nregs);
void reg_scan_mark_refs(rtx x, rtx insn, int in_notes);
