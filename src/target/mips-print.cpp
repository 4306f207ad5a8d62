// The target's operand codes in templates, memory addresses, and the
// load-delay marker lines.

#include "target/mips-print.h"

#include <cstdio>
#include <initializer_list>

#include "base/services.h"
#include "output/final-output.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/mips-attr.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"

// Turns operand codes in assembler templates into text, and settles pending load delays before
// each instruction is written. A code with no operand is punctuation, which mostly opens and
// closes assembler .set regions; the counters here hold the nesting depth of those regions between
// calls. Codes with an operand print a register, constant, condition or label, while addresses
// have their own printer. The delay step works from pending counts and registers kept in shared
// globals, and clears them once handled.
int32_t set_noreorder;
int32_t set_nomacro;
int32_t set_noat;
int32_t set_volatile;
int32_t mips_branch_likely;

namespace {

const char *condition_name(rtx_code code) {
  switch (code) {
  case EQ:
    return "eq";
  case NE:
    return "ne";
  case GT:
    return "gt";
  case GE:
    return "ge";
  case LT:
    return "lt";
  case LE:
    return "le";
  case GTU:
    return "gtu";
  case GEU:
    return "geu";
  case LTU:
    return "ltu";
  case LEU:
    return "leu";
  default:
    return nullptr;
  }
}

// Names the condition that holds exactly when the given one fails, keeping signedness: GT gives
// "le", GTU gives "leu". Null means the code is not a comparison handled here, and print_operand
// aborts on it.
const char *inverse_condition_name(rtx_code code) {
  switch (code) {
  case EQ:
    return "ne";
  case NE:
    return "eq";
  case GT:
    return "le";
  case GE:
    return "lt";
  case LT:
    return "ge";
  case LE:
    return "gt";
  case GTU:
    return "leu";
  case GEU:
    return "ltu";
  case LTU:
    return "geu";
  case LEU:
    return "gtu";
  default:
    return nullptr;
  }
}

// Only the outermost opening prints, so regions can nest. For open, open, close, close the counter
// runs 1, 2, 1, 0 and the directives appear once each.
void open_region(FILE *file, int32_t &counter, const char *text) {
  if (counter++ == 0)
    std::fputs(text, file);
}

void close_region(FILE *file, int32_t &counter, const char *error_text, const char *text) {
  if (counter == 0) {
    // The message holds a literal percent sign, so it is passed as an argument and not as the
    // format. The counter stays at zero and never goes negative.
    error("%s", error_text);
    return;
  }
  if (--counter == 0)
    std::fputs(text, file);
}

void print_punctuation(FILE *file, int code) {
  // With mask_zas set, the volatile directives are written behind a '#', which makes them
  // assembler comments.
  const char *zas = (target_flags & mask_zas) ? "#" : "";
  switch (code) {
  case '(':
    open_region(file, set_noreorder, ".set\tnoreorder\n\t");
    break;
  case ')':
    close_region(file, set_noreorder, "internal error: %) found without a %( in assembler pattern",
                 "\n\t.set\treorder");
    break;
  case '<':
    open_region(file, set_nomacro, ".set\tnomacro\n\t");
    break;
  case '>':
    close_region(file, set_nomacro, "internal error: %> found without a %< in assembler pattern",
                 "\n\t.set\tmacro");
    break;
  case '[':
    open_region(file, set_noat, ".set\tnoat\n\t");
    break;
  case ']':
    close_region(file, set_noat, "internal error: %] found without a %[ in assembler pattern",
                 "\n\t.set\tat");
    break;
  case '{':
    if (set_volatile++ == 0)
      std::fprintf(file, "%s.set\tvolatile\n\t", zas);
    break;
  case '}':
    if (set_volatile == 0)
      error("internal error: %%} found without a %%{ in assembler pattern");
    else if (--set_volatile == 0)
      std::fprintf(file, "\n\t%s.set\tnovolatile", zas);
    break;
  case '&':
    // Outside a delay-slot sequence this leaves the counter alone, so an unconditional %) after it
    // would report an unmatched close.
    if (final_sequence)
      open_region(file, set_noreorder, ".set\tnoreorder\n\t");
    break;
  case '*':
    if (final_sequence) {
      open_region(file, set_noreorder, ".set\tnoreorder\n\t");
      open_region(file, set_nomacro, ".set\tnomacro\n\t");
    }
    break;
  case '!':
    if (final_sequence)
      open_region(file, set_nomacro, "\n\t.set\tnomacro");
    break;
  case '#':
    // Under noreorder the assembler does not fill delay slots itself, so a real nop must be
    // written. Otherwise the nop is only a comment, and only when statistics are on.
    if (set_noreorder)
      std::fputs("\n\tnop", file);
    else if (target_flags & mask_stats)
      std::fputs("\n\t#nop", file);
    break;
  case '?':
    if (mips_branch_likely)
      std::fputc('l', file);
    break;
  case '@':
    std::fputs(reg_names[1], file);
    break;
  case '^':
    std::fputs(reg_names[25], file);
    break;
  case '.':
    std::fputs(reg_names[0], file);
    break;
  default:
    error("PRINT_OPERAND: Unknown punctuation '%c'", code);
  }
}

} // namespace

void print_operand(FILE *file, rtx op, int code) {
  // Punctuation applies only when there is no operand; the same character with an operand falls
  // through to the tests below.
  if (code && target_print_operand_punct[static_cast<unsigned char>(code)] && !op) {
    print_punctuation(file, code);
    return;
  }
  if (!op) {
    error("PRINT_OPERAND null pointer");
    return;
  }
  rtx_code rc = get_code(op);
  bool big = (target_flags & mask_big_endian) != 0;
  // The condition codes look at the operand's own rtx code, so they are tested before the operand
  // kinds.
  if (code == 'C') {
    const char *s = condition_name(rc);
    if (!s)
      abort_with_insn(op, "PRINT_OPERAND, invalid insn for %C");
    std::fputs(s, file);
  } else if (code == 'N') {
    const char *s = inverse_condition_name(rc);
    if (!s)
      abort_with_insn(op, "PRINT_OPERAND, invalid insn for %N");
    std::fputs(s, file);
  } else if (code == 'S') {
    rtx label = rc == LABEL_REF ? label_ref_label(op) : op;
    std::fprintf(file, ".%s%d", "LS", code_label_number(label));
  } else if (rc == REG) {
    int regno = reg_number(op);
    // Picks one half of a register pair. For a pair starting at 4, %D is 5; %M is 4 and %L is 5 on
    // big-endian, and the two swap on little-endian.
    if (code == 'D' || (code == 'M' && !big) || (code == 'L' && big))
      regno++;
    std::fputs(reg_names[regno], file);
  } else if (rc == MEM) {
    output_address(mem_address(op));
  } else if (rc == CONST_DOUBLE && get_mode_class(get_mode(op)) == float_class) {
    char buf[64];
    ereal_to_decimal(const_double_real_value(op), buf);
    std::fputs(buf, file);
  } else if (code == 'x' && rc == CONST_INT) {
    // Keeps just the low 16 bits, so -1 prints as 0xffff and 65537 as 0x0001.
    std::fprintf(file, "0x%04x", static_cast<unsigned>(intval(op)) & 0xffffu);
  } else if (code == 'X' && rc == CONST_INT) {
    std::fprintf(file, "0x%08x", static_cast<unsigned>(intval(op)));
  } else if (code == 'd' && rc == CONST_INT) {
    std::fprintf(file, "%d", static_cast<int>(intval(op)));
  } else if (code == 'z' && rc == CONST_INT && intval(op) == 0) {
    std::fputs(reg_names[0], file);
  } else if (code == 'x' || code == 'X' || code == 'd') {
    // Registers, memory and floating constants were printed by earlier branches whatever the
    // letter, so only other non-integer operands get here.
    fatal("PRINT_OPERAND: letter %c was found & insn was not CONST_INT", code);
  } else if (code == 'B') {
    // %B and %b are opposites, as are %T and %t. Every code other than EQ is treated like NE.
    std::fputs(rc == EQ ? "z" : "n", file);
  } else if (code == 'b') {
    std::fputs(rc == EQ ? "n" : "z", file);
  } else if (code == 'T') {
    std::fputs(rc == EQ ? "f" : "t", file);
  } else if (code == 't') {
    std::fputs(rc == EQ ? "t" : "f", file);
  } else {
    output_addr_const(file, op);
  }
}

void print_operand_address(FILE *file, rtx addr) {
  if (!addr) {
    error("PRINT_OPERAND_ADDRESS, null pointer");
    return;
  }
  switch (get_code(addr)) {
  case CONST_INT:
  case CONST:
  case LABEL_REF:
  case SYMBOL_REF:
    output_addr_const(file, addr);
    return;
  case REG:
    // The argument pointer has to be replaced by a real base register before output, so finding it
    // here is fatal.
    if (reg_number(addr) == arg_pointer_regnum)
      abort_with_insn(addr, "Arg pointer not eliminated.");
    std::fprintf(file, "0(%s)", reg_names[reg_number(addr)]);
    return;
  case PLUS: {
    rtx a = xexp(addr, 0), b = xexp(addr, 1);
    rtx reg = nullptr, offset = nullptr;
    // Either order of the sum is accepted, and both print as offset(register).
    if (get_code(a) == REG) {
      reg = a;
      offset = b;
    } else if (get_code(b) == REG) {
      reg = b;
      offset = a;
    }
    if (get_code(a) == REG && get_code(b) == REG)
      abort_with_insn(addr, "PRINT_OPERAND_ADDRESS, 2 regs");
    if (!reg) {
      // Two constants form an absolute address, printed whole with no base register.
      if (constant_p(a) && constant_p(b)) {
        output_addr_const(file, addr);
        return;
      }
      abort_with_insn(addr, "PRINT_OPERAND_ADDRESS, no regs");
    }
    if (!constant_p(offset))
      abort_with_insn(addr, "PRINT_OPERAND_ADDRESS, invalid insn #2");
    if (reg_number(reg) == arg_pointer_regnum)
      abort_with_insn(addr, "Arg pointer not eliminated.");
    output_addr_const(file, offset);
    std::fprintf(file, "(%s)", reg_names[reg_number(reg)]);
    return;
  }
  default:
    abort_with_insn(addr, "PRINT_OPERAND_ADDRESS, invalid insn #1");
  }
}

void final_prescan_insn(rtx insn, rtx *, int) {
  // A load is still waiting for its delay to pass, and this instruction may fill one of the slots.
  if (dslots_number_nops > 0) {
    rtx pattern = insn_pattern(insn);
    bool uses = false;
    for (rtx r : {mips_load_reg, mips_load_reg2, mips_load_reg3, mips_load_reg4})
      if (r && reg_mentioned_p(r, pattern))
        uses = true;
    // An instruction that uses a loaded register can't sit in the slot, and one of length zero
    // emits nothing to fill it, so a marker is written instead.
    if (uses || insn_default_length(insn) == 0)
      std::fputs("\t#nop\n", asm_out_file);
    else
      dslots_load_filled++;
    // The first slot was settled above, so the count drops before each test. With 2 pending, one
    // more marker follows; with 1, none.
    while (--dslots_number_nops > 0)
      std::fputs("\t#nop\n", asm_out_file);
    dslots_number_nops = 0;
    // Forgetting the registers keeps a finished load from affecting the check for a later one.
    mips_load_reg = mips_load_reg2 = mips_load_reg3 = mips_load_reg4 = nullptr;
  }
  if ((target_flags & mask_stats) && (get_code(insn) == JUMP_INSN || get_code(insn) == CALL_INSN))
    dslots_jump_total++;
}
