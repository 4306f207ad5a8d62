// The expander bodies: the insns each emitter's sequence holds, one line per
// insn in the RTL dump notation, for representative operands and options.
// The services the bodies call are the doubles of md-expand-services.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>
#include <map>
#include <string>

#include "base/flags.h"
#include "expr/optabs.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "insn-emit.h"
#include "md-test-support.h"
#include "md-tree-support.h"
#include "real/real.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "target/insn-data.h"
#include "target/mips-move.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "rtl/rtl.h"
#include "target/mips-compare.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace {

using namespace md_test;

// "FAIL" for a null result; else one line per insn: its kind and pattern
// ("pattern" and the rtx for a lone pattern); a label shows its uid, the
// number its label_refs print.
std::string text(rtx result) {
  // A null result is how an expander refuses its operands, so it has to be caught before get_code
  // reads through the pointer.
  if (!result)
    return "FAIL";
  // Some generators hand back a bare pattern instead of a SEQUENCE. It is dumped under its own
  // word, so the expected text also records which of the two forms came back.
  if (get_code(result) != SEQUENCE)
    return "pattern " + dump(result);
  std::string s;
  // A SEQUENCE without insns may carry a null vector, whose length must not be read; it counts as
  // zero insns and ends up as "EMPTY".
  int n = xvec(result, 0) ? xveclen(result, 0) : 0;
  for (int i = 0; i < n; i++) {
    rtx insn = xvecexp(result, 0, i);
    switch (get_code(insn)) {
    case INSN:
      s += "insn " + dump(insn_pattern(insn));
      break;
    case JUMP_INSN:
      s += "jump " + dump(insn_pattern(insn));
      break;
    case CALL_INSN:
      s += "call " + dump(insn_pattern(insn));
      break;
    case CODE_LABEL:
      s += "label " + std::to_string(insn_uid(insn));
      break;
    case BARRIER:
      s += "barrier";
      break;
    default:
      // An insn of another kind still takes a line, so an unforeseen insn shows up as a difference
      // instead of vanishing from the text.
      s += "other";
    }
    s += "\n";
  }
  // Each insn has added at least a newline, so an empty string means there were no insns. The test
  // must come before pop_back, which is undefined on an empty string.
  if (s.empty())
    return "EMPTY";
  // Only the last newline goes: "insn A\njump B\n" becomes "insn A\njump B". run_cases puts one
  // back, so "FAIL" and "EMPTY" end in the same way as a list of insns.
  s.pop_back();
  return s;
}

// One row of a table for run_cases. The label is both the key into the expected texts and the name
// in failure messages, so it must be unique across all the tables: two texts under one label would
// be joined into one entry.
struct expand_case {
  const char *label;
  // Runs after start() and before init_optabs(), so a setting that the optab tables depend on
  // belongs here and not in run.
  std::function<void()> options;
  // Makes the compares a case needs and returns the result of the expander under test; null is
  // allowed and reads as "FAIL".
  std::function<rtx()> run;
};

// The expected text of every case, by label, from md-expand-expected.txt:
// a line "== LABEL" and then the case's text.
const std::map<std::string, std::string> &expected_texts() {
  // The file is read once, on the first call, and later calls return the same map. If it cannot be
  // opened the map stays empty, and a comparing run stops at its first case for want of an
  // expected text.
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(MD_EXPAND_EXPECTED_FILE);
    std::string line, label;
    while (std::getline(in, line)) {
      // With a start position of 0, rfind can match only at the beginning of the line, so "== "
      // further along a line is ordinary text.
      if (line.rfind("== ", 0) == 0) {
        label = line.substr(3);
        // Creates the entry even when no text follows, so a bare header is found later and
        // compared as an empty text, not reported as missing.
        m[label];
      } else if (!label.empty()) {
        // Each line gets its newline back, to agree with the newline that run_cases adds. Blank
        // lines are kept too, so one placed between two cases becomes part of the text above it.
        // Lines before the first header are dropped.
        m[label] += line + "\n";
      }
    }
    return m;
  }();
  return texts;
}

// The options step for cases that run with just what start() sets up.
void none() {}

// Puts the shared globals into a known state before a case. The options lambdas set globals such
// as target_flags and do not put them back, so whatever is not reset here carries over into the
// next case.
void start() {
  start_function();
  label_num = 1; // each case numbers its labels from 1
  // Does its work on the first call only and returns at once afterwards, so it can be called for
  // each case.
  start_trees();
  // An adjustment left pending shows where an expander flushes it.
  pending_stack_adjust = 4;
  inhibit_defer_pop = 0;
}

// Operands: (reg:M 100+n) pseudos, given fresh each case.
rtx r(int n, machine_mode m = SImode) {
  return reg(100 + n, m);
}

// Runs each row in a fixed order: reset, options, optab tables, expander, then print or compare. A
// wrong text is reported and the loop goes on, whereas a label without an expected text ends the
// whole table.
void run_cases(const expand_case *cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    start();
    cases[i].options();
    init_optabs(); // the tables follow the case's options
    std::string got = text(cases[i].run()) + "\n";
    // Takes back the 4 that start() left pending, in case the expander did not flush it. Doing so
    // before the print and compare paths part covers both.
    pending_stack_adjust = 0;
    // MD_EXPAND_PRINT=1 writes the texts in the format of the expected file.
    if (std::getenv("MD_EXPAND_PRINT")) {
      std::printf("== %s\n%s", cases[i].label, got.c_str());
      // Nothing is compared while printing, so in this mode the run says nothing about whether the
      // texts are right.
      continue;
    }
    auto it = expected_texts().find(cases[i].label);
    // ASSERT_NE returns from run_cases at once, which keeps the next line from reading through the
    // end iterator. It also requires this function to return void.
    ASSERT_NE(it, expected_texts().end()) << "no expected text for " << cases[i].label;
    EXPECT_EQ(got, it->second) << cases[i].label;
  }
}

rtx label() {
  return gen_label_rtx();
}
// Memory addressed from register 29, the MIPS stack pointer. A zero offset gives the bare
// register, since a sum with constant 0 is not the usual RTL form and may match differently.
rtx sp_mem(machine_mode m, int offset = 0) {
  return mem(m, offset ? plus(reg(29), ci(offset)) : reg(29));
}
// The constants sit at an edge: -32768 and -32767 both fit a signed 16-bit immediate, but the
// negation of the first, 32768, does not, while 32767 does. "narrow" rows run without mask_64bit,
// where a DImode value takes two registers; a shift by 40 there crosses a whole word and leaves 40
// - 32 = 8.
const expand_case arithmetic_cases[] = {
    {"addsi3 -32768", none, [] { return gen_addsi3(r(0), r(1), ci(-32768)); }},
    {"addsi3 -32767", none, [] { return gen_addsi3(r(0), r(1), ci(-32767)); }},
    {"subsi3 -32768", none, [] { return gen_subsi3(r(0), r(1), ci(-32768)); }},
    {"adddi3 narrow", none, [] { return gen_adddi3(r(0, DImode), r(1, DImode), r(2, DImode)); }},
    {"adddi3 gp64 -32768", [] { target_flags = mask_64bit; },
     [] { return gen_adddi3(r(0, DImode), r(1, DImode), ci(-32768)); }},
    {"subdi3 narrow", none, [] { return gen_subdi3(r(0, DImode), r(1, DImode), r(2, DImode)); }},
    {"subdi3 gp64", [] { target_flags = mask_64bit; },
     [] { return gen_subdi3(r(0, DImode), r(1, DImode), r(2, DImode)); }},
    {"negdi2 narrow", none, [] { return gen_negdi2(r(0, DImode), r(1, DImode)); }},
    {"negdi2 gp64", [] { target_flags = mask_64bit; },
     [] { return gen_negdi2(r(0, DImode), r(1, DImode)); }},
    {"ashldi3 narrow", none, [] { return gen_ashldi3(r(0, DImode), r(1, DImode), ci(40)); }},
    {"ashrdi3 gp64", [] { target_flags = mask_64bit; },
     [] { return gen_ashrdi3(r(0, DImode), r(1, DImode), r(2)); }},
    {"lshrdi3 narrow", none, [] { return gen_lshrdi3(r(0, DImode), r(1, DImode), r(2)); }},
    {"mulsi3 r4000", [] { target_cpu = processor_r4000; },
     [] { return gen_mulsi3(r(0), r(1), r(2)); }},
    {"mulsi3", none, [] { return gen_mulsi3(r(0), r(1), r(2)); }},
    {"muldi3 r4000", [] { target_cpu = processor_r4000; },
     [] { return gen_muldi3(r(0, DImode), r(1, DImode), r(2, DImode)); }},
    {"mulsidi3 gp64", [] { target_flags = mask_64bit; },
     [] { return gen_mulsidi3(r(0, DImode), r(1), r(2)); }},
    {"umulsidi3", none, [] { return gen_umulsidi3(r(0, DImode), r(1), r(2)); }},
};

TEST(Expanders, Arithmetic) {
  // std::size counts the rows, so a new case needs only its row in the table and its text in the
  // expected file.
  run_cases(arithmetic_cases, std::size(arithmetic_cases));
}

// The bit-field rows vary width, position and kind of operand. A field at bit 8 starts on a byte
// boundary and one at bit 4 does not; the last insv row has a register where the others have
// memory.
const expand_case conversion_cases[] = {
    {"extendqihi2 reg", none, [] { return gen_extendqihi2(r(0, HImode), r(1, QImode)); }},
    {"extendhisi2 mem -O0", none, [] { return gen_extendhisi2(r(0), sp_mem(HImode, 8)); }},
    {"extendhisi2 mem -O1", [] { optimize = 1; },
     [] { return gen_extendhisi2(r(0), sp_mem(HImode, 8)); }},
    {"zero_extendsidi2 reg", [] { target_flags = mask_64bit; },
     [] { return gen_zero_extendsidi2(r(0, DImode), r(1)); }},
    {"extendqidi2 reg", [] { target_flags = mask_64bit; },
     [] { return gen_extendqidi2(r(0, DImode), r(1, QImode)); }},
    {"fixuns_truncdfsi2", none, [] { return gen_fixuns_truncdfsi2(r(0), r(1, DFmode)); }},
    {"fixuns_truncsfdi2", [] { target_flags = mask_64bit; },
     [] { return gen_fixuns_truncsfdi2(r(0, DImode), r(1, SFmode)); }},
    {"extv 32 at 8", none, [] { return gen_extv(r(0), sp_mem(QImode, 1), ci(32), ci(8)); }},
    {"extv 32 at 4", none, [] { return gen_extv(r(0), sp_mem(QImode, 1), ci(32), ci(4)); }},
    {"extzv 16 at 8", none, [] { return gen_extzv(r(0), sp_mem(QImode, 1), ci(16), ci(8)); }},
    {"insv 32 at 0", none, [] { return gen_insv(sp_mem(QImode, 1), ci(32), ci(0), r(3)); }},
    {"insv register", none, [] { return gen_insv(r(5, QImode), ci(32), ci(0), r(3)); }},
};

TEST(Expanders, Conversions) {
  run_cases(conversion_cases, std::size(conversion_cases));
}

// Storing 0 can use the hardwired zero register of MIPS, while 5 needs a register first, and
// during reload no new pseudo may be made for it. Of the PIC offsets, 400 fits a signed 16-bit
// immediate and 40000 does not. The eb and el rows differ in which word of the DImode value at
// offset 16 is the high one: the word at 16 or the word at 20.
const expand_case move_cases[] = {
    {"movsi 0 to memory", none, [] { return gen_movsi(sp_mem(SImode, 4), ci(0)); }},
    {"movsi 5 to memory", none, [] { return gen_movsi(sp_mem(SImode, 4), ci(5)); }},
    {"movsi 5 to memory in reload", [] { reload_in_progress = 1; },
     [] { return gen_movsi(sp_mem(SImode, 4), ci(5)); }},
    {"movsi symbol, embedded PIC",
     [] {
       target_flags = mask_embedded_pic;
       embedded_pic_fnaddr_rtx = reg(90);
     },
     [] {
       // The offset is taken from the current function's own symbol.
       tree fn = make_node(function_decl);
       as_decl(fn)->rtl = mem(SImode, sym("fn"));
       current_function_decl = fn;
       rtx seq = gen_movsi(r(0), sym("f"));
       // Cleared as soon as the move has been expanded, so that later cases do not run inside this
       // made-up function.
       current_function_decl = nullptr;
       return seq;
     }},
    {"movsi PIC symbol+big offset", [] { flag_pic = 1; },
     [] { return gen_movsi(r(0), gen_rtx(CONST, SImode, plus(sym("v"), ci(40000)))); }},
    {"movsi PIC symbol+small offset", [] { flag_pic = 1; },
     [] { return gen_movsi(r(0), gen_rtx(CONST, SImode, plus(sym("v"), ci(400)))); }},
    {"movdi 0 to memory", none, [] { return gen_movdi(sp_mem(DImode), ci(0)); }},
    {"movdf 0.0 to memory", none,
     [] { return gen_movdf(sp_mem(DFmode), const_tiny_rtx[0][DFmode]); }},
    {"movsf 1.5 to memory", none, [] { return gen_movsf(sp_mem(SFmode), cfloat("1.5", SFmode)); }},
    {"movqi memory to memory", none, [] { return gen_movqi(sp_mem(QImode), sp_mem(QImode, 1)); }},
    {"reload_indi accum from memory, eb", [] { target_flags = mask_64bit | mask_big_endian; },
     [] { return gen_reload_indi(reg(66, DImode), sp_mem(DImode, 16), reg(8, TImode)); }},
    {"reload_indi accum from memory, el", [] { target_flags = mask_64bit; },
     [] { return gen_reload_indi(reg(66, DImode), sp_mem(DImode, 16), reg(8, TImode)); }},
    {"reload_indi accum from register", [] { target_flags = mask_64bit; },
     [] { return gen_reload_indi(reg(66, DImode), reg(4, DImode), reg(8, TImode)); }},
    {"reload_indi from accum into the scratch's first", [] { target_flags = mask_64bit; },
     [] { return gen_reload_indi(reg(8, DImode), reg(66, DImode), reg(8, TImode)); }},
    {"reload_indi other", [] { target_flags = mask_64bit; },
     [] { return gen_reload_indi(reg(4, DImode), sp_mem(DImode), reg(8, TImode)); }},
    {"reload_outdi accum to memory, eb", [] { target_flags = mask_64bit | mask_big_endian; },
     [] { return gen_reload_outdi(sp_mem(DImode, 16), reg(66, DImode), reg(8, DImode)); }},
    {"reload_outdi accum to register", [] { target_flags = mask_64bit; },
     [] { return gen_reload_outdi(reg(4, DImode), reg(66, DImode), reg(8, DImode)); }},
    {"reload_outsi to accum", [] { target_flags = mask_64bit; },
     [] { return gen_reload_outsi(reg(66, SImode), reg(4), reg(8)); }},
    {"reload_outsi other", [] { target_flags = mask_64bit; },
     [] { return gen_reload_outsi(sp_mem(SImode), reg(4), reg(8)); }},
    {"probe", none, [] { return gen_probe(); }},
};

TEST(Expanders, Moves) {
  run_cases(move_cases, std::size(move_cases));
}

// A BLKmode reference carries no size of its own, which is why the block move takes the length as
// a separate operand.
rtx blk(int n) {
  return mem(BLKmode, r(n));
}

// The last two operands are the length in bytes and the alignment. With alignment 4, 7 bytes are
// one word and 3 bytes over, 33 are eight words and 1 byte, and 100 are exactly 25 words. A length
// of 40000 no longer fits a signed 16-bit immediate.
const expand_case block_move_cases[] = {
    {"7 bytes", none, [] { return gen_movstrsi(blk(0), blk(1), ci(7), ci(4)); }},
    {"0 bytes", none, [] { return gen_movstrsi(blk(0), blk(1), ci(0), ci(4)); }},
    {"variable length", [] { optimize = 1; },
     [] { return gen_movstrsi(blk(0), blk(1), r(2), ci(4)); }},
    {"-mmemcpy", [] { target_flags = mask_memcpy; },
     [] { return gen_movstrsi(blk(0), blk(1), ci(8), ci(4)); }},
    {"100 bytes aligned -O1", [] { optimize = 1; },
     [] { return gen_movstrsi(blk(0), blk(1), ci(100), ci(4)); }},
    {"100 bytes unaligned -O1", [] { optimize = 1; },
     [] { return gen_movstrsi(blk(0), blk(1), ci(100), ci(1)); }},
    {"40000 bytes aligned -O1", [] { optimize = 1; },
     [] { return gen_movstrsi(blk(0), blk(1), ci(40000), ci(8)); }},
    {"33 bytes -O0", none, [] { return gen_movstrsi(blk(0), blk(1), ci(33), ci(4)); }},
};

TEST(Expanders, BlockMoves) {
  run_cases(block_move_cases, std::size(block_move_cases));
}

} // namespace

namespace {

// A compare generator only records its operands; the branch or set generator called next uses
// them, so the order of calls matters and the latest compare wins. The sle rows sit at an edge: x
// <= 32766 can become x < 32767, but x <= 32767 would need 32768, which is too big for a signed
// 16-bit immediate.
const expand_case branch_cases[] = {
    {"cmpsi records, emits nothing", none,
     [] {
       rtx seq = gen_cmpsi(r(1), r(2));
       // The recorded kind of compare does not appear in the returned text, so it is checked here,
       // while it still holds.
       EXPECT_EQ(branch_type, cmp_si);
       return seq;
     }},
    {"cmpsi then cmpdi then beq", none,
     [] {
       gen_cmpsi(r(1), r(2));
       gen_cmpdi(r(3, DImode), r(4, DImode));
       EXPECT_EQ(branch_type, cmp_di);
       return gen_beq(label());
     }},
    {"tstsi then sne", none,
     [] {
       gen_tstsi(r(1));
       return gen_sne(r(0));
     }},
    {"cmpdf then seq fails", none,
     [] {
       // The kind of the recorded compare decides what may follow: set-on-condition refuses a
       // floating-point compare, while a branch after the same cmpdf is accepted, as the bge row
       // of the recognition test shows.
       gen_cmpdf(r(1, DFmode), r(2, DFmode));
       return gen_seq(r(0));
     }},
    {"cmpdi then slt, 32-bit registers, fails", none,
     [] {
       gen_cmpdi(r(1, DImode), r(2, DImode));
       return gen_slt(r(0));
     }},
    {"cmpdi then sgeu under gp64", [] { target_flags = mask_64bit; },
     [] {
       gen_cmpdi(r(1, DImode), r(2, DImode));
       return gen_sgeu(r(0));
     }},
    {"-mdebugc sle 32767", [] { target_flags = mask_debug_c; },
     [] {
       gen_cmpsi(r(1), ci(32767));
       return gen_sle(r(0));
     }},
    {"-mdebugc sle 32766", [] { target_flags = mask_debug_c; },
     [] {
       gen_cmpsi(r(1), ci(32766));
       return gen_sle(r(0));
     }},
    {"-mdebugc seq -5", [] { target_flags = mask_debug_c; },
     [] {
       gen_cmpsi(r(1), ci(-5));
       return gen_seq(r(0));
     }},
    {"-mdebugc sgtu 0", [] { target_flags = mask_debug_c; },
     [] {
       gen_cmpsi(r(1), ci(0));
       return gen_sgtu(r(0));
     }},
    {"-mdebugc slt 100000", [] { target_flags = mask_debug_c; },
     [] {
       gen_cmpsi(r(1), ci(100000));
       return gen_slt(r(0));
     }},
};

TEST(Expanders, ComparesBranchesSetOnCondition) {
  run_cases(branch_cases, std::size(branch_cases));
}

// Expands r(0) = (a code b) ? r(8) : r(9), recording the compare first as the conditional move
// needs.
rtx movsicc_after(rtx a, rtx b, rtx_code code) {
  // Made whatever the mode is; for DImode and SFmode operands the second compare below replaces
  // this record.
  gen_cmpsi(a, b);
  // Only the mode of a is looked at, because b may be an integer constant, and those carry no
  // mode.
  if (get_mode(a) == DImode)
    gen_cmpdi(a, b);
  else if (get_mode(a) == SFmode)
    gen_cmpsf(a, b);
  return gen_movsicc(r(0), gen_rtx(code, VOIDmode, a, b), r(8), r(9));
}

// MIPS sets an integer register only on less-than, so other orders have to be recast: a > b is b <
// a, a <= 7 is a < 8, and a >= b is the reverse of a < b. Equality goes through an xor, which is
// zero just when both sides are equal.
const expand_case movsicc_cases[] = {
    {"SI eq -5", none, [] { return movsicc_after(r(1), ci(-5), EQ); }},
    {"SI ne 100", none, [] { return movsicc_after(r(1), ci(100), NE); }},
    {"SI gt register", none, [] { return movsicc_after(r(1), r(2), GT); }},
    {"SI leu 7", none, [] { return movsicc_after(r(1), ci(7), LEU); }},
    {"SI ge", none, [] { return movsicc_after(r(1), r(2), GE); }},
    {"DI gt", [] { target_flags = mask_64bit; },
     [] { return movsicc_after(r(1, DImode), r(2, DImode), GT); }},
    {"DI eq", [] { target_flags = mask_64bit; },
     [] { return movsicc_after(r(1, DImode), r(2, DImode), EQ); }},
    {"SF ne", none, [] { return movsicc_after(r(1, SFmode), r(2, SFmode), NE); }},
    {"SF lt", none, [] { return movsicc_after(r(1, SFmode), r(2, SFmode), LT); }},
};

TEST(Expanders, ConditionalMove) {
  run_cases(movsicc_cases, std::size(movsicc_cases));
}

// In the casesi rows, 3 is the lowest case value and 10 the span, so 3 to 13 are in range. One
// unsigned compare after subtracting 3 settles both ends: 13 gives 10 and stays in, 14 gives 11
// and is out, and 2 wraps to a huge number and is out as well.
const expand_case jump_call_cases[] = {
    {"indirect_jump register", none, [] { return gen_indirect_jump(r(1)); }},
    {"indirect_jump memory", none, [] { return gen_indirect_jump(sp_mem(SImode)); }},
    {"indirect_jump -mlong64", [] { target_flags = mask_long64; },
     [] { return gen_indirect_jump(mem(DImode, reg(29))); }},
    {"tablejump", none, [] { return gen_tablejump(r(1), label()); }},
    {"casesi", none, [] { return gen_casesi(r(1), ci(3), ci(10), label(), label()); }},
    {"casesi -mlong64 is refused", [] { target_flags = mask_long64 | mask_embedded_pic; },
     [] { return gen_casesi(r(1), ci(3), ci(10), label(), label()); }},
    {"prologue", none,
     [] {
       // A function with no parameters whose only frame content is the
       // saved return address.
       md_test::start_trees();
       tree fn = make_node(function_decl);
       fn->type = make_node(function_type);
       tree result = make_node(result_decl);
       result->type = make_node(void_type);
       as_decl(fn)->result = result;
       tree saved_decl = current_function_decl;
       current_function_decl = fn;
       // Earlier cases may have left call sizes behind.
       current_function_outgoing_args_size = 0;
       current_function_calls_alloca = 0;
       frame_offset = 0;
       frame_pointer_needed = 0;
       // Marks the return address register as used, which is what gives the prologue something to
       // save. It must be set before gen_prologue works out the frame, and is cleared afterwards
       // so that later cases do not inherit it.
       regs_ever_live[31] = 1;
       rtx seq = gen_prologue();
       regs_ever_live[31] = 0;
       // Puts back the function that was current before, so the node made here does not stay
       // behind.
       current_function_decl = saved_decl;
       return seq;
     }},
    {"call symbol", none, [] { return gen_call(mem(SImode, sym("f")), ci(16), nullptr, ci(0)); }},
    {"call symbol -mlong-calls", [] { target_flags = mask_long_calls; },
     [] {
       rtx f = mem(SImode, sym("f"));
       rtx seq = gen_call(f, ci(16), nullptr, ci(0));
       // The expander changes the address inside the very mem it is given, so f is kept and dumped
       // after the call: the symbol has been replaced by a register.
       EXPECT_EQ(dump(f), "(mem:SI (reg:SI 72))");
       return seq;
     }},
    {"call with argument shifts", none,
     [] {
       // A shift of register 4, the first MIPS argument register. Wrapped in a PARALLEL it travels
       // in the operand that is null in the other call rows.
       rtx shift = gen_ashlsi3(reg(4), reg(4), ci(8));
       rtx next = gen_rtx(PARALLEL, VOIDmode, gen_rtvec(1, shift));
       return gen_call(mem(SImode, r(5)), ci(0), next, ci(0));
     }},
    {"call through a sum", none,
     [] { return gen_call(mem(SImode, plus(r(5), ci(4))), ci(0), nullptr, ci(0)); }},
    {"call_value", none,
     [] { return gen_call_value(reg(2), mem(SImode, sym("g")), ci(8), nullptr); }},
    {"untyped_call", none,
     [] {
       // Lists where each possible return register is to be stored: integer register 2 at offset 0
       // and floating-point register 32 at offset 8, which keeps the eight-byte value aligned.
       rtx moves = gen_rtx(PARALLEL, VOIDmode,
                           gen_rtvec(2, gen_rtx(SET, VOIDmode, sp_mem(SImode), reg(2)),
                                     gen_rtx(SET, VOIDmode, sp_mem(DFmode, 8), reg(32, DFmode))));
       return gen_untyped_call(mem(SImode, sym("h")), sp_mem(BLKmode), moves);
     }},
};

TEST(Expanders, JumpsAndCalls) {
  run_cases(jump_call_cases, std::size(jump_call_cases));
}

} // namespace

namespace {

// The names of the patterns that recognise the insns of a result, blank-
// separated ("?" for an insn no pattern takes).
std::string recognised(rtx result) {
  // The result must not be null here, as its code is read at once; this suits rows whose expansion
  // is expected to succeed.
  std::vector<rtx> insns;
  if (get_code(result) == SEQUENCE) {
    for (int i = 0; i < xveclen(result, 0); i++)
      insns.push_back(xvecexp(result, 0, i));
  } else {
    // recog is handed an insn along with the pattern, so a bare pattern is wrapped in one first.
    insns.push_back(make_insn_raw(result));
  }
  std::string s;
  for (rtx insn : insns) {
    // Labels and barriers have no pattern to recognise, so they leave no mark in the string, not
    // even a "?".
    if (get_code(insn) == CODE_LABEL || get_code(insn) == BARRIER)
      continue;
    int clobbers = 0;
    int code = recog(insn_pattern(insn), insn, &clobbers);
    // A negative code means no match and must not be used as an index into insn_name. The blank
    // goes in only before the second and later names, so the string has none at either end.
    s += std::string(s.empty() ? "" : " ") + (code < 0 ? "?" : insn_name[code]);
  }
  return s;
}

TEST(Expanders, EmittedInsnsAreRecognised) {
  // Here the label serves only for messages and is not looked up in the expected file; the
  // expected names stand in the row itself.
  struct recog_case {
    const char *label;
    // Becomes the whole of target_flags, so 0 means no target option at all.
    int flags;
    std::function<rtx()> run;
    // One name for each insn, in the order of emission. A form like "probe+1" is a pattern without
    // a name of its own, counted from the last named one before it.
    const char *expected;
  };
  const recog_case cases[] = {
      // The constant of an equality test goes into a register first: xor
      // takes only unsigned 16-bit immediates.
      {"movsicc SI eq -5", 0, [] { return movsicc_after(r(1), ci(-5), EQ); },
       "movsi_internal2 xorsi3 probe+1"},
      {"movsicc SI ne 100", 0, [] { return movsicc_after(r(1), ci(100), NE); }, "xorsi3 probe+1"},
      // All 64 bits of the xor are reduced to 0 or 1 before the low word is
      // tested.
      {"movsicc DI eq", mask_64bit, [] { return movsicc_after(r(1, DImode), r(2, DImode), EQ); },
       "xordi3 sne_di_zero probe+1"},
      {"movsicc SF ne", 0, [] { return movsicc_after(r(1, SFmode), r(2, SFmode), NE); },
       "seq_sf probe+2"},
      {"adddi3 narrow", 0, [] { return gen_adddi3(r(0, DImode), r(1, DImode), r(2, DImode)); },
       "adddi3_internal_1"},
      {"ashldi3 narrow constant", 0, [] { return gen_ashldi3(r(0, DImode), r(1, DImode), ci(40)); },
       "ashldi3_internal2"},
      {"extendhisi2 -O1", 0,
       [] {
         // A row holds target flags only, so any other option has to be set inside run, before the
         // generator is called.
         optimize = 1;
         return gen_extendhisi2(r(0), sp_mem(HImode, 8));
       },
       "movhi_internal2 ashlsi3 ashrsi3"},
      {"call symbol", 0, [] { return gen_call(mem(SImode, sym("f")), ci(16), nullptr, ci(0)); },
       "call_internal1"},
      {"probe", 0, [] { return gen_probe(); }, "movsi_internal2"},
      // The compares are made by the branches and set-on-condition patterns.
      {"tstsi then sne", 0,
       [] {
         // x != 0 is the same as x > 0 when read unsigned, so a single sgtu is enough: for x = -1
         // it compares 0xffffffff with 0 and gives 1.
         gen_tstsi(r(1));
         return gen_sne(r(0));
       },
       "sgtu_si"},
      {"cmpdi then sgeu under gp64", mask_64bit,
       [] {
         // a >= b is made as the reverse of a < b: sltu gives 0 or 1, the xor flips it, and the
         // truncation brings the DImode result down to the SImode target.
         gen_cmpdi(r(1, DImode), r(2, DImode));
         return gen_sgeu(r(0));
       },
       "sltu_di xordi3_immed truncdisi2"},
      {"cmpsi then bgt 32767", 0,
       [] {
         // x > 32767 would become a test against 32768, which is out of range for an immediate.
         // The constant is loaded into a register instead, and slt computes 32767 < x.
         gen_cmpsi(r(1), ci(32767));
         return gen_bgt(label());
       },
       "movsi_internal2 slt_si branch_zero"},
      {"cmpdf then bge", 0,
       [] {
         // The compare sets the floating-point condition flag, and the branch then tests only that
         // flag.
         gen_cmpdf(r(1, DFmode), r(2, DFmode));
         return gen_bge(label());
       },
       "sge_df branch_fp_ne"},
      {"casesi", mask_embedded_pic,
       [] { return gen_casesi(r(1), ci(3), ci(10), label(), label()); },
       "subsi3_internal sltu_si branch_zero casesi_internal"},
  };
  for (const auto &c : cases) {
    start();
    // Set after start(), so that the reset cannot undo the flags of the row.
    target_flags = c.flags;
    // The conditional move insns belong to MIPS IV, so at a lower level their patterns would not
    // match.
    mips_isa = 4;
    EXPECT_EQ(recognised(c.run()), c.expected) << c.label;
  }
  // What the conditional move would have built: no pattern takes it.
  start();
  // The same level as for the rows above, so the refusal comes from the operand and not from the
  // instruction set.
  mips_isa = 4;
  rtx bad = gen_rtx(SET, VOIDmode, r(3), gen_rtx(XOR, SImode, r(1), ci(-5)));
  int clobbers = 0;
  // The first row of the table shows the accepted form: -5 is loaded by movsi_internal2, and
  // xorsi3 then works on two registers.
  EXPECT_LT(recog(bad, make_insn_raw(bad), &clobbers), 0);
}

} // namespace
