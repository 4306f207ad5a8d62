// The report of a fault of the compiler itself, for every layer: the
// routine is defined with the other diagnostics (base/diagnostic.cpp, see
// base/services.h), and this header lets a file call it without the rest of
// the base services.
#pragma once

// Reports "zol: internal error: WHAT" with the pass, the function being
// compiled and the input position, flushes the outputs and ends the run by
// abort (exit status 70 with the crash handlers installed).
[[noreturn]] void internal_error(const char *what);
