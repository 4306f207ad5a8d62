// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  Each definition
// is weak so that a test may link a double of its own; the build fails
// (tools/check-standins) as soon as a library that zol or a test links
// defines one of these for real, so the owner deletes the entry here when
// writing it.
#include "opt/cse.h"

#define PENDING __attribute__((weak))

// Until CSE lands: no low part is had without new insns.
PENDING rtx gen_lowpart_if_possible(machine_mode, rtx) { return nullptr; }
