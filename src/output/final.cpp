// Step "final": requires reload, prologue, lengths; leaves output (driver/passes.def).
// The final pass: one walk over a function's insn chain writing labels,
// jump tables, user asm text, delay-slot sequences and every other insn
// through its output template, with the line notes and lexical blocks the
// debugger needs.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "output/dwarfout.h"
#include "output/final-output.h"
#include "output/final-internal.h"
#include "output/final.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/md-optabs.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/storage.h"

// Writes a function's assembler text in three calls that must come in order: final_start_function,
// final, final_end_function. final hands insns to final_scan_insn, which deals with one and
// returns the insn to go on from, so a step can skip insns or send freshly split ones back through
// the scan. Ordinary insns are recognized, have their operands extracted and checked, and reach
// output_asm_insn with a template. app_on tracks whether the output is inside user asm text, and
// new_block tells the profiler that the next real insn starts a basic block.
int app_on;
int new_block = 1;
int final_last_linenum;

namespace {

constexpr int dwarf_debug = 3;

// The line numbers of the function's line notes, sorted, each once.
std::vector<int> line_note_lines;
// A stack of the numbers of the open lexical blocks: block_depth entries are in use out of
// max_block_depth. It is heap memory, freed on reset.
int *pending_blocks;
int max_block_depth;
int block_depth;
int next_block_index = 2;
const char *final_last_filename;
rtx last_ignored_compare;

void reset_final_state() {
  app_on = 0;
  std::free(pending_blocks);
  pending_blocks = nullptr;
  max_block_depth = 0;
  block_depth = 0;
  next_block_index = 2;
  final_last_linenum = 0;
  final_last_filename = nullptr;
  last_ignored_compare = nullptr;
  new_block = 1;
  line_note_lines = {};
  final_sequence = nullptr;
}
state_reset_registration reset_final(state_scope::translation_unit, reset_final_state, "final");

void close_app(FILE *file) {
  // Testing app_on first makes repeated calls harmless, so callers close the region without
  // checking.
  if (app_on) {
    std::fputs(" #NO_APP\n", file);
    app_on = 0;
  }
}

void open_app(FILE *file) {
  if (!app_on) {
    std::fputs(" #APP\n", file);
    app_on = 1;
  }
}

bool jump_table_p(rtx insn) {
  // Null is accepted because the caller passes whatever follows a label, which may be nothing.
  if (!insn || get_code(insn) != JUMP_INSN)
    return false;
  rtx_code c = get_code(insn_pattern(insn));
  return c == ADDR_VEC || c == ADDR_DIFF_VEC;
}

void write_jump_table(rtx body, FILE *file) {
  bool long64 = pointer_size() == 64;
  bool diff = get_code(body) == ADDR_DIFF_VEC;
  // An ADDR_VEC keeps its labels in operand 0; an ADDR_DIFF_VEC has its base label there and the
  // vector in operand 1.
  int vec = diff ? 1 : 0;
  for (int i = 0; i < xveclen(body, vec); i++) {
    int n = code_label_number(label_ref_label(xvecexp(body, vec, i)));
    // For label 7 with 32-bit pointers the three forms are ".word .L7", ".word .L7-.LS3" with base
    // label 3, and ".gpword .L7".
    if (!diff)
      std::fprintf(file, "\t%s\t%sL%d\n", long64 ? ".dword" : ".word", ".", n);
    else if (target_flags & 0x4000) // -membedded-pic
      std::fprintf(file, "\t%s\t%sL%d-%sLS%d\n", long64 ? ".dword" : ".word", ".", n, ".",
                   code_label_number(label_ref_label(xexp(body, 0))));
    else
      std::fprintf(file, "\t%s\t%sL%d\n", long64 ? ".gpdword" : ".gpword", ".", n);
  }
}

// Whether a line-number note is made redundant by the next one.
bool line_note_redundant_p(rtx note) {
  int line = note_line_or_kind(note);
  for (rtx p = insn_next(note); p; p = insn_next(p)) {
    if (get_code(p) == CODE_LABEL)
      continue;
    // A real insn before the next line note belongs to this line, so the note has to stay.
    if (get_code(p) != NOTE)
      return false;
    int k = note_line_or_kind(p);
    if (k == NOTE_INSN_BLOCK_BEG || k == NOTE_INSN_BLOCK_END || k == NOTE_INSN_FUNCTION_BEG)
      return false;
    if (k > 0) {
      if (k <= line)
        return true;
      // Redundant unless another note holds a line between the two.
      auto between = std::upper_bound(line_note_lines.begin(), line_note_lines.end(), line);
      return between == line_note_lines.end() || *between >= k;
    }
  }
  return false;
}

void scan_note(rtx insn, FILE *file, int optimize, int prescan) {
  if (prescan > 0)
    return;
  int k = note_line_or_kind(insn);
  if (k == NOTE_INSN_LOOP_BEG && optimize > 0)
    return;
  if (k == NOTE_INSN_LOOP_END)
    return;
  // Handled before the test of write_symbols, because profiling needs its call even without debug
  // output.
  if (k == NOTE_INSN_PROLOGUE_END) {
    profile_after_prologue(file);
    return;
  }
  if (write_symbols == 0)
    return;
  if (k == NOTE_INSN_FUNCTION_BEG) {
    if (write_symbols == dwarf_debug)
      dwarfout_begin_function();
    return;
  }
  if (k == NOTE_INSN_DELETED)
    return;
  close_app(file);
  bool blocks = debug_info_level == 2 || debug_info_level == 3 || write_symbols == dwarf_debug;
  if (k == NOTE_INSN_BLOCK_BEG) {
    if (!blocks)
      return;
    // The capacity goes 20, 40, 80 and so on, and the check comes before the push so the new entry
    // has room.
    if (block_depth == max_block_depth) {
      max_block_depth = max_block_depth ? max_block_depth * 2 : 20;
      void *p = std::realloc(pending_blocks, sizeof(int) * static_cast<size_t>(max_block_depth));
      if (!p)
        fatal("virtual memory exhausted");
      pending_blocks = static_cast<int *>(p);
    }
    pending_blocks[block_depth++] = next_block_index;
    // The outermost block is pushed but not announced. The end case matches this by testing the
    // depth after the pop.
    if (write_symbols == dwarf_debug && block_depth > 1)
      dwarfout_begin_block(next_block_index);
    next_block_index++;
  } else if (k == NOTE_INSN_BLOCK_END) {
    // An end note with no open block is ignored, so the depth cannot go below zero.
    if (!blocks || block_depth == 0)
      return;
    block_depth--;
    if (write_symbols == dwarf_debug && block_depth > 0)
      dwarfout_end_block(pending_blocks[block_depth]);
  } else if (k == NOTE_INSN_DELETED_LABEL) {
    if ((debug_info_level == 2 || debug_info_level == 3) && write_symbols == dwarf_debug)
      dwarfout_label(insn);
  } else if (k > 0) {
    if (!line_note_redundant_p(insn))
      output_source_line(file, insn);
  }
}

// An insn whose pattern is a move of a register to itself.
bool self_move_p(rtx insn) {
  rtx body = insn_pattern(insn);
  return get_code(insn) == INSN && get_code(body) == SET && get_code(set_dest(body)) == REG &&
         get_code(set_src(body)) == REG && reg_number(set_dest(body)) == reg_number(set_src(body));
}

// A jump whose target is not a fixed label (a conditional or computed jump)
// ends a basic block.
bool conditional_or_computed_jump_p(rtx insn) {
  if (get_code(insn) != JUMP_INSN)
    return false;
  // In a PARALLEL the first element decides. A SET from a LABEL_REF is a plain jump and gives
  // false; a SET from anything else gives true.
  rtx body = insn_pattern(insn);
  if (get_code(body) == PARALLEL)
    body = xvecexp(body, 0, 0);
  return get_code(body) == SET && get_code(set_src(body)) != LABEL_REF;
}

rtx scan_sequence(rtx insn, FILE *file, int prescan) {
  rtx body = insn_pattern(insn);
  // Set while the elements are scanned, so that dbr_sequence_length and the printing code can tell
  // they are in a delay-slot sequence.
  final_sequence = body;
  rtx first = xvecexp(body, 0, 0);
  rtx second = xveclen(body, 0) > 1 ? xvecexp(body, 0, 1) : nullptr;
  rtx next = final_scan_insn(first, file, 0, prescan, 1);
  // If scanning the first element did not lead on to the second, the rest of the sequence is
  // dropped and the scan resumes at the insn returned.
  if (second && next != second) {
    final_sequence = nullptr;
    return next;
  }
  for (int i = 1; i < xveclen(body, 0); i++) {
    rtx elem = xvecexp(body, 0, i);
    // Scanning an element may split it into several insns, so the insn that followed it is noted
    // beforehand and the loop runs until it gets there.
    rtx stop = insn_next(elem);
    rtx p = elem;
    do
      p = final_scan_insn(p, file, 0, prescan, 1);
    while (p && p != stop);
  }
  output_long_branch_tail();
  // A count of open requests: the directive is written only when it falls from 1 to 0, so one from
  // 2 to 1 leaves the mode in force.
  if (set_nomacro > 0 && --set_nomacro == 0)
    std::fputs("\t.set\tmacro\n", file);
  if (set_noreorder > 0 && --set_noreorder == 0)
    std::fputs("\t.set\treorder\n", file);
  dslots_jump_filled++;
  std::fputc('\n', file);
  final_sequence = nullptr;
  // Done after all the elements, so that insns in the delay slots still count with the jump's
  // block.
  if (profile_block_flag && conditional_or_computed_jump_p(first))
    new_block = 1;
  // Continues after the sequence in the main chain, not after its last element.
  return insn_next(insn);
}

rtx scan_ordinary_insn(rtx insn, FILE *file, int optimize, int prescan, int nopeepholes) {
  // A self-move writes nothing, but within a sequence it occupies a delay slot and must be kept.
  if (!final_sequence && prescan >= 0 && self_move_p(insn))
    return insn_next(insn);

  if (optimize && !flag_no_peephole && !nopeepholes) {
    rtx last = peephole(insn);
    if (last && last != insn_next(insn)) {
      rtx prev = insn_previous(insn);
      // Insns between are scanned now, while they still follow this one, because the relinking
      // below puts them behind the scan.
      for (rtx p = insn_next(insn); p && p != last; p = insn_next(p))
        final_scan_insn(p, file, optimize, prescan, 0);
      // The notes between move before the insn, which then stands directly
      // before the last insn it absorbed.
      rtx first_note = insn_next(insn);
      rtx last_note = insn_previous(last);
      if (first_note != last) {
        // The chain prev, insn, note, last becomes prev, note, insn, last. All six links have to
        // change together to keep both directions consistent.
        insn_next(prev) = first_note;
        insn_previous(first_note) = prev;
        insn_next(last_note) = insn;
        insn_previous(insn) = last_note;
        insn_next(insn) = last;
        insn_previous(last) = insn;
      }
    }
  }

  // Comes after the peephole step, which may have given the insn another pattern.
  int code = recog_memoized(insn);
  if (code < 0)
    fatal_insn_not_found(insn);
  insn_extract(insn);
  // Subregs are resolved before the constraints are checked, so the check and the template both
  // see the final registers and addresses.
  for (int i = 0; i < insn_n_operands[code]; i++) {
    rtx op = recog_operand[i];
    if (get_code(op) == SUBREG)
      recog_operand[i] = alter_subreg(op);
    else if (get_code(op) == PLUS || get_code(op) == MULT)
      recog_operand[i] = walk_alter_subreg(op);
  }
  // Duplicate operands are separate places in the pattern, so each is updated through its own
  // location.
  for (int i = 0; i < insn_n_dups[code] && i < recog_dup_slots; i++) {
    rtx op = *recog_dup_loc[i];
    if (get_code(op) == SUBREG)
      *recog_dup_loc[i] = alter_subreg(op);
    else if (get_code(op) == PLUS || get_code(op) == MULT)
      *recog_dup_loc[i] = walk_alter_subreg(op);
  }
  if (!constrain_operands(code, 1))
    fatal_insn_not_found(insn);
  final_prescan_insn(insn, recog_operand, insn_n_operands[code]);
  debug_insn = insn;

  const char *templ = insn_template[code];
  // Without a fixed template, the output function chooses the text from the operands and must
  // return one.
  if (!templ) {
    templ = insn_outfun[code] ? insn_outfun[code](recog_operand, insn) : nullptr;
    if (!templ)
      internal_error("scan_ordinary_insn: templ is null");
  }

  // The template "#" means the insn must be split. The result goes back to the caller to be
  // scanned next; if nothing had changed, the same insn would come back forever, hence the check.
  if (templ[0] == '#' && templ[1] == 0) {
    rtx body = insn_pattern(insn);
    rtx result = try_split(body, insn, 0);
    if (result == insn && insn_pattern(insn) == body)
      internal_error("scan_ordinary_insn: insn with template # did not split");
    new_block = 0;
    debug_insn = nullptr;
    return result;
  }

  if (prescan > 0)
    return insn_next(insn);
  // Inside a sequence the flag is left to scan_sequence, which sets it after the delay slots.
  if (profile_block_flag && !final_sequence && conditional_or_computed_jump_p(insn))
    new_block = 1;
  output_asm_insn(templ, recog_operand);
  // An empty template leaves the comment unprinted, so the pointer is dropped here to keep it off
  // the next insn.
  debug_insn = nullptr;
  return insn_next(insn);
}

} // namespace

void init_final(const char *) {
  next_block_index = 2;
  app_on = 0;
  max_block_depth = 20;
  std::free(pending_blocks);
  pending_blocks = static_cast<int *>(xmalloc(sizeof(int) * 20));
  final_sequence = nullptr;
}

void final_start_function(rtx first, FILE *file, int) {
  block_depth = 0;
  this_is_asm_operands = nullptr;
  if (get_code(first) != NOTE || note_line_or_kind(first) != NOTE_INSN_DELETED) {
    // A leading line note is written ahead of the prologue. final starts at the insn after first,
    // so the note does not come out twice.
    if (get_code(first) == NOTE && note_line_or_kind(first) > 0) {
      final_last_linenum = note_line_or_kind(first);
      output_source_line(file, first);
    }
  }
  function_prologue(file, get_frame_size());
  profile_label_no++;
  if (profile_block_flag && current_function_decl) {
    char *junk = nullptr;
    // The name is passed as not permanent, so add_bb_string keeps its own copy.
    bb_func_label_num = add_bb_string(decl_printable_name(current_function_decl, &junk), 0);
  }
}

void final(rtx first, FILE *file, int optimize, int prescan) {
  last_ignored_compare = nullptr;
  new_block = 1;
  // A table of the lines, not one entry for every line up to the last: line
  // numbers reach the largest int.
  line_note_lines.clear();
  for (rtx p = first; p; p = insn_next(p))
    if (get_code(p) == NOTE && note_line_or_kind(p) > 0)
      line_note_lines.push_back(note_line_or_kind(p));
  // line_note_redundant_p searches this table by bisection, so it must be sorted before the walk
  // starts.
  std::sort(line_note_lines.begin(), line_note_lines.end());
  line_note_lines.erase(std::unique(line_note_lines.begin(), line_note_lines.end()),
                        line_note_lines.end());
  init_recog();
  for (rtx p = insn_next(first); p;)
    p = final_scan_insn(p, file, optimize, prescan, 0);
  // If the flag is still set, no real insn followed the last label or jump, and that empty block
  // still gets its record.
  if (profile_block_flag && new_block)
    add_bb(file);
}

rtx final_scan_insn(rtx insn, FILE *file, int optimize, int prescan, int nopeepholes) {
  insn_counter++;
  if (insn_deleted(insn))
    return insn_next(insn);

  switch (get_code(insn)) {
  case BARRIER:
    return insn_next(insn);
  case NOTE:
    scan_note(insn, file, optimize, prescan);
    return insn_next(insn);
  case CODE_LABEL:
    if (prescan > 0)
      return insn_next(insn);
    new_block = 1;
    if (write_symbols == dwarf_debug && code_label_user_name(insn))
      dwarfout_label(insn);
    close_app(file);
    // A label in front of a jump table moves to the section that will hold the table, so the label
    // and its entries stay together. The table's own case switches back to the function's section
    // afterwards.
    if (jump_table_p(insn_next(insn))) {
      // An embedded-PIC table is read at an offset from a text label and
      // its entries are differences of text labels: it stays in the text.
      if (!(target_flags & 0x4000)) // -membedded-pic
        readonly_data_section();
      std::fprintf(file, "\t.align\t%d\n", 3);
      std::fprintf(file, "\t.align\t%d\n", 2);
    }
    asm_output_internal_label(file, "L", code_label_number(insn));
    return insn_next(insn);
  default:
    break;
  }

  rtx body = insn_pattern(insn);
  if (get_code(body) == ADDR_VEC || get_code(body) == ADDR_DIFF_VEC) {
    if (prescan > 0)
      return insn_next(insn);
    close_app(file);
    write_jump_table(body, file);
    function_section(current_function_decl);
    return insn_next(insn);
  }
  if (get_code(body) == USE || get_code(body) == CLOBBER)
    return insn_next(insn);

  // Placed after the cases that produce no code, so that a jump table, USE or CLOBBER does not
  // open a block, while asm text does.
  if (profile_block_flag && new_block)
    add_bb(file);

  if (get_code(body) == ASM_INPUT) {
    if (prescan > 0)
      return insn_next(insn);
    open_app(file);
    std::fprintf(file, "\t%s\n", xstr(body, 0));
    return insn_next(insn);
  }

  int noperands = asm_noperands(body);
  if (noperands >= 0) {
    if (prescan > 0)
      return insn_next(insn);
    open_app(file);
    // The stack array covers ordinary operand counts; a larger asm gets its array from oballoc.
    rtx ops[recog_operand_limit * 4];
    rtx *operands =
        noperands <= static_cast<int>(sizeof ops / sizeof ops[0])
            ? ops
            : reinterpret_cast<rtx *>(oballoc(static_cast<int>(sizeof(rtx)) * noperands));
    const char *templ = decode_asm_operands(body, operands, nullptr, nullptr, nullptr);
    insn_noperands = noperands;
    // Set only around the output call, so an operand error there is charged to this statement and
    // later ones are internal errors again.
    this_is_asm_operands = insn;
    output_asm_insn(templ, operands);
    this_is_asm_operands = nullptr;
    return insn_next(insn);
  }

  if (prescan <= 0)
    close_app(file);
  if (get_code(body) == SEQUENCE) {
    if (prescan > 0)
      return insn_next(insn);
    return scan_sequence(insn, file, prescan);
  }
  return scan_ordinary_insn(insn, file, optimize, prescan, nopeepholes);
}

void final_end_function(rtx, FILE *file, int) {
  // A function that ends in asm text would otherwise put its epilogue inside the #APP region.
  close_app(file);
  if (write_symbols == dwarf_debug)
    dwarfout_end_function();
  function_epilogue(file, get_frame_size());
  if (write_symbols == dwarf_debug)
    dwarfout_end_epilogue();
  bb_func_label_num = -1;
}

void output_source_line(FILE *, rtx note) {
  const char *name = note_source_file(note);
  // Names are compared by text, so a new string is asked for only when the source file really
  // changes.
  if (profile_block_flag && name &&
      (!final_last_filename || std::strcmp(name, final_last_filename) != 0))
    bb_file_label_num = add_bb_string(name, 1);
  final_last_filename = note_source_file(note);
  final_last_linenum = note_line_or_kind(note);
  if (write_symbols == dwarf_debug)
    dwarfout_line(note_source_file(note), note_line_or_kind(note));
}

void app_enable() {
  open_app(asm_out_file);
}
void app_disable() {
  close_app(asm_out_file);
}

int dbr_sequence_length() {
  // The first element is the jump or call, so a sequence of 2 has one filled slot.
  return final_sequence ? xveclen(final_sequence, 0) - 1 : 0;
}

bool leaf_function_p() {
  // Profiling adds calls that do not appear in the insn chain, so the function cannot count as a
  // leaf.
  if (profile_flag || profile_block_flag)
    return 0;
  auto calls = [](rtx p) {
    if (get_code(p) == CALL_INSN)
      return true;
    // A call with filled delay slots is wrapped in a SEQUENCE, where it stands first.
    if (get_code(p) == INSN && get_code(insn_pattern(p)) == SEQUENCE &&
        get_code(xvecexp(insn_pattern(p), 0, 0)) == CALL_INSN)
      return true;
    return false;
  };
  for (rtx p = get_insns(); p; p = insn_next(p))
    if (calls(p))
      return 0;
  // Insns waiting for the epilogue's delay slots are on this separate list and not in the chain,
  // so they are checked as well.
  for (rtx l = current_function_epilogue_delay_list; l; l = xexp(l, 1))
    if (calls(xexp(l, 0)))
      return 0;
  return 1;
}
