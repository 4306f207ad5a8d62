// The fixture of the RTL core tests.  They link the RTL, tree and real
// arithmetic libraries and the driver's base (diagnostics, allocation, option
// variables) and nothing above: the RTL layer calls no later subsystem, and
// the services it asks of them (the constant pool, the PIC address rule) are
// hooks those subsystems set, left unset here.
#include <cstdio>
#include <cstdlib>

#include "rtl_core_test.h"
#include "tree/storage.h"
#include "tree/tree.h"

// ---- The fixture ---------------------------------------------------------------

static bool initialised;

void rtl_test::set_target_flags(int flags) {
  target_flags = flags;
  init_emit_once(1);
  init_emit();
}

void RtlTest::SetUp() {
  if (!initialised) {
    init_obstacks();
    init_tree_codes();
    set_identifier_size(0);
    init_rtl();
    initialised = true;
  }
  target_flags = 0x10000; // big-endian, 32-bit words
  optimize = 0;
  reload_in_progress = 0;
  reload_completed = 0;
  reg_renumber = nullptr;
  jump_chain = nullptr;
  jump_chain_slot = nullptr;
  init_emit_once(1);
  init_emit();
}

void RtlTest::TearDown() {
  rtx_equal_function_value_matters = 0;
}

std::string dump_rtl(rtx x) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  print_rtl(f, x);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}
