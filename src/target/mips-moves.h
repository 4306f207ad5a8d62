// Moves: the services of the move support code that the expanders call.
#pragma once

#include "coretypes.h"

// (const (minus x function-symbol)) in the pointer mode, making sure the
// function's own address is held in embedded_pic_fnaddr_rtx.
rtx embedded_pic_offset(rtx x);
