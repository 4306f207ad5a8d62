// The MIPS address rule: which addresses a load or store can use directly.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"

// How base registers are judged.  Non-strict: any pseudo register is a base
// (before register allocation).  Strict: a pseudo register counts only
// through the hard register it was given (reload and later).
enum class address_strictness { non_strict, strict };

// A register that can be the base of an address: a general register, or a
// pseudo register (strictly, one that was given a general register).
bool mips_base_reg_p(rtx x, address_strictness strictness);

// 1 when offset, added to a base register, reaches every byte of an access
// of mode through the signed 16-bit displacement field: the first byte at
// offset >= -32768, the last at offset + size - 1 <= 32767.  The sum is
// exact, so an offset near 2^31 does not wrap back into range.
bool mips_offset_in_range_p(int64_t offset, machine_mode mode);

// The address rule for an access of mode at x: a base register, a constant
// address, or a base register plus an in-range const_int, or (unless
// -mdebuga) plus any constant address.  Under -mdebugb the test is traced
// on standard error.  memory_address_p, strict_memory_address_p and
// memory_address use it.
int mips_legitimate_address_p(machine_mode mode, rtx x, address_strictness strictness);
