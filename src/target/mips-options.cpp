// Target options and processor selection: the "-m" switch table and
// override_options, which checks the options and derives the instruction-set
// level, the processor model, the small-data threshold and the register tables.

#include "target/mips-options.h"

#include "base/state-reset.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "rtl/rtl.h"
#include "target/mips-regs.h"

// Holds the values behind the "-m" options and turns them into one consistent processor setup. The
// reset function clears the option texts and target_flags for a run; once these have been filled
// in, override_options derives the rest. It picks the instruction-set level first, then the
// processor, whose default depends on that level, and then checks the pair and the 64-bit flags.
// The position-independent modes come after that and may overrule the small-data threshold. Two
// helpers at the end report a bad insn and print trace text.
const target_switch_entry target_switches[target_switch_count] = {
#define TARGET_SWITCH(NAME, VALUE) {NAME, VALUE},
#include "target/mips-switches.def"
#undef TARGET_SWITCH
};

// Null when "-mcpu=" was not given; select_cpu then stores the default model's name here, so later
// messages have a name to print.
const char *mips_cpu_string;
const char *mips_isa_string;

const target_option_entry target_options[2] = {
    {"cpu=", &mips_cpu_string},
    {"ips", &mips_isa_string},
};

int32_t mips_isa;
// The "-G" value, or 8 without that option; "-membedded-pic" raises it to the largest int.
int32_t target_section_threshold;
int mips_abicalls;
real_value dfhigh, dflow, sfhigh, sflow;
// Indexed by character code as an unsigned char; a 1 marks a punctuation character that may follow
// '%' in a template.
char target_print_operand_punct[256];

namespace {

// The option texts start each run unset; the rest is derived from them.
void reset_target_options() {
  // Null is how select_isa and select_cpu recognise an option that was not given, so a text left
  // from an earlier run would count as given.
  mips_cpu_string = nullptr;
  mips_isa_string = nullptr;
  target_flags = 0;
}
state_reset_registration reset_target_option_state(state_scope::run, reset_target_options,
                                                   "target options");

// The "-mcpu=" names (after an optional leading 'r' or 'R').
struct cpu_name_entry {
  const char *name;
  processor_type model;
};

// Names match exactly after the optional 'r', so both letter cases of "4k" need a row, while
// "orion" is accepted in lower case only.
const cpu_name_entry cpu_names[] = {
    {"2000", processor_r3000}, {"2k", processor_r3000},    {"2K", processor_r3000},
    {"3000", processor_r3000}, {"3k", processor_r3000},    {"3K", processor_r3000},
    {"6000", processor_r6000}, {"6k", processor_r6000},    {"6K", processor_r6000},
    {"4000", processor_r4000}, {"4k", processor_r4000},    {"4K", processor_r4000},
    {"4400", processor_r4000}, {"4600", processor_r4600},  {"4650", processor_r4650},
    {"8000", processor_r8000}, {"orion", processor_r4600},
};

// The model and name an instruction-set level implies.
struct isa_default_entry {
  int isa;
  const char *name;
  processor_type model;
};

// Level 1 has no row: select_cpu sets the r3000 beforehand and keeps it when no row matches.
const isa_default_entry isa_defaults[] = {
    {2, "6000", processor_r6000},
    {3, "4000", processor_r4000},
    {4, "8000", processor_r8000},
};

// The decimal value of the leading digits, saturated to the int range.
int32_t leading_decimal(const char *text) {
  // strtoll itself stops at the long long limits, so even a very long digit string reaches the
  // clamps below: "99999999999" becomes INT_MAX and is then rejected as a level.
  long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int32_t>(value);
}

void select_isa() {
  // Level 1 is set before any parsing, so it also stays in force after either error below.
  mips_isa = 1;
  if (!mips_isa_string)
    return;
  // A level is digits only: "-mips2x" is no level 2.
  const char *p = mips_isa_string;
  // The cast matters because isdigit is undefined for a negative char.
  while (std::isdigit(static_cast<unsigned char>(*p)))
    ++p;
  // The first test rejects a text without leading digits, the second one with something after
  // them.
  if (p != mips_isa_string && *p == 0) {
    int32_t level = leading_decimal(mips_isa_string);
    if (level < 1 || level > 4)
      error("-mips%d not supported", level);
    else
      mips_isa = level;
  } else {
    error("bad value (%s) for -mips switch", mips_isa_string);
  }
}

void select_cpu() {
  if (!mips_cpu_string || !std::strcmp(mips_cpu_string, "default") ||
      !std::strcmp(mips_cpu_string, "DEFAULT")) {
    mips_cpu_string = "3000";
    target_cpu = processor_r3000;
    // Relies on mips_isa being set already: "-mips3" without "-mcpu=" ends with the name "4000"
    // and processor_r4000.
    for (const isa_default_entry &row : isa_defaults) {
      if (row.isa == mips_isa) {
        mips_cpu_string = row.name;
        target_cpu = row.model;
      }
    }
    return;
  }
  const char *p = mips_cpu_string;
  if (*p == 'r' || *p == 'R')
    ++p;
  // processor_default doubles as the "no row matched" mark tested after the loop.
  target_cpu = processor_default;
  for (const cpu_name_entry &row : cpu_names) {
    if (!std::strcmp(p, row.name)) {
      target_cpu = row.model;
      break;
    }
  }
  if (target_cpu == processor_default) {
    error("bad value (%s) for -mcpu= switch", mips_cpu_string);
    // target_cpu stays processor_default here, which check_isa_against_cpu matches with no limit,
    // so a bad name does not cause a second error there.
    mips_cpu_string = "default";
  }
}

void check_isa_against_cpu() {
  // The highest level is 1 for the r3000, 2 for the r6000 and 3 for the r4000 family; the r8000
  // has no limit here. "-mcpu=6000 -mips3" is therefore an error.
  bool unsupported = (target_cpu == processor_r3000 && mips_isa > 1) ||
                     (target_cpu == processor_r6000 && mips_isa > 2) ||
                     ((target_cpu == processor_r4000 || target_cpu == processor_r4600 ||
                       target_cpu == processor_r4650) &&
                      mips_isa > 3);
  if (unsupported)
    error("-mcpu=%s does not support -mips%d", mips_cpu_string, mips_isa);
}

void check_64bit_options() {
  if (mips_isa >= 3) {
    // 64-bit longs make pointers 64 bits too, and the code for them (the
    // stack pointer, address arithmetic, "dla" and "daddu") keeps a pointer
    // in one register: that needs 64-bit integer registers.
    if ((target_flags & (mask_int64 | mask_long64)) && !(target_flags & mask_64bit))
      fatal((target_flags & mask_int64)
                ? "-mint64 requires -mgp64 (64 bit ints and pointers need 64 bit gp registers)"
                : "-mlong64 requires -mgp64 (64 bit longs and pointers need 64 bit gp registers)");
    // The position-independent dispatch of a switch holds 32-bit offsets.
    if ((target_flags & (mask_int64 | mask_long64)) && (target_flags & mask_embedded_pic))
      fatal("-membedded-pic requires 32 bit pointers (not -mlong64 or -mint64)");
    return;
  }
  // Below level 3 there are no 64-bit registers or operations, so each of the four 64-bit flags is
  // refused by itself.
  if (target_flags & mask_int64)
    fatal("Only MIPS-III or MIPS-IV CPUs can support 64 bit ints");
  if (target_flags & mask_long64)
    fatal("Only MIPS-III or MIPS-IV CPUs can support 64 bit longs");
  if (target_flags & mask_fp64)
    fatal("Only MIPS-III or MIPS-IV CPUs can support 64 bit fp registers");
  if (target_flags & mask_64bit)
    fatal("Only MIPS-III or MIPS-IV CPUs can support 64 bit gp registers");
}

const char operand_punctuation[] = "?#&!*@.()[]<>{}^";

} // namespace

void override_options() {
  // Small data.
  target_section_threshold = g_switch_set ? g_switch_value : 8;
  // A threshold below 1 clears mask_gpopt even if it was asked for; otherwise optimizing turns it
  // on.
  if (target_section_threshold < 1)
    target_flags &= ~mask_gpopt;
  else if (optimize)
    target_flags |= mask_gpopt;

  // The order is fixed: the default processor is looked up by level, and the check needs both
  // results.
  select_isa();
  select_cpu();
  check_isa_against_cpu();
  check_64bit_options();

  if (target_flags & mask_half_pic)
    error("half-pic init called on systems that don't support it.");

  if (target_flags & mask_abicalls) {
    mips_abicalls = 1;
    flag_pic = 1;
    if (target_section_threshold > 0)
      warning("-G is incompatible with PIC code which is the default");
  } else {
    mips_abicalls = 0;
  }

  if (target_flags & mask_embedded_pic) {
    flag_pic = 1;
    if (target_flags & mask_abicalls)
      warning("-membedded-pic and -mabicalls are incompatible");
    if (g_switch_set)
      warning("-G and -membedded-pic are incompatible");
    // Set after the mask_gpopt decision above, so this large value does not switch that flag on.
    target_section_threshold = 0x7fffffff;
  }

  // The copy takes its size from the destination, so the two name tables must have the same size.
  if (target_flags & mask_rnames)
    std::memcpy(mips_reg_names, mips_sw_reg_names, sizeof mips_reg_names);

  dfhigh = ereal_atof("1.0e300", DFmode);
  dflow = ereal_atof("1.0e-300", DFmode);
  sfhigh = ereal_atof("1.0e38", SFmode);
  sflow = ereal_atof("1.0e-38", SFmode);

  for (const char *p = operand_punctuation; *p; ++p)
    target_print_operand_punct[static_cast<unsigned char>(*p)] = 1;

  // Runs last, when the level, the processor and the flags have their final values.
  mips_init_register_tables();
}

void abort_with_insn(rtx insn, const char *message) {
  // The message and the insn are printed first because internal_error ends the run.
  error("%s", message);
  debug_rtx(insn);
  internal_error(message);
}

// The format must consume one string and then one int.
void trace(const char *format, const char *s, int n) {
  std::fprintf(stderr, format, s, n);
}
