// The option variables the command line sets (defined in
// base/option-variables.cpp, part of the driver's base services that every
// layer links).  Every subsystem reads them; only the option decoding and the
// target's override_options write them.
#pragma once

// ---- Optimisation level and its pass switches -----------------------------

extern int optimize;      // the -O level
extern int obey_regdecls; // 1 at level 0: the non-optimising allocator

extern int flag_float_store;
extern int flag_volatile;
extern int flag_volatile_global;
extern int flag_defer_pop;
extern int flag_omit_frame_pointer;
extern int flag_cse_follow_jumps;
extern int flag_cse_skip_blocks;
extern int flag_expensive_optimizations;
extern int flag_thread_jumps;
extern int flag_strength_reduce;
extern int flag_unroll_loops;
extern int flag_unroll_all_loops;
extern int flag_writable_strings;
extern int flag_no_peephole;
extern int flag_force_mem;
extern int flag_force_addr;
// Set once the last CSE pass of the function has run.
extern int cse_not_expected;
extern int flag_no_function_cse;
extern int flag_inline_functions;
extern int flag_keep_inline_functions;
extern int flag_no_inline;
extern int flag_syntax_only;
extern int flag_shared_data;
extern int flag_caller_saves;
extern int flag_pcc_struct_return;
extern int flag_delayed_branch;
extern int flag_rerun_cse_after_loop;
extern int flag_pretend_float;
extern int flag_schedule_insns;
extern int flag_schedule_insns_after_reload;
extern int flag_pic; // 1 for -fpic, 2 for -fPIC
extern int flag_fast_math;
extern int flag_no_common;
extern int flag_inhibit_size_directive;
extern int flag_verbose_asm;
extern int flag_tesk_linker;
extern int flag_pack_struct;
extern int output_bytecode; // -fbytecode, refused after decoding

// ---- Warnings ---------------------------------------------------------------
// inhibit_warnings, warnings_are_errors and flag_pedantic_errors are declared
// with the diagnostics in toplev.h.

extern int warn_unused;
extern int warn_shadow;
extern int warn_switch;
extern int warn_aggregate_return;
extern int warn_cast_align;
extern int warn_uninitialized; // 1 given explicitly, 2 implied by -W or -Wall
extern int warn_inline;
extern int extra_warnings; // -W
extern int pedantic;
extern int warn_id_clash;
extern int id_clash_len;
extern int warn_larger_than;
extern int larger_than_size;

// ---- Driver settings --------------------------------------------------------

extern int quiet_flag;
extern int profile_flag;       // -p
extern int profile_block_flag; // always 0
extern int write_symbols;      // 0 none, 3 DWARF
extern int debug_info_level;   // 1 terse, 2 normal, 3 verbose
extern int g_switch_set;       // a -G option was given
extern int g_switch_value;
extern const char *asm_file_name;  // -o
extern const char *dump_base_name; // -dumpbase
extern int flag_gen_aux_info;      // -aux-info
extern const char *aux_info_file_name;
extern int save_argc;
extern char **save_argv;

// ---- Dump requests (the -d letters) -----------------------------------------

// The dump request flags (name_dump), one per row of base/dumps.def.
#define DUMP(name, letter, suffix) extern int name##_dump;
#include "base/dumps.def"
#undef DUMP
extern int rtl_dump_and_exit; // -dx: no RTL pass runs
extern int stack_reg_dump;
extern int flag_print_asm_name; // -dp: each insn's pattern name as a comment
