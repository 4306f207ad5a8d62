// The template interpreter of the final pass and the generic printers of
// operands, addresses and constant expressions.

#include "output/final-output.h"

#include "output/final.h"
#include "output/varasm.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "expr/expr.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/target.h"
#include "target/recog.h"

// Turns an insn's template into assembler text on asm_out_file. output_asm_insn copies plain
// characters and hands each percent escape to a printer for labels, addresses, constants or
// operands; the operand and address printers first resolve subregs, then call the target's
// routines. The caller sets the variables below before expanding a template: this_is_asm_operands
// and insn_noperands bound the operand numbers and decide whether a bad operand is reported
// against the user's asm or as an internal error. asm_fprintf and split_double do not depend on
// this state.
int insn_counter;
rtx debug_insn;
rtx this_is_asm_operands;
int insn_noperands;
rtx final_sequence;

namespace {

// A label_ref or code_label written as its internal label.
void write_internal_label(FILE *file, int number) {
  char buf[internal_label_buffer_size];
  asm_generate_internal_label(buf, "L", number);
  assemble_name(file, buf);
}

// The decimal number at *p, advancing past its digits.
int read_number(const char *&p) {
  int n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    n = n * 10 + (*p - '0');
    // Clamping keeps a long run of digits from overflowing: 1000000 * 10 + 9 still fits in an int.
    // The remaining digits are consumed all the same.
    if (n > 1000000)
      n = 1000000;
    p++;
  }
  return n;
}

} // namespace

void output_operand_lossage(const char *message) {
  // The error for a user's asm returns to the caller, so callers must be able to carry on with the
  // rest of the template.
  if (this_is_asm_operands) {
    error_for_asm(this_is_asm_operands, "invalid `asm': %s", message);
    return;
  }
  internal_error(message);
}

void output_asm_name() {
  if (flag_print_asm_name && debug_insn) {
    int code = insn_recognized_code(debug_insn);
    const char *name = code >= 0 && code < insn_code_count ? insn_name[code] : "";
    std::fprintf(asm_out_file, " %s %d %s", "\t\t# ", insn_uid(debug_insn), name);
    // Alternatives count from 0 internally and from 1 in the listing, so which_alternative 0
    // prints as "/1".
    if (code >= 0 && code < insn_code_count && insn_n_alternatives[code] > 1)
      std::fprintf(asm_out_file, "/%d", which_alternative + 1);
    // Clearing this makes the comment appear once: in a template of several lines it lands on the
    // first.
    debug_insn = nullptr;
  }
}

void output_asm_insn(const char *templ, rtx *operands) {
  if (!templ || !*templ)
    return;
  FILE *f = asm_out_file;
  std::fputc('\t', f);
  const char *p = templ;
  while (*p) {
    char c = *p++;
    // The comment has to go out before the line break to stay on its line. Later lines get no
    // leading tab from here, so the template must carry its own.
    if (c == '\n') {
      output_asm_name();
      std::fputc('\n', f);
      continue;
    }
    if (c != '%') {
      std::fputc(c, f);
      continue;
    }
    // The character is only looked at here; each branch that accepts it advances p itself, or
    // leaves that to read_number.
    char d = *p;
    if (d == '%') {
      p++;
      std::fputc('%', f);
    } else if (d == '=') {
      p++;
      // The counter does not move during expansion, so every "%=" in one template prints the same
      // number and can both define and reference a label.
      std::fprintf(f, "%d", insn_counter);
    } else if (std::isalpha(static_cast<unsigned char>(d))) {
      p++;
      if (!std::isdigit(static_cast<unsigned char>(*p))) {
        output_operand_lossage("operand number missing after %-letter");
        continue;
      }
      int n = read_number(p);
      // An asm is held to its own operand count as well as the general limit: with two operands,
      // "%a2" is rejected before operands[2] is read.
      if ((this_is_asm_operands && n >= insn_noperands) || n >= recog_operand_limit) {
        output_operand_lossage("operand number out of range");
        continue;
      }
      rtx op = operands[n];
      if (d == 'l')
        output_asm_label(op);
      else if (d == 'a')
        output_address(op);
      else if (d == 'c') {
        if (constant_address_p(op))
          output_addr_const(f, op);
        else
          output_operand(op, 'c');
      } else if (d == 'n') {
        // Negating in unsigned arithmetic avoids signed overflow: 5 prints as -5, and the most
        // negative 32-bit value wraps to itself.
        if (get_code(op) == CONST_INT)
          std::fprintf(f, "%d", static_cast<int>(0u - static_cast<uint32_t>(intval(op))));
        else {
          std::fputc('-', f);
          output_addr_const(f, op);
        }
      } else
        output_operand(op, d);
    } else if (std::isdigit(static_cast<unsigned char>(d))) {
      int n = read_number(p);
      if ((this_is_asm_operands && n >= insn_noperands) || n >= recog_operand_limit) {
        output_operand_lossage("operand number out of range");
        continue;
      }
      output_operand(operands[n], 0);
    } else if (target_print_operand_punct[static_cast<unsigned char>(d)]) {
      p++;
      // Punctuation codes stand for no operand, so the printer gets a null rtx and must go by the
      // code alone.
      output_operand(nullptr, d);
    } else {
      output_operand_lossage("invalid %%-code");
    }
  }
  // Still prints the comment if no line break in the template has done so.
  output_asm_name();
  std::fputc('\n', f);
}

void output_asm_label(rtx x) {
  if (get_code(x) == LABEL_REF)
    write_internal_label(asm_out_file, code_label_number(label_ref_label(x)));
  else if (get_code(x) == CODE_LABEL)
    write_internal_label(asm_out_file, code_label_number(x));
  else
    output_operand_lossage("`%l' operand isn't a label");
}

void output_operand(rtx x, int code) {
  // Subregs go first because alter_subreg can produce a REG with a new number, and the pseudo
  // register check has to see that number.
  if (x && get_code(x) == SUBREG)
    x = alter_subreg(x);
  if (x && get_code(x) == REG && reg_number(x) >= first_pseudo_register)
    internal_error("output_operand: pseudo register in the output");
  print_operand(asm_out_file, x, code);
}

void output_address(rtx x) {
  x = walk_alter_subreg(x);
  print_operand_address(asm_out_file, x);
}

void output_addr_const(FILE *file, rtx x) {
  switch (get_code(x)) {
  case PC:
    if (!flag_pic)
      internal_error("output_addr_const: flag_pic is null");
    std::fputc('.', file);
    break;
  case SYMBOL_REF:
    assemble_name(file, symbol_ref_name(x));
    break;
  case LABEL_REF:
    write_internal_label(file, code_label_number(label_ref_label(x)));
    break;
  case CODE_LABEL:
    write_internal_label(file, code_label_number(x));
    break;
  case CONST_INT:
    std::fprintf(file, "%d", static_cast<int>(intval(x)));
    break;
  case CONST:
  case SIGN_EXTEND:
  case ZERO_EXTEND:
    // The wrapper adds nothing to the text; only its operand is printed.
    output_addr_const(file, xexp(x, 0));
    break;
  case CONST_DOUBLE:
    // A VOIDmode CONST_DOUBLE is an integer in two 32-bit halves: high 1 and low 2 print as
    // 0x100000002. With high 0 and low -1 the value is positive, so it prints as 0xffffffff and
    // not as -1.
    if (get_mode(x) == VOIDmode) {
      int32_t lo = const_double_low(x), hi = const_double_high(x);
      if (hi)
        std::fprintf(file, "0x%x%08x", static_cast<unsigned>(hi), static_cast<unsigned>(lo));
      else if (lo < 0)
        std::fprintf(file, "0x%x", static_cast<unsigned>(lo));
      else
        std::fprintf(file, "%d", lo);
    } else
      output_operand_lossage("floating constant misused");
    break;
  case PLUS:
    // A constant in first place is moved behind the other term, so 4 plus sym prints as "sym+4". A
    // negative constant brings its own sign, giving "sym-4" without a plus.
    if (get_code(xexp(x, 0)) == CONST_INT) {
      output_addr_const(file, xexp(x, 1));
      if (intval(xexp(x, 0)) >= 0)
        std::fputc('+', file);
      output_addr_const(file, xexp(x, 0));
    } else {
      output_addr_const(file, xexp(x, 0));
      if (get_code(xexp(x, 1)) != CONST_INT || intval(xexp(x, 1)) >= 0)
        std::fputc('+', file);
      output_addr_const(file, xexp(x, 1));
    }
    break;
  case MINUS: {
    // If simplification removes the subtraction, only the simpler expression is printed.
    rtx y = simplify_subtraction(x);
    if (get_code(y) != MINUS) {
      output_addr_const(file, y);
      break;
    }
    output_addr_const(file, xexp(x, 0));
    std::fputc('-', file);
    rtx b = xexp(x, 1);
    // The parentheses keep two minus signs apart: subtracting -4 from sym prints "sym-(-4)".
    if (get_code(b) == CONST_INT && intval(b) < 0) {
      std::fputc('(', file);
      output_addr_const(file, b);
      std::fputc(')', file);
    } else
      output_addr_const(file, b);
    break;
  }
  default:
    output_operand_lossage("invalid expression as operand");
  }
}

void asm_fprintf(FILE *file, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  const char *p = format;
  while (*p) {
    char c = *p++;
    if (c != '%') {
      std::fputc(c, file);
      continue;
    }
    // Rebuilds one conversion at a time for fprintf, such as "%08x". The width loop stops early
    // enough to leave room for the letters and the terminating null. Only digits and dots are
    // collected, so a flag like '-' ends in the internal error.
    char buf[32] = "%";
    size_t n = 1;
    while ((std::isdigit(static_cast<unsigned char>(*p)) || *p == '.') && n < sizeof buf - 4)
      buf[n++] = *p++;
    char d = *p++;
    switch (d) {
    case '%':
      std::fputc('%', file);
      break;
    // These escapes print nothing and take no argument.
    case 'I':
    case 'O':
    case 'R':
    case 'U':
      break;
    case 'L':
      std::fputc('.', file);
      break;
    case 'd':
    case 'i':
    case 'o':
    case 'p':
    case 's':
    case 'u':
    case 'x':
    case 'X':
      buf[n++] = d;
      buf[n] = 0;
      if (d == 's')
        std::fprintf(file, buf, va_arg(ap, const char *));
      else if (d == 'p')
        std::fprintf(file, buf, va_arg(ap, void *));
      else
        std::fprintf(file, buf, va_arg(ap, int));
      break;
    case 'e':
    case 'f':
    case 'g':
      buf[n++] = d;
      buf[n] = 0;
      std::fprintf(file, buf, va_arg(ap, double));
      break;
    case 'l':
      // A host wide integer: 32 bits, passed as an int whatever the host's
      // long is, and printed through the conversion that reads an int.
      if (*p == 0)
        internal_error("asm_fprintf: *p is 0");
      buf[n++] = *p++;
      buf[n] = 0;
      std::fprintf(file, buf, static_cast<int32_t>(va_arg(ap, int)));
      break;
    case 'w':
      buf[n++] = *p++;
      buf[n] = 0;
      std::fprintf(file, buf, va_arg(ap, int));
      break;
    default:
      internal_error("asm_fprintf: unhandled d");
    }
  }
  va_end(ap);
}

void split_double(rtx value, rtx *first, rtx *second) {
  bool big = words_big_endian();
  if (get_code(value) == CONST_INT) {
    // A CONST_INT is widened by its sign: -5 becomes low word -5 and high word -1. The high word
    // comes first when words are big-endian.
    rtx high = intval(value) < 0 ? constm1_rtx : const0_rtx;
    *first = big ? high : value;
    *second = big ? value : high;
  } else if (get_code(value) != CONST_DOUBLE) {
    *first = big ? const0_rtx : value;
    *second = big ? value : const0_rtx;
  } else if (get_mode(value) == VOIDmode || get_mode_class(get_mode(value)) == int_class) {
    rtx lo = gen_const_int(const_double_low(value));
    rtx hi = gen_const_int(const_double_high(value));
    *first = big ? hi : lo;
    *second = big ? lo : hi;
  } else {
    uint32_t image[2];
    // The two words are used in the order etardouble stores them; big plays no part in this
    // branch.
    etardouble(const_double_real_value(value), image);
    *first = gen_const_int(static_cast<host_wide_int>(image[0]));
    *second = gen_const_int(static_cast<host_wide_int>(image[1]));
  }
}
