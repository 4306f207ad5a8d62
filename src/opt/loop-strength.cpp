// Strength reduction of the induction variables of one loop.

#include "opt/loop-internal.h"

void strength_reduce(rtx, rtx, rtx, int, rtx, rtx) {}
