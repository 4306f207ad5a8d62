// Bit-field access: stores into and extractions from fields that are not
// whole machine modes at natural positions.
#pragma once

#include "coretypes.h"
#include "rtl/machmode.h"

// Stores value into the bitsize-bit field at bitnum of op0; gives value.
rtx store_bit_field(rtx str_rtx, int bitsize, int bitnum, machine_mode fieldmode, rtx value,
                    int align, int total_size);
// The value of the bitsize-bit field at bitnum of op0, extended as
// unsignedp says, in tmode (mode when tmode is VOIDmode).
rtx extract_bit_field(rtx str_rtx, int bitsize, int bitnum, int unsignedp, rtx target,
                      machine_mode mode, machine_mode tmode, int align, int total_size);
