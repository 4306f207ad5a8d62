// Loop unrolling: the loop optimiser hands each loop it has scanned to
// unroll_loop, which replaces the body by several copies of it.
#pragma once

#include "rtl/rtl.h"

struct loop_run;

// Unrolls the loop between loop_start and loop_end (insn_count insns) when
// that is worth it and safe.  run is the loop optimiser's run, whose loop
// tables and induction-variable records describe the loop; end_insert_before
// is where code that must run after the loop goes; strength_reduce_p is
// nonzero when the run's iteration count (loop_n_iterations and friends)
// describes this loop.
void unroll_loop(loop_run &run, rtx loop_end, int insn_count, rtx loop_start, rtx end_insert_before,
                 int strength_reduce_p);
