/* The static C library's backtrace() refers to the stack unwinder's frame
   walk, which the support library does not provide (it has only what
   thread exit and cancellation use).  The zstd programs never ask for a
   backtrace: these stand in for the walk so that they link, and stop the
   program should anything reach them. */
#include <stdlib.h>

void _Unwind_Backtrace(void) { abort(); }
void _Unwind_GetIP(void) { abort(); }
