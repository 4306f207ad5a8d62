// The target as the machine-independent layers see it: the one header through
// which the front end, the expanders, the optimisers, register allocation and
// the output passes reach the target.  It holds the facts derived from the
// options (target-facts.h), the register file and its classes, the decoding
// of register-class constraint letters, the address rule, the cost hooks, the
// calling convention, the frame, the delay-slot and scheduling tables, the
// assembly-file and operand printing hooks, and the option tables.  The
// mips-* headers are for the target's own code; what they declare beyond
// this is private to src/target.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "real/real.h"
#include "rtl/machmode.h"
#include "target/target-facts.h"

enum rtx_code : uint16_t;

// ---- The register file -------------------------------------------------------

// The register numbers are facts (target-facts.h).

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

// The printed names: reg_names[i] points at the current name of register i
// (the software names under -mrnames).
extern const char *const reg_names[hard_register_count];

// Further names a register can be given by (in asm clobbers and -ffixed-).
struct additional_reg_name {
  const char *name;
  int number;
};
extern const additional_reg_name target_additional_reg_names[];
extern const int target_additional_reg_name_count;

extern const reg_class target_regno_to_class[hard_register_count];
// 1 when the hard register may hold a value of the mode (mode-major).
extern char target_hard_regno_mode_ok[num_machine_modes][hard_register_count];
extern int target_dbx_regno[hard_register_count];

// The registers never allocated and those a call clobbers, before the
// options adjust them.
extern const char target_fixed_registers[hard_register_count];
extern const char target_call_used_registers[hard_register_count];

// Whether hard register regno may hold a value of the mode under the current
// target flags.
bool target_regno_mode_ok_p(int regno, machine_mode mode);

// Whether hard register regno can be the home of a pseudo register of the
// mode: no instruction copies a value into the hi-lo accumulator (only the
// multiply and divide instructions set it), so a pseudo living there could
// not be stored by any insn that needs a reload to write it; and a value of
// two words in the hi/lo pair has its high word in hi whatever the byte
// order, so on a little-endian target, where word 1 of a value is its high
// word and a subreg would take it from the register after hi, no such pseudo
// lives there.  These registers are still given to scratch operands and
// reloads that ask for their class (the pair's whole moves name hi and lo).
bool target_pseudo_home_ok_p(int regno, machine_mode mode);

// The class of the intermediate register reload needs to move x into
// (in nonzero) or out of a register of class cls, NO_REGS when none.
reg_class target_secondary_reload_class(reg_class cls, machine_mode mode, rtx x, int in);

// ---- Constraint letters ------------------------------------------------------

// The register class a constraint letter asks for: GR_REGS for 'r' and 'g',
// the class of the target's own register letters ('f' is NO_REGS under
// -msoft-float), NO_REGS for every other character.  Register-class
// preferencing, reload and local allocation build their classes from it.
reg_class reg_class_for_constraint_letter(int c);

// Whether the target defines c as a letter that tests the operand itself (a
// constant range, a memory form, a floating zero, or a reserved letter that
// nothing satisfies) rather than one that names a register class.  Outside
// the generic letters, the matchers treat every other character as a
// register-class letter, of class NO_REGS when the target does not define it.
bool target_operand_letter_p(int c);

// How a register-class letter holds an operand.  strict: only a hard
// register of the class satisfies it (after reload, registers as
// allocated).  non_strict: a pseudo register or a scratch satisfies it too,
// as it can still be given a register of the class.  unchecked: any operand
// satisfies it (the recogniser's last resort, which then asks only that the
// operands fit the letters that are not about registers).
enum class letter_strictness : uint8_t { unchecked, non_strict, strict };

// Whether op satisfies constraint letter c: 'r' or a letter that is not
// generic.  op has its SUBREG stripped; offset is the word offset into the
// hard register op names and mode the mode of the operand, which together
// say which registers must lie in the class.  A letter for which
// target_operand_letter_p holds is judged alike at every strictness.
bool target_constraint_letter_ok_p(rtx op, int c, letter_strictness strictness, int offset,
                                   machine_mode mode);

// The generic letter 'n': an integer constant whose value is known (a
// CONST_INT or a VOIDmode CONST_DOUBLE).
bool integer_constant_operand_p(rtx op);

// ---- Addresses and constants -------------------------------------------------------

// How base registers are judged.  Non-strict: any pseudo register is a base
// (before register allocation).  Strict: a pseudo register counts only
// through the hard register it was given (reload and later).
enum class address_strictness { non_strict, strict };

// A register that can be the base of an address: a general register, or a
// pseudo register (strictly, one that was given a general register).
bool target_base_reg_p(rtx x, address_strictness strictness);

// The address rule for an access of mode at x: a base register, a constant
// address, or a base register plus an in-range const_int, or (unless
// -mdebuga) plus any constant address.  Under -mdebugb the test is traced
// on standard error.  memory_address_p, strict_memory_address_p and
// memory_address use it.
bool target_legitimate_address_p(machine_mode mode, rtx x, address_strictness strictness);

// 1 for (const (plus (symbol_ref) (const_int c))) with c outside 16 bits.
int pic_address_needs_scratch(rtx x);
// 1 for a memory reference of at most one word that one load or store can
// reach: a register, a 16-bit constant, or a register plus one.
bool simple_memory_operand(rtx op, machine_mode mode);
// 1 for a floating constant that can be an immediate of mode.
int target_const_double_ok(rtx op, machine_mode mode);

// Whether x is a constant address that -membedded-pic reaches relative to
// the function's own address (a label, a function or a read-only string,
// alone or plus an offset); false without embedded PIC.
bool embedded_pic_relative_p(rtx x);
// The register that holds the function's own address under embedded PIC,
// loaded once per function; null until first needed.
extern rtx embedded_pic_fnaddr_rtx;

// ---- Costs -------------------------------------------------------------------------

// The cost of computing x (0 for null) inside an expression of code
// outer_code, in units where one single-cycle instruction costs 2 and n
// instructions 4n - 2.
int rtx_cost(rtx x, rtx_code outer_code);
// The cost of an address, in instructions.
int target_address_cost(rtx address);

// ---- The calling convention ----------------------------------------------------------

constexpr int max_adjust_insns = 8;

// The state of one walk over an argument list.
struct cumulative_args {
  int32_t gp_reg_found; // floating arguments now use integer registers
  int32_t arg_number;   // arguments stepped over so far
  int32_t arg_words;    // argument words used, alignment gaps included
  int32_t adjust_count; // entries used in adjust_insns
  rtx adjust_insns[max_adjust_insns];
};

// Starts a walk over the arguments of a function of type fntype (null for a
// library call); libname is not used.
void init_cumulative_args(cumulative_args *cum, tree fntype, rtx libname);
// The register (or PARALLEL of pending shifts, for the VOIDmode end query)
// the next argument travels in, or null for the stack.
rtx function_arg(cumulative_args *cum, machine_mode mode, tree type, int named);
// The number of words of the argument in registers when the rest is on the
// stack, else 0.
int function_arg_partial_nregs(cumulative_args *cum, machine_mode mode, tree type, int named);
// Steps past the argument.
void function_arg_advance(cumulative_args *cum, machine_mode mode, tree type, int named);

// Whether hard register regno carries function return values: the integer
// value registers $2 and $3 and the floating $f0 and $f1.  Every call that
// returns a value changes them, in this code and in the libraries alike.
bool target_function_value_regno_p(int regno);

// Whether an argument sits at the high-address end of its stack slot: a
// scalar narrower than a word on a big-endian target.  A structure or union
// keeps its memory image at the start of the slot, as it does in its
// argument register (left-justified there), so that a variadic callee finds
// it at the same place wherever it was passed.
bool function_arg_pads_downward(machine_mode mode, tree type);

// ---- The frame -----------------------------------------------------------------------

// The frame size of the current function for size bytes of locals (the
// offset from the argument pointer to the stack pointer at entry).
int32_t compute_frame_size(int32_t size);
// The prologue and epilogue text around the function's insns.
void function_prologue(FILE *file, int size);
void function_epilogue(FILE *file, int size);
// A bare return instruction is possible (after reload, empty frame).
bool simple_epilogue_p();
int target_epilogue_delay_slots();
bool epilogue_reg_mentioned_p(rtx x);

// ---- Insn attributes: lengths and delay slots (generated from mips.md) -------------

int get_attr_dslot(rtx insn);
int insn_default_length(rtx insn);
bool insn_variable_length_p(rtx insn);
int insn_current_length(rtx insn);
// A conditional branch to a label: the label, else null.  Its length in
// instructions from the addresses of the shorten step: 1, or the jump
// form when the label may be out of the reach of a 16-bit offset.
rtx conditional_branch_label(rtx insn);
int conditional_branch_length(rtx insn);
// Ends the jump form of a branch after its delay slot.
void output_long_branch_tail();
int num_delay_slots(rtx insn);
int const_num_delay_slots(rtx insn);
int eligible_for_delay(rtx delay_insn, int slot, rtx candidate, int flags);
int eligible_for_annul_false(rtx delay_insn, int slot, rtx candidate, int flags);

// ---- The scheduler's function units ----------------------------------------------------

struct function_unit_row {
  const char *unit_name;
  int unit_mask;
  int instance_count;
  int simultaneity;
  int base_cost;
  int issue_delay_limit;
  int (*ready_cost_fn)(rtx insn);
  int (*conflict_cost_fn)(rtx executing, rtx candidate);
  int max_blockage;
  unsigned (*blockage_range_fn)(rtx insn);
  int (*blockage_fn)(rtx executing, rtx candidate);
};

constexpr int function_unit_count = 5;
extern const function_unit_row function_units[function_unit_count];

// -1 when the insn occupies no unit, else the unit number.
int function_units_used(rtx insn);
// The latency of the insn, at least 1.
int result_ready_cost(rtx insn);

// ---- Assembly output -------------------------------------------------------------------

// The stream that takes function text: the temporary file under -mgpOPT,
// else the assembly file.
FILE *function_text_stream();
void target_asm_file_start(FILE *stream);
void target_asm_file_end(FILE *stream);
int target_output_external(FILE *stream, tree decl, const char *name);
void target_output_double(FILE *stream, real_value value);
void target_output_float(FILE *stream, real_value value);

// Open ".set" regions of the function being written (0 at the start of each
// function; the epilogue writer checks and resets them).
extern int32_t set_noreorder;
extern int32_t set_nomacro;
// Delay-slot statistics of -mstats: jump slots seen.
extern int32_t dslots_jump_total, dslots_jump_filled;

// op is the operand (null for punctuation); code a letter, a punctuation
// character or 0.
void print_operand(FILE *file, rtx op, int code);
void print_operand_address(FILE *file, rtx address);
// The punctuation characters print_operand accepts as codes.
extern char target_print_operand_punct[256];
// Called by the final pass before each insn: writes the "#nop" lines of the
// pending load delay.  operands and n are not used.
void final_prescan_insn(rtx insn, rtx *operands, int n);

// ---- Options ---------------------------------------------------------------------------

// A "-m" switch: a positive value is ORed into target_flags, a negative value
// clears the bits of its negation, 0 changes nothing.
struct target_switch_entry {
  const char *name; // the text after "-m"; "" for the default row
  int32_t value;
};

// A "-m" option with a value: the text after the prefix goes to the variable.
struct target_option_entry {
  const char *prefix;
  const char **variable;
};

constexpr int target_switch_count = 51;
extern const target_switch_entry target_switches[target_switch_count];
extern const target_option_entry target_options[2];

// Checks and completes the target options once the command line is decoded.
void override_options();

// The largest object placed in the small data section (-G).
extern int32_t target_section_threshold;
