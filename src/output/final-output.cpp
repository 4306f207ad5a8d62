// The template interpreter of the final pass and the generic printers of
// operands, addresses and constant expressions.

#include "output/final-output.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "driver/flags.h"
#include "driver/toplev.h"
#include "expr/expr.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

int insn_counter;
rtx debug_insn;
rtx this_is_asm_operands;
int insn_noperands;
rtx final_sequence;

namespace {

// A name as the assembler sees it: a leading "*" means "verbatim", other
// names have no prefix on this target.
void write_asm_name(FILE *file, const char *name) {
  std::fputs(name[0] == '*' ? name + 1 : name, file);
}

void write_internal_label(FILE *file, int number) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "*.%s%d", "L", number);
  write_asm_name(file, buf);
}

// A subreg of a hard register becomes the register of its word; a subreg
// of memory becomes the memory of its own mode at the word's bytes (on a
// big-endian target the low part of a word sits at its end).
rtx alter_subreg_for_output(rtx x) {
  rtx y = subreg_reg(x);
  if (get_code(y) == SUBREG)
    y = alter_subreg_for_output(y);
  if (get_code(y) == REG)
    return gen_rtx(REG, get_mode(x), reg_number(y) + subreg_word(x));
  if (get_code(y) == MEM) {
    int word = units_per_word();
    int offset = subreg_word(x) * word;
    if (words_big_endian())
      offset +=
          std::min(word, get_mode_size(get_mode(y))) - std::min(word, get_mode_size(get_mode(x)));
    rtx mem = gen_rtx(MEM, get_mode(x), plus_constant_wide(mem_address(y), offset));
    set_mem_volatile(mem, mem_volatile(y));
    return mem;
  }
  return x;
}

rtx walk_alter_subreg_for_output(rtx x) {
  switch (get_code(x)) {
  case PLUS:
  case MULT:
    xexp(x, 0) = walk_alter_subreg_for_output(xexp(x, 0));
    xexp(x, 1) = walk_alter_subreg_for_output(xexp(x, 1));
    return x;
  case MEM:
    xexp(x, 0) = walk_alter_subreg_for_output(xexp(x, 0));
    return x;
  case SUBREG:
    return alter_subreg_for_output(x);
  default:
    return x;
  }
}

// A constant operand of a difference as a base and an offset: an integer
// has no base, a symbol its name, a label its code label, the pc itself,
// (const (plus/minus B n)) the base of B and the offset n (negated for a
// minus); a double-word integer has its high word as the base and a
// floating constant the first word of its image.  False for anything else.
struct constant_parts {
  bool pointer_base;
  uintptr_t base;
  uint32_t offset;
};

bool decode_constant(rtx x, constant_parts *parts) {
  parts->pointer_base = true;
  parts->offset = 0;
  switch (get_code(x)) {
  case CONST_INT:
    parts->pointer_base = false;
    parts->base = 0;
    parts->offset = static_cast<uint32_t>(intval(x));
    return true;
  case CONST_DOUBLE:
    parts->pointer_base = false;
    if (get_mode(x) == VOIDmode) {
      parts->base = static_cast<uint32_t>(const_double_high(x));
      parts->offset = static_cast<uint32_t>(const_double_low(x));
    } else {
      uint32_t image[2];
      etardouble(const_double_real_value(x), image);
      parts->base = image[0];
      parts->offset = image[1];
    }
    return true;
  case SYMBOL_REF:
    parts->base = reinterpret_cast<uintptr_t>(symbol_ref_name(x));
    return true;
  case LABEL_REF:
    parts->base = reinterpret_cast<uintptr_t>(label_ref_label(x));
    return true;
  case PC:
    parts->base = reinterpret_cast<uintptr_t>(x);
    return true;
  case CONST: {
    rtx e = xexp(x, 0);
    if ((get_code(e) != PLUS && get_code(e) != MINUS) || get_code(xexp(e, 1)) != CONST_INT)
      return false;
    rtx b = xexp(e, 0);
    if (get_code(b) != SYMBOL_REF && get_code(b) != LABEL_REF && get_code(b) != PC)
      return false;
    decode_constant(b, parts);
    uint32_t n = static_cast<uint32_t>(intval(xexp(e, 1)));
    parts->offset = get_code(e) == MINUS ? 0u - n : n;
    return true;
  }
  default:
    return false;
  }
}

// The difference of two constants with the same base is the difference of
// their offsets; any other difference stays as it is.
rtx simplify_subtraction_for_output(rtx x) {
  constant_parts a, b;
  if (!decode_constant(xexp(x, 0), &a) || !decode_constant(xexp(x, 1), &b) ||
      a.pointer_base != b.pointer_base || a.base != b.base)
    return x;
  return gen_const_int(static_cast<host_wide_int>(a.offset - b.offset));
}

// The decimal number at *p, advancing past its digits.
int read_number(const char *&p) {
  int n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    n = n * 10 + (*p - '0');
    if (n > 1000000)
      n = 1000000;
    p++;
  }
  return n;
}

} // namespace

void output_operand_lossage(const char *message) {
  if (this_is_asm_operands) {
    error_for_asm(this_is_asm_operands, "invalid `asm': %s", message);
    return;
  }
  std::abort();
}

void output_asm_name() {
  if (flag_print_asm_name && debug_insn) {
    int code = insn_recognized_code(debug_insn);
    const char *name = code >= 0 && code < insn_code_count ? insn_name[code] : "";
    std::fprintf(asm_out_file, " %s %d %s", "\t\t# ", insn_uid(debug_insn), name);
    if (code >= 0 && code < insn_code_count && insn_n_alternatives[code] > 1)
      std::fprintf(asm_out_file, "/%d", which_alternative + 1);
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
    if (c == '\n') {
      output_asm_name();
      std::fputc('\n', f);
      continue;
    }
    if (c != '%') {
      std::fputc(c, f);
      continue;
    }
    char d = *p;
    if (d == '%') {
      p++;
      std::fputc('%', f);
    } else if (d == '=') {
      p++;
      std::fprintf(f, "%d", insn_counter);
    } else if (std::isalpha(static_cast<unsigned char>(d))) {
      p++;
      if (!std::isdigit(static_cast<unsigned char>(*p))) {
        output_operand_lossage("operand number missing after %-letter");
        continue;
      }
      int n = read_number(p);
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
    } else if (mips_print_operand_punct[static_cast<unsigned char>(d)]) {
      p++;
      output_operand(nullptr, d);
    } else {
      output_operand_lossage("invalid %%-code");
    }
  }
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
  if (x && get_code(x) == SUBREG)
    x = alter_subreg_for_output(x);
  if (x && get_code(x) == REG && reg_number(x) >= first_pseudo_register)
    std::abort();
  print_operand(asm_out_file, x, code);
}

void output_address(rtx x) {
  x = walk_alter_subreg_for_output(x);
  print_operand_address(asm_out_file, x);
}

void output_addr_const(FILE *file, rtx x) {
  switch (get_code(x)) {
  case PC:
    if (!flag_pic)
      std::abort();
    std::fputc('.', file);
    break;
  case SYMBOL_REF:
    write_asm_name(file, symbol_ref_name(x));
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
    output_addr_const(file, xexp(x, 0));
    break;
  case CONST_DOUBLE:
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
    rtx y = simplify_subtraction_for_output(x);
    if (get_code(y) != MINUS) {
      output_addr_const(file, y);
      break;
    }
    output_addr_const(file, xexp(x, 0));
    std::fputc('-', file);
    rtx b = xexp(x, 1);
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
    char buf[32] = "%";
    size_t n = 1;
    while ((std::isdigit(static_cast<unsigned char>(*p)) || *p == '.') && n < sizeof buf - 4)
      buf[n++] = *p++;
    char d = *p++;
    switch (d) {
    case '%':
      std::fputc('%', file);
      break;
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
        std::abort();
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
      std::abort();
    }
  }
  va_end(ap);
}

void split_double(rtx value, rtx *first, rtx *second) {
  bool big = words_big_endian();
  if (get_code(value) == CONST_INT) {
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
    etardouble(const_double_real_value(value), image);
    *first = gen_const_int(static_cast<host_wide_int>(image[0]));
    *second = gen_const_int(static_cast<host_wide_int>(image[1]));
  }
}
