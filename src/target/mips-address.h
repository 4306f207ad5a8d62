// The MIPS address rule: which addresses a load or store can use directly.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/target.h"

// 1 when offset, added to a base register, reaches every byte of an access
// of mode through the signed 16-bit displacement field: the first byte at
// offset >= -32768, the last at offset + size - 1 <= 32767.  The sum is
// exact, so an offset near 2^31 does not wrap back into range.
bool mips_offset_in_range_p(int64_t offset, machine_mode mode);
