// What the machine-independent layers know of the target: the numbering of
// the hard registers, byte and word order, the widths of words, floating
// registers and pointers, the sizes of the C types and the cost hints they
// consult.  Each option-derived fact is derived from the target options here
// and nowhere else; the mips-* headers are for the target's own code.  The
// facts read only the two option variables, so a layer tested without the
// target's library (rtl/ among them) still sees them.
#pragma once

#include <cstdint>

#include "rtl/machmode.h"

// ---- The hard registers --------------------------------------------------------

// 0-31 general, 32-63 floating, hi, lo, accum, $fcr31.
constexpr int hard_register_count = 68;

constexpr int gp_reg_first = 0;
constexpr int gp_reg_last = 31;
constexpr int fp_reg_first = 32;
constexpr int fp_reg_last = 63;
constexpr int md_reg_first = 64; // hi
constexpr int md_reg_last = 66;  // accum
constexpr int st_reg_first = 67; // $fcr31

// The registers with a fixed role.
constexpr int stack_pointer_regnum = 29;
constexpr int frame_pointer_regnum = 30;
constexpr int hard_frame_pointer_regnum = 30;
constexpr int arg_pointer_regnum = 0;
constexpr int static_chain_regnum = 2;
constexpr int pic_offset_table_regnum = 28;

// ---- Facts of the options -------------------------------------------------------

// The option variables (defined with the other option variables in
// base/option-variables.cpp, decoded and checked by target/mips-options.cpp).
extern int target_flags;
extern int32_t target_cpu;

// The target_flags bits the facts depend on; target/mips-options.h checks
// that its switch masks agree.
namespace target_fact_bits {
constexpr int int64 = 0x1;
constexpr int long64 = 0x2;
constexpr int fp64 = 0x200;
constexpr int gp64 = 0x2000;
constexpr int big_endian = 0x10000;
constexpr int soft_float = 0x100;
constexpr int embedded_pic = 0x4000;
constexpr int single_float = 0x20000;
constexpr int debug_strict_offsets = 0x20000000; // -mdebuga
constexpr int debug_address_trace = 0x10000000;  // -mdebugb
constexpr int debug_int_fp_copies = 0x400000;    // -mdebugh
constexpr int gpopt = 0x8;
constexpr int zas = 0x10;
// The processor models whose branches count as expensive.
constexpr int32_t cpu_r3000 = 1;
constexpr int32_t cpu_r6000 = 2;
constexpr int32_t cpu_r4000 = 3;
} // namespace target_fact_bits

// Byte order of a word, and word order of a multi-word value: both follow
// "-meb"/"-mel".
inline bool bytes_big_endian() {
  return (target_flags & target_fact_bits::big_endian) != 0;
}
inline bool words_big_endian() {
  return (target_flags & target_fact_bits::big_endian) != 0;
}
inline bool target_big_endian() {
  return bytes_big_endian();
}

// Width of a general register (4 bytes, 8 under -mgp64), in bytes and bits.
inline int units_per_word() {
  return (target_flags & target_fact_bits::gp64) ? 8 : 4;
}
inline int bits_per_word() {
  return units_per_word() * 8;
}
// Width of a floating-point register (4 bytes, 8 under -mfp64).
inline int units_per_fpreg() {
  return (target_flags & target_fact_bits::fp64) ? 8 : 4;
}

// Pointers are 32 bits, 64 under -mlong64; pointer_mode is their mode.
inline int pointer_size() {
  return (target_flags & target_fact_bits::long64) ? 64 : 32;
}
inline machine_mode pointer_mode() {
  return pointer_size() == 64 ? DImode : SImode;
}

// Bit sizes of the C types ("-mint64" sets both the int and the long bit;
// "-fshort-double" is the front end's).
constexpr int char_type_size = 8;
constexpr int short_type_size = 16;
inline int int_type_size() {
  return (target_flags & target_fact_bits::int64) ? 64 : 32;
}
inline int long_type_size() {
  return (target_flags & target_fact_bits::long64) ? 64 : 32;
}
constexpr int long_long_type_size = 64;
constexpr int float_type_size = 32;
constexpr int double_type_size = 64;
constexpr int long_double_type_size = 64;

// Whether branches are costly enough that folding prefers evaluating both
// sides of a truth operation to branching between them.
inline bool branches_expensive() {
  return target_cpu == target_fact_bits::cpu_r6000 || target_cpu == target_fact_bits::cpu_r4000;
}

// The cost of a move between a register and memory, where a move between
// two general registers costs 2.
inline int memory_move_cost() {
  return target_cpu == target_fact_bits::cpu_r6000 || target_cpu == target_fact_bits::cpu_r4000 ? 6
                                                                                                : 4;
}

// Floating point in hardware: none under -msoft-float; single precision
// only under -msingle-float.
inline bool soft_float_p() {
  return (target_flags & target_fact_bits::soft_float) != 0;
}
inline bool single_float_p() {
  return (target_flags & target_fact_bits::single_float) != 0;
}
inline bool hard_double_float_p() {
  return !soft_float_p() && !single_float_p();
}
// 64-bit general registers (-mgp64) and floating registers (-mfp64).
inline bool gp64_p() {
  return (target_flags & target_fact_bits::gp64) != 0;
}
inline bool fp64_p() {
  return (target_flags & target_fact_bits::fp64) != 0;
}
// An integer value travels between a general and a floating register
// through memory, unless -mdebugh moves it directly.
inline bool int_fp_copies_through_memory_p() {
  return (target_flags & target_fact_bits::debug_int_fp_copies) == 0;
}
// Small objects go to the small data sections (-mgpOPT).
inline bool gpopt_p() {
  return (target_flags & target_fact_bits::gpopt) != 0;
}
// The assembler is the one that takes ".stabs" lines (-mmips-as off, -mzas).
inline bool zas_p() {
  return (target_flags & target_fact_bits::zas) != 0;
}
// -membedded-pic.
inline bool embedded_pic_p() {
  return (target_flags & target_fact_bits::embedded_pic) != 0;
}
// The address-legitimisation trace on standard error (-mdebugb), and the
// narrow base-plus-offset rule (-mdebuga: only 16-bit const_int offsets).
inline bool address_trace_p() {
  return (target_flags & target_fact_bits::debug_address_trace) != 0;
}
inline bool strict_address_offsets_p() {
  return (target_flags & target_fact_bits::debug_strict_offsets) != 0;
}

// Position-independent calls through $25 and the global pointer (-mabicalls):
// the local area of the frame then starts 8 bytes above the outgoing
// arguments.
constexpr int target_fact_abicalls_bit = 0x400;
inline bool abicalls_p() {
  return (target_flags & target_fact_abicalls_bit) != 0;
}
// Whether the "casesi" pattern exists (under -membedded-pic): a switch then
// dispatches through it rather than through a table jump.
inline bool have_casesi() {
  return (target_flags & target_fact_bits::embedded_pic) != 0;
}
