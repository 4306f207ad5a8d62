// Reload: the flags that tell the rest of the compiler how far register
// allocation has got, the allocation result, the reload table of the insn
// being reloaded, the operand and address analysis that fills it, the
// substitution of reload registers and the value search.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"
#include "target/target.h"

struct equiv_index; // reload-subst.cpp

// reload_in_progress, reload_completed and reg_renumber: rtl/rtl.h.
// 1 when the function keeps $30 as its frame pointer.
extern int frame_pointer_needed;
// Set when caller-save code is needed for the function.
extern int caller_save_needed;

// 1 for each hard register used anywhere in the function.
extern char regs_ever_live[68];

// Life analysis: the basic blocks, and what it found about registers that
// may be used before being set or clobbered by longjmp.
extern int n_basic_blocks;
extern rtx *basic_block_head;
int regno_uninitialized(int regno);
int regno_clobbered_at_setjmp(int regno);

// ---- The reload table of the insn under analysis.

constexpr int max_reloads = 40;
constexpr int max_replacements = 30;

// When a reload register is live.
enum reload_type : int {
  RELOAD_FOR_INPUT,
  RELOAD_FOR_OUTPUT,
  RELOAD_FOR_INSN,
  RELOAD_FOR_INPUT_ADDRESS,
  RELOAD_FOR_OUTPUT_ADDRESS,
  RELOAD_FOR_OPERAND_ADDRESS,
  RELOAD_FOR_OPADDR_ADDR,
  RELOAD_OTHER,
  RELOAD_FOR_OTHER_ADDRESS
};
extern const char *const reload_when_needed_name[9];

// A place in the insn that is to receive a reload register.
struct replacement {
  rtx *place;        // the slot to receive the reload register
  rtx *subreg_place; // the enclosing subreg's slot when its register is reloaded
  int reload_index;
  machine_mode mode; // the mode the register is used in there
};

// The reloads one insn needs and what the analysis of the insn keeps while
// it finds them: one row per reload (the arrays, indexed by reload number),
// the replacement records that later put the reload registers into the
// insn, the early-clobbered operands and the memory locations made for it.
// The caller of find_reloads makes one and passes it to the steps that
// read the rows (register choice, emission, substitution); find_reloads
// empties it at the start of each insn (start_reload_insn), so one object
// serves a walk over many insns.
struct insn_reloads {
  // function_memlocs: the function's secondary memory slots; stores_kept:
  // the reload run's cannot_omit_stores, null outside reload (both below).
  explicit insn_reloads(rtx *function_memlocs, char *stores_kept = nullptr)
      : secondary_memlocs(function_memlocs), cannot_omit_stores(stores_kept) {}

  // The rows: what is reloaded, into which class, in which modes, for which
  // operand and when, and the secondary reloads each goes through.
  int n_reloads = 0;
  int reload_n_operands = 0;
  rtx reload_in[max_reloads] = {};
  rtx reload_out[max_reloads] = {};
  reg_class reload_reg_class[max_reloads] = {};
  machine_mode reload_inmode[max_reloads] = {};
  machine_mode reload_outmode[max_reloads] = {};
  rtx reload_reg_rtx[max_reloads] = {};
  char reload_optional[max_reloads] = {};
  int reload_inc[max_reloads] = {};
  char reload_nocombine[max_reloads] = {};
  rtx reload_in_reg[max_reloads] = {};
  int reload_opnum[max_reloads] = {};
  reload_type reload_when_needed[max_reloads] = {};
  int reload_secondary_in_reload[max_reloads] = {};
  int reload_secondary_out_reload[max_reloads] = {};
  int reload_secondary_in_icode[max_reloads] = {};
  int reload_secondary_out_icode[max_reloads] = {};
  int reload_secondary_p[max_reloads] = {};

  // The early-clobbered operands of the insn.
  rtx reload_earlyclobbers[10] = {};
  int n_earlyclobbers = 0;

  replacement replacements[max_replacements] = {};
  int n_replacements = 0;
  // Whether the replacements are recorded (the final scan) or not (the
  // counting passes).
  int replace_reloads = 0;

  rtx this_insn = nullptr;
  int this_insn_is_asm = 0;
  // Set when an operand of the asm under analysis asks for a class no
  // register of which can hold its mode (reported by push_reload); the asm
  // is then given up.
  bool asm_operand_impossible = false;
  int hard_regs_live_known = 0;
  short *static_reload_reg_p = nullptr;
  int output_reloadnum = -1;

  // The index find_equiv_reg searches for a value before the insn through,
  // while reload_as_needed walks the chain with this table; null otherwise.
  equiv_index *equiv_search = nullptr;

  // The stack slot of each mode through which a value is copied between the
  // register files (num_machine_modes entries, made on first use).  They
  // belong to the function: whoever runs the analysis over it owns them,
  // and every insn shares them.
  rtx *secondary_memlocs;
  // Per register: the table of the reload run the analysis serves, in which
  // the eliminations it makes mark a pseudo replaced by its memory location
  // (see eliminate_regs); null outside a run of reload, recording nothing.
  char *cannot_omit_stores;
  // The secondary memory location of each mode and operand for this insn.
  // Set entries only through set_secondary_memloc, which lets the next insn
  // skip clearing a table nothing wrote.
  rtx secondary_memlocs_elim[num_machine_modes][10] = {};
  bool secondary_memlocs_elim_written = false;

  // The memory references make_memloc made for the insn.
  static constexpr int max_memlocs = 30;
  rtx memlocs[max_memlocs] = {};
  int n_memlocs = 0;

  // Opens the per-insn state: empties the table, the replacements, the
  // memory locations and the early clobbers.
  void start_reload_insn(rtx insn, int replace, int live_known, short *reload_reg_p);
  // Records the reloads insn needs; with replace, also the replacements.
  void find_reloads(rtx insn, int replace, int ind_levels, int live_known, short *reload_reg_p);

  // ---- Reload records.
  int push_reload(rtx in, rtx out, rtx *inloc, rtx *outloc, reg_class cls, machine_mode inmode,
                  machine_mode outmode, int strict_low, int optional, int opnum, reload_type type);
  // The stack slot through which a value of the mode is copied between the
  // register files for operand opnum.
  rtx get_secondary_mem(rtx x, machine_mode mode, int opnum, reload_type type);
  void set_secondary_memloc(machine_mode mode, int opnum, rtx loc);
  void push_replacement(rtx *loc, int reloadnum, machine_mode mode);
  void transfer_replacements(int to, int from);
  void combine_reloads();
  rtx find_dummy_reload(rtx real_in, rtx real_out, rtx *inloc, rtx *outloc, machine_mode inmode,
                        machine_mode outmode, reg_class cls, int for_real);
  bool earlyclobber_operand_p(rtx x) const;
  // Ends the run naming the insn when a fixed-size reload table is full.
  [[noreturn]] void reload_table_overflow(const char *what);

  // ---- Operand and address reloads.
  rtx find_reloads_toplev(rtx x, int opnum, reload_type type, int ind_levels, int is_set_dest);
  rtx make_memloc(rtx ad, int regno);
  // Forgets the memory references make_memloc made for the last insn.
  void forget_memlocs();
  int find_reloads_address(machine_mode mode, rtx *memrefloc, rtx ad, rtx *loc, int opnum,
                           reload_type type, int ind_levels);

  // ---- Substitution.
  void subst_reloads();
  // Records for the copy y of x (a memory reference the reload insns use in
  // another mode) the replacements recorded for the places inside x.
  void copy_replacements(rtx x, rtx y);
  rtx find_replacement(rtx *loc);
  // Lists the reload table on standard error.
  void debug_reload();
};

// ---- What the reload pass driver provides (per pseudo register: the
// constant, the memory location before and after eliminations, and the
// address when that location is not a valid one).

extern rtx *reg_equiv_constant;
extern rtx *reg_equiv_memory_loc;
extern rtx *reg_equiv_address;
extern rtx *reg_equiv_mem;
// The uid of the first insn reload emitted in this function.
extern int reload_first_uid;
// Whether a memory reference may take a symbol_ref loaded from memory.
extern char indirect_symref_ok;
// The rtx with the registers that are eliminated replaced by their
// replacements plus offsets.  A pseudo register replaced by its memory
// location with the eliminations applied is marked in cannot_omit_stores,
// one entry per register, which a run of reload passes so that the stores
// of that pseudo are kept; a caller outside reload passes none, and nothing
// is recorded.
rtx eliminate_regs(rtx x, machine_mode mem_mode, rtx insn, char *cannot_omit_stores = nullptr);

// ---- Reload records.

bool hard_reg_set_here_p(int beg_regno, int end_regno, rtx x);

// ---- Operand reload analysis.

// Whether two operands match as a matching constraint needs: 0 no, 1 yes,
// 2 yes once the pre-increment of y is done.
int operands_match_p(rtx x, rtx y);
// Whether op stays valid when the early-clobbered register clobber is written.
bool safe_from_earlyclobber(rtx op, rtx clobber);
// The number of times the character c occurs in the string s.
int n_occurrences(int c, const char *s);
bool alternative_allows_memconst(const char *constraint, int altnum);

// ---- Address reloads.

// ad with each pseudo register that has an equivalent constant replaced by
// it; sets changed when it replaced one.
rtx subst_reg_equivs(rtx ad, bool &changed);
rtx subst_indexed_address(rtx addr);
rtx form_sum(rtx x, rtx y);

// ---- Substitution and value search.

// Whether x refers to a hard register in regno .. endregno - 1 (a pseudo by
// its equivalence), apart from the place loc.  A register an insn sets
// counts only when it is one of the early-clobbered operands of reloads
// (the insn whose reloads are being found; null: none).
bool refers_to_regno_for_reload_p(int regno, int endregno, rtx x, rtx *loc,
                                  const insn_reloads *reloads);
bool reg_overlap_mentioned_for_reload_p(rtx x, rtx in, const insn_reloads *reloads);
bool refers_to_mem_for_reload_p(rtx x);
// A register that holds the value of goal (or of hard register goalreg)
// before insn, in class cls (or hard register other).  reloads is the table
// of the insn being reloaded (null outside reload): its early-clobbered
// operands, and with reload_reg_p its reload registers, are not taken.
rtx find_equiv_reg(rtx goal, rtx insn, reg_class cls, int other, short *reload_reg_p, int goalreg,
                   machine_mode mode, const insn_reloads *reloads = nullptr);
// The walk of reload_as_needed makes an index for find_equiv_reg and hands
// it to its table (insn_reloads::equiv_search): the search numbers the insns
// before the one being reloaded and lists their stores and copies there, so
// that its search for a spilled pseudo register costs what can answer it,
// not the distance back to the label.  The walk reports each numbered insn
// it rewrites and each pseudo register it renumbers once numbered insns
// mention it; the index dies with the walk.
struct equiv_index_deleter {
  void operator()(equiv_index *index) const;
};
using equiv_index_ptr = std::unique_ptr<equiv_index, equiv_index_deleter>;
equiv_index_ptr make_equiv_index();
void rescan_equiv_insn(equiv_index &index, rtx insn);
void equiv_reg_renumbered(equiv_index &index, int regno);
int find_inc_amount(rtx x, rtx inced);
bool regno_clobbered_p(int regno, rtx insn);

// ---- The reload pass ------------------------------------------------------------

// Once per compilation: the tables of the reload pass.
void init_reload();
// Makes every insn of the chain satisfy its constraints; global when the
// global allocator ran.  Nonzero when the function could not be reloaded.
int reload(rtx first, int global, FILE *dumpfile);
// Once per compilation, under -fcaller-saves: the save and restore insns.
void init_caller_save();
