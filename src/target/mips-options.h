// Target options: the "-m" switch table, the options that take a value, the
// derived processor settings and override_options.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "real/real.h"
#include "target/target-facts.h"
#include "target/target.h"

extern int target_flags;

// The bits of target_flags.
constexpr int mask_int64 = 0x1;
constexpr int mask_long64 = 0x2;
constexpr int mask_gpopt = 0x8;
constexpr int mask_zas = 0x10;
constexpr int mask_rnames = 0x20;
constexpr int mask_stats = 0x40;
constexpr int mask_memcpy = 0x80;
constexpr int mask_soft_float = 0x100;
constexpr int mask_fp64 = 0x200;
constexpr int mask_abicalls = 0x400;
constexpr int mask_half_pic = 0x800;
constexpr int mask_long_calls = 0x1000;
constexpr int mask_64bit = 0x2000; // -mgp64
constexpr int mask_embedded_pic = 0x4000;
constexpr int mask_embedded_data = 0x8000;
constexpr int mask_big_endian = 0x10000;
constexpr int mask_single_float = 0x20000;
constexpr int mask_mad = 0x40000;
constexpr int mask_debug = 0x40000000;
constexpr int mask_debug_a = 0x20000000;
constexpr int mask_debug_b = 0x10000000;
constexpr int mask_debug_c = 0x8000000;
constexpr int mask_debug_d = 0x4000000;
constexpr int mask_debug_e = 0x2000000;
constexpr int mask_debug_f = 0x1000000;
constexpr int mask_debug_g = 0x800000;
constexpr int mask_debug_h = 0x400000;

// Processor models (target_cpu).
enum processor_type : int32_t {
  processor_default,
  processor_r3000,
  processor_r6000,
  processor_r4000,
  processor_r4600,
  processor_r4650,
  processor_r8000
};

extern int32_t mips_isa;            // instruction-set level 1..4
extern int32_t target_cpu;          // a processor_type
extern const char *mips_cpu_string; // "-mcpu=" text, or the model's name
extern const char *mips_isa_string; // text after "-mips"
extern int mips_abicalls;
extern real_value dfhigh, dflow, sfhigh, sflow; // immediate floating limits

static_assert(mask_int64 == target_fact_bits::int64 && mask_long64 == target_fact_bits::long64 &&
              mask_fp64 == target_fact_bits::fp64 && mask_64bit == target_fact_bits::gp64 &&
              mask_big_endian == target_fact_bits::big_endian);
static_assert(mask_soft_float == target_fact_bits::soft_float &&
              mask_embedded_pic == target_fact_bits::embedded_pic &&
              mask_single_float == target_fact_bits::single_float &&
              mask_debug_a == target_fact_bits::debug_strict_offsets &&
              mask_debug_b == target_fact_bits::debug_address_trace &&
              mask_debug_h == target_fact_bits::debug_int_fp_copies &&
              mask_gpopt == target_fact_bits::gpopt && mask_zas == target_fact_bits::zas);
static_assert(processor_r3000 == target_fact_bits::cpu_r3000 &&
              processor_r6000 == target_fact_bits::cpu_r6000 &&
              processor_r4000 == target_fact_bits::cpu_r4000);

// A target routine met an operand that cannot occur: reports the message as an
// error, prints the insn and aborts.
[[noreturn]] void abort_with_insn(rtx insn, const char *message);

// The address tests' trace under -mdebugb.
void trace(const char *format, const char *s, int n);
