// The insn chain of the function being compiled and the emission primitives:
// walkers, linking, emission at the end / before / after an insn, line-number
// notes, sequences, and the save and restore of the emission state for
// nested functions.
#pragma once

#include "rtl/rtl.h"

// ---- State -------------------------------------------------------------------

extern rtx first_insn;
extern rtx last_insn;
extern int cur_insn_uid;
extern int last_linenum;
extern const char *last_filename;
extern int no_line_numbers;
extern const char *emit_filename;
extern int emit_lineno;
extern tree sequence_rtl_expr;

// One open sequence: the state of the chain it interrupted.
struct sequence_stack_entry {
  rtx saved_first_insn;
  rtx saved_last_insn;
  tree saved_rtl_expr;
  sequence_stack_entry *next;
};
extern sequence_stack_entry *sequence_stack;

// The expr_list of the memory references of the function's stack slots.  The
// frame allocator fills it; unshare_all_rtl unshares it with the chain.
extern rtx stack_slot_list;

// The part of the emission and register state that belongs to one function,
// kept in the saved context of an enclosing function while a nested function
// is compiled.
struct emit_status {
  int reg_rtx_no;
  int first_label_num;
  rtx first_insn;
  rtx last_insn;
  tree sequence_rtl_expr;
  sequence_stack_entry *sequence_stack;
  int cur_insn_uid;
  int last_linenum;
  const char *last_filename;
  char *regno_pointer_flag;
  int regno_pointer_flag_length;
  rtx *regno_reg_rtx;
};

// ---- Chain access and walkers -------------------------------------------------

rtx get_insns();
rtx get_last_insn();
void set_last_insn(rtx insn);
rtx get_last_insn_anywhere();
int get_max_uid();
void set_new_first_and_last_insn(rtx first, rtx last);

rtx next_insn(rtx insn);
rtx previous_insn(rtx insn);
rtx next_nonnote_insn(rtx insn);
rtx prev_nonnote_insn(rtx insn);
rtx next_real_insn(rtx insn);
rtx prev_real_insn(rtx insn);
rtx next_active_insn(rtx insn);
rtx prev_active_insn(rtx insn);
rtx next_label(rtx insn);
rtx prev_label(rtx insn);

// ---- Making and linking insns -------------------------------------------------

rtx make_insn_raw(rtx pattern);
rtx make_jump_insn_raw(rtx pattern);
rtx make_call_insn_raw(rtx pattern);
void add_insn(rtx insn);
void add_insn_after(rtx insn, rtx after);
void add_insn_before(rtx insn, rtx before);
void delete_insns_since(rtx from);
void reorder_insns(rtx from, rtx to, rtx after);
void reorder_insns_with_line_notes(rtx from, rtx to, rtx after);
rtx find_line_note(rtx insn);

// ---- Emission -------------------------------------------------------------------

rtx emit_insn(rtx pattern);
rtx emit_insn_before(rtx pattern, rtx before);
rtx emit_insn_after(rtx pattern, rtx after);
rtx emit_jump_insn(rtx pattern);
rtx emit_jump_insn_before(rtx pattern, rtx before);
rtx emit_jump_insn_after(rtx pattern, rtx after);
rtx emit_call_insn(rtx pattern);
rtx emit_call_insn_before(rtx pattern, rtx before);
rtx emit_label(rtx label);
rtx emit_label_after(rtx label, rtx after);
rtx emit_barrier();
rtx emit_barrier_before(rtx before);
rtx emit_barrier_after(rtx after);
rtx emit_note(const char *file, int line);
rtx emit_line_note(const char *file, int line);
rtx emit_line_note_force(const char *file, int line);
rtx emit_note_before(int kind, rtx before);
rtx emit_note_after(int kind, rtx after);
rtx emit_line_note_after(const char *file, int line, rtx after);
rtx emit_insns(rtx chain);
// Appends the chain first..last (linked through their next links, last's
// next null) in one step, as emit_insns would insn by insn; gives last.
rtx emit_insn_chain(rtx first, rtx last);
rtx emit_insns_before(rtx chain, rtx before);
rtx emit_insns_after(rtx chain, rtx after);
rtx emit(rtx pattern);
rtx emit_insn_after_with_line_notes(rtx pattern, rtx after, rtx from);
void force_next_line_note();
rtx_code classify_insn(rtx pattern);
// Replaces trial, whose pattern is pat, by what splitter makes of pat: a
// sequence of insns put in its place (each split again in turn), or one new
// pattern split again; a pattern the splitter leaves (null) keeps the insn.
// Gives the first insn of the result (the last when last is nonzero), or
// trial when nothing was split.  try_split (target/recog.h) passes the
// target's split rules.
rtx split_insn_by(rtx (*splitter)(rtx pattern, rtx insn), rtx pat, rtx trial, int last);

// ---- Sequences -------------------------------------------------------------------

void start_sequence();
void start_sequence_for_rtl_expr(tree rtl_expr);
void push_to_sequence(rtx first);
void push_topmost_sequence();
void pop_topmost_sequence();
void end_sequence();
bool in_sequence_p();
rtx gen_sequence();

// ---- Function state --------------------------------------------------------------

void init_emit();
void save_emit_status(emit_status *saved);
void restore_emit_status(const emit_status *saved);
