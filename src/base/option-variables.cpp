// The option variables with their values before any option is decoded, and
// the reset that puts them back at the start of every run.  They belong to
// the driver's base services, below every other layer: the tree and RTL
// layers read them as much as the passes do.

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "target/target-facts.h"

// Every integer option variable with its value before any option is decoded.
#define ZOL_INT_OPTIONS(X)                                                                         \
  X(optimize, 0)                                                                                   \
  X(obey_regdecls, 0)                                                                              \
  X(flag_float_store, 0)                                                                           \
  X(flag_volatile, 0)                                                                              \
  X(flag_volatile_global, 0)                                                                       \
  X(flag_defer_pop, 0)                                                                             \
  X(flag_omit_frame_pointer, 0)                                                                    \
  X(flag_cse_follow_jumps, 0)                                                                      \
  X(flag_cse_skip_blocks, 0)                                                                       \
  X(flag_expensive_optimizations, 0)                                                               \
  X(flag_thread_jumps, 0)                                                                          \
  X(flag_strength_reduce, 0)                                                                       \
  X(flag_unroll_loops, 0)                                                                          \
  X(flag_unroll_all_loops, 0)                                                                      \
  X(flag_writable_strings, 0)                                                                      \
  X(flag_no_peephole, 0)                                                                           \
  X(flag_force_mem, 0)                                                                             \
  X(flag_force_addr, 0)                                                                            \
  X(flag_no_function_cse, 0)                                                                       \
  X(flag_inline_functions, 0)                                                                      \
  X(flag_keep_inline_functions, 0)                                                                 \
  X(flag_no_inline, 0)                                                                             \
  X(flag_syntax_only, 0)                                                                           \
  X(flag_shared_data, 0)                                                                           \
  X(flag_caller_saves, 0)                                                                          \
  X(flag_pcc_struct_return, 1)                                                                     \
  X(flag_delayed_branch, 0)                                                                        \
  X(flag_rerun_cse_after_loop, 0)                                                                  \
  X(flag_pretend_float, 0)                                                                         \
  X(flag_schedule_insns, 0)                                                                        \
  X(flag_schedule_insns_after_reload, 0)                                                           \
  X(flag_pic, 0)                                                                                   \
  X(flag_fast_math, 0)                                                                             \
  X(flag_no_common, 0)                                                                             \
  X(flag_inhibit_size_directive, 0)                                                                \
  X(flag_verbose_asm, 0)                                                                           \
  X(flag_tesk_linker, 1)                                                                           \
  X(flag_pack_struct, 0)                                                                           \
  X(output_bytecode, 0)                                                                            \
  X(warn_unused, 0)                                                                                \
  X(warn_shadow, 0)                                                                                \
  X(warn_switch, 0)                                                                                \
  X(warn_aggregate_return, 0)                                                                      \
  X(warn_cast_align, 0)                                                                            \
  X(warn_uninitialized, 0)                                                                         \
  X(warn_inline, 0)                                                                                \
  X(extra_warnings, 0)                                                                             \
  X(pedantic, 0)                                                                                   \
  X(warn_id_clash, 0)                                                                              \
  X(id_clash_len, 0)                                                                               \
  X(warn_larger_than, 0)                                                                           \
  X(larger_than_size, 0)                                                                           \
  X(quiet_flag, 0)                                                                                 \
  X(profile_flag, 0)                                                                               \
  X(profile_block_flag, 0)                                                                         \
  X(write_symbols, 0)                                                                              \
  X(debug_info_level, 0)                                                                           \
  X(g_switch_set, 0)                                                                               \
  X(g_switch_value, 0)                                                                             \
  X(flag_gen_aux_info, 0)                                                                          \
  X(save_argc, 0)                                                                                  \
  X(rtl_dump_and_exit, 0)                                                                          \
  X(stack_reg_dump, 0)                                                                             \
  X(flag_print_asm_name, 0)

// First of two uses of the list: here each row becomes a definition, so X(flag_pcc_struct_return,
// 1) expands to "int flag_pcc_struct_return = 1;". The rows carry no semicolons, so the macro has
// to supply them. Because reset_option_variables expands the same rows, an option added to the
// list gets its definition and its reset together and the two values cannot drift apart; its
// extern declaration in base/flags.h still has to be written by hand.
#define ZOL_DEFINE_OPTION(name, value) int name = value;
// The values are constants, so these variables are set before any constructor of a namespace-scope
// object runs, in this or another source file. Code that reads an option during start-up therefore
// sees the default from the list, not an indeterminate value.
ZOL_INT_OPTIONS(ZOL_DEFINE_OPTION)
#undef ZOL_DEFINE_OPTION

#define DUMP(name, letter, suffix) int name##_dump;
#include "base/dumps.def"
#undef DUMP

// Set once no common-subexpression pass will run after the expanders.
int cse_not_expected;
// The pointer options stand outside the list, which makes only int variables. Each one needs its
// own definition here and its own line in reset_option_variables; one without that line would
// carry its value from one run into the next. Null means that the option was not given.
const char *asm_file_name;
const char *dump_base_name;
const char *aux_info_file_name;
// Goes with save_argc, which is an int and so sits in the list. The reset clears both, so a count
// is not left standing beside a null vector.
char **save_argv;

namespace {

// Puts every option variable back to its value before decoding, so that
// start-up decodes a command line from the same state each time it runs.
void reset_option_variables() {
// Second use of the list, this time as plain assignments. Writing the listed value matters because
// not every default is zero: flag_pcc_struct_return and flag_tesk_linker go back to 1, which
// clearing everything would lose.
#define ZOL_RESET_OPTION(name, value) name = value;
  // After a run with -O2 and -fPIC, for example, optimize goes from 2 back to 0 and flag_pic from
  // 2 back to 0, so a later command line without those options does not inherit them. The dump
  // request flags follow from base/dumps.def; they have no value column and all return to 0.
  ZOL_INT_OPTIONS(ZOL_RESET_OPTION)
#undef ZOL_RESET_OPTION
#define DUMP(name, letter, suffix) name##_dump = 0;
#include "base/dumps.def"
#undef DUMP
  cse_not_expected = 0;
  // Only the pointers are dropped; nothing is freed here, so the storage of the names and of the
  // argument vector remains the concern of whoever supplied it.
  asm_file_name = nullptr;
  dump_base_name = nullptr;
  aux_info_file_name = nullptr;
  save_argv = nullptr;
}

// Run scope means once per run, and it has to happen before the command line is decoded: a reset
// after decoding would wipe out the options just read.
state_reset_registration reset_options(state_scope::run, reset_option_variables, "options");

// Unoptimised code gets no common-subexpression pass, so the expanders may
// leave values in place from the start.
void reset_cse_expectation() {
  // Level 0 gives 1, any other level gives 0. The value is derived afresh for each function
  // because a pass sets the flag once the function's last CSE pass is done, and that setting must
  // not reach the next function's expansion.
  cse_not_expected = !optimize;
}
// Function scope, not run scope, also because of optimize: at the run reset it has just gone back
// to 0 and the level is not yet decoded, so a value computed there would be 1 for every command
// line.
state_reset_registration reset_cse_expected(state_scope::function, reset_cse_expectation,
                                            "cse expectation");

} // namespace

// The two words the "-m" options set, which the target facts read: the
// switch bits and the processor model.  The target decodes and checks them
// (target/mips-options.cpp).
int target_flags;
// Like target_flags it is zero at program start, as a namespace-scope variable without an
// initializer. Neither word is in ZOL_INT_OPTIONS, so reset_option_variables does not touch them.
int32_t target_cpu;
