/* The static C library's thread cancellation and backtrace() refer to the
   stack unwinder, which the support library does not provide.  The zstd
   programs create and join threads but never cancel one nor ask for a
   backtrace: these stand in for the unwinder so that they link, and stop
   the program should anything reach them. */
#include <stdlib.h>

void _Unwind_Backtrace(void) { abort(); }
void _Unwind_GetIP(void) { abort(); }
void _Unwind_GetCFA(void) { abort(); }
void _Unwind_ForcedUnwind(void) { abort(); }
