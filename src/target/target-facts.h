// What the machine-independent layers know of the target: byte and word
// order, the widths of words, floating registers and pointers, the sizes of
// the C types and the cost hints they consult.  Each fact is derived from the
// target options here and nowhere else; the mips-* headers are for the
// target's own code.  The facts read only the two option variables, so a
// layer tested without the target's library still sees them.
#pragma once

#include <cstdint>

#include "rtl/machmode.h"

// The option variables (defined and checked by target/mips-options.cpp).
extern int target_flags;
extern int32_t mips_cpu;

// The target_flags bits the facts depend on; target/mips-options.h checks
// that its switch masks agree.
namespace target_fact_bits {
constexpr int int64 = 0x1;
constexpr int long64 = 0x2;
constexpr int fp64 = 0x200;
constexpr int gp64 = 0x2000;
constexpr int embedded_pic = 0x4000;
constexpr int big_endian = 0x10000;
// The processor models whose branches count as expensive.
constexpr int32_t cpu_r6000 = 2;
constexpr int32_t cpu_r4000 = 3;
} // namespace target_fact_bits

// Byte order of a word, and word order of a multi-word value: both follow
// "-meb"/"-mel".
inline bool bytes_big_endian() { return (target_flags & target_fact_bits::big_endian) != 0; }
inline bool words_big_endian() { return (target_flags & target_fact_bits::big_endian) != 0; }
inline bool target_big_endian() { return bytes_big_endian(); }

// Width of a general register (4 bytes, 8 under -mgp64), in bytes and bits.
inline int units_per_word() { return (target_flags & target_fact_bits::gp64) ? 8 : 4; }
inline int bits_per_word() { return units_per_word() * 8; }
// Width of a floating-point register (4 bytes, 8 under -mfp64).
inline int units_per_fpreg() { return (target_flags & target_fact_bits::fp64) ? 8 : 4; }

// Pointers are 32 bits, 64 under -mlong64; pointer_mode is their mode.
inline int pointer_size() { return (target_flags & target_fact_bits::long64) ? 64 : 32; }
inline machine_mode pointer_mode() { return pointer_size() == 64 ? DImode : SImode; }

// Bit sizes of the C types ("-mint64" sets both the int and the long bit;
// "-fshort-double" is the front end's).
constexpr int char_type_size = 8;
constexpr int short_type_size = 16;
inline int int_type_size() { return (target_flags & target_fact_bits::int64) ? 64 : 32; }
inline int long_type_size() { return (target_flags & target_fact_bits::long64) ? 64 : 32; }
constexpr int long_long_type_size = 64;
constexpr int float_type_size = 32;
constexpr int double_type_size = 64;
constexpr int long_double_type_size = 64;

// Whether branches are costly enough that folding prefers evaluating both
// sides of a truth operation to branching between them.
inline bool branches_expensive() {
  return mips_cpu == target_fact_bits::cpu_r6000 || mips_cpu == target_fact_bits::cpu_r4000;
}

// Whether the "casesi" pattern exists (under -membedded-pic): a switch then
// dispatches through it rather than through a table jump.
inline bool have_casesi() { return (target_flags & target_fact_bits::embedded_pic) != 0; }
