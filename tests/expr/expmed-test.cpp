// The insns the multiplication, division and store-flag synthesis emit for
// constant and variable operands, in the RTL dump notation, and the values
// those insns compute for boundary inputs.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "../target/md-test-support.h"
#include "expr-test-util.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/target-facts.h"
#include "tree/tree.h"

namespace {

using namespace expr_test;
using md_test::ci;
using md_test::dump;

// Operands numbered far above the pseudos the expanders make.
rtx v(int n, machine_mode mode = SImode) {
  // The numbers are fixed roles shared with the simulated machine below: 1001 and 1002 hold the
  // inputs x and y, 1003 the address of the structure in memory, 1004 a register used as a
  // bit-field object, and 1009 is a suggested target. Changing one means changing the code that
  // preloads it.
  return md_test::reg(1000 + n, mode);
}

// The label is also the key into the expected file, so it must match a heading there exactly and
// be unique across the tables. The flags go to start before run builds the insns; run returns the
// rtx holding the result, which may be null.
struct chain_case {
  const char *label;
  int flags;
  std::function<rtx()> run;
};

// Reads the expected file once, on first use, into a map from label to text. If the file cannot be
// opened the map stays empty, and a lookup then fails with the "no expected text" message.
const std::map<std::string, std::string> &expected_texts() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(EXPMED_EXPECTED_FILE);
    std::string line, label;
    while (std::getline(in, line)) {
      // A line that begins with "== " opens a section and the rest of it is the label. Lines
      // before the first heading are dropped.
      if (line.rfind("== ", 0) == 0) {
        label = line.substr(3);
        // Creates the entry even if no text follows, so an empty section is still found and
        // reported as a difference, not as a missing label.
        m[label];
      } else if (!label.empty()) {
        // getline strips the newline, and it is put back because the text is compared with output
        // that has one after each line.
        m[label] += line + "\n";
      }
    }
    return m;
  }();
  return texts;
}

// EXPR_TEST_PRINT=1 writes the texts in the format of the expected file.
void run(const chain_case *cases, size_t n) {
  // A missing expected text ends the whole table, since ASSERT_NE returns from this function,
  // while a wrong text is reported and the loop goes on to the next case.
  for (size_t i = 0; i < n; i++) {
    start(cases[i].flags);
    rtx result = cases[i].run();
    // The result rtx is part of the compared text, so a sequence that computes the right value but
    // leaves it in another register counts as a change.
    std::string got = "result " + (result ? dump(result) : std::string("null")) + "\n" + chain();
    if (std::getenv("EXPR_TEST_PRINT")) {
      std::printf("== %s\n%s", cases[i].label, got.c_str());
      continue;
    }
    auto it = expected_texts().find(cases[i].label);
    ASSERT_NE(it, expected_texts().end()) << "no expected text for " << cases[i].label;
    EXPECT_EQ(got, it->second) << cases[i].label;
  }
}

rtx mult(host_wide_int c, machine_mode mode = SImode, rtx target = nullptr) {
  return expand_mult(mode, v(1, mode), ci(c), target, 0);
}
// The caller keeps rem and code in step: 0 goes with a division code and 1 with a modulus code.
rtx divmod(int rem, tree_code code, host_wide_int c, int unsignedp) {
  return expand_divmod(rem, code, SImode, v(1), ci(c), nullptr, unsignedp);
}

// The constants are picked by the shape of their sequence. x*10 is ((x<<2)+x)<<1, that is 5x
// doubled, and x*7 is (x<<3)-x. 0x55555555 equals 5*17*257*65537, and multiplying by one of those
// factors takes a single shift and add.
const chain_case mult_cases[] = {
    {"x*10: copy, shift 2, add, shift 1", 0, [] { return mult(10); }},
    {"x*7: shift 3, subtract", 0, [] { return mult(7); }},
    {"x*3: shift 1, add", 0, [] { return mult(3); }},
    {"x*100", 0, [] { return mult(100); }},
    {"x*0x55555555 by three factors", 0, [] { return mult(0x55555555); }},
    {"x*1 is a copy", 0, [] { return mult(1); }},
    {"x*0 is a copy of zero", 0, [] { return mult(0); }},
    {"x*-1 is a negation", 0, [] { return mult(-1); }},
    {"x*-3 negates x*3", 0, [] { return mult(-3); }},
    {"x*5 into a target: the last sum goes there", 0, [] { return mult(5, SImode, v(9)); }},
    {"a scattered constant is multiplied", 0, [] { return mult(0x2b9d1e3); }},
    {"a multiplier in memory is loaded once", 0,
     [] { return expand_mult(SImode, md_test::mem(SImode, v(2)), ci(6), nullptr, 0); }},
    {"x*y is multiplied", 0, [] { return expand_mult(SImode, v(1), v(2), nullptr, 0); }},
    {"DImode by a negative constant is multiplied", 0, [] { return mult(-3, DImode); }},
    {"DImode by a positive constant is synthesised", 0, [] { return mult(10, DImode); }},
};

TEST(Mult, Sequences) {
  run(mult_cases, std::size(mult_cases));
}

// Some sequences rest on arithmetic that is easy to check by hand. Signed x/4 adds 3 to a negative
// x before shifting: -5+3 is -2, which shifts to -1, where -5 alone would shift to -2. Exact x/12
// shifts out the factor 4 and multiplies by 0xaaaaaaab, because 3*0xaaaaaaab is 1 modulo 2^32.
// Floor x/3 of -7 complements to 6, divides to 2 and complements back to -3.
const chain_case div_cases[] = {
    {"unsigned x/7 with the extra bit", 0, [] { return divmod(0, trunc_div_expr, 7, 1); }},
    {"unsigned x/10", 0, [] { return divmod(0, trunc_div_expr, 10, 1); }},
    {"unsigned x/14 pre-shifts", 0, [] { return divmod(0, trunc_div_expr, 14, 1); }},
    {"unsigned x/0x80000001 is a store-flag", 0,
     [] { return divmod(0, trunc_div_expr, static_cast<host_wide_int>(0x80000001u), 1); }},
    {"unsigned x/8 is a shift", 0, [] { return divmod(0, trunc_div_expr, 8, 1); }},
    {"unsigned x%8 is a mask", 0, [] { return divmod(1, trunc_mod_expr, 8, 1); }},
    {"unsigned x%10 subtracts the product", 0, [] { return divmod(1, trunc_mod_expr, 10, 1); }},
    {"signed x/4 branches over the bias", 0, [] { return divmod(0, trunc_div_expr, 4, 0); }},
    {"signed x/2 is branch-free", 0, [] { return divmod(0, trunc_div_expr, 2, 0); }},
    {"signed x/-4 negates", 0, [] { return divmod(0, trunc_div_expr, -4, 0); }},
    {"signed x/3", 0, [] { return divmod(0, trunc_div_expr, 3, 0); }},
    {"signed x/7 adds x", 0, [] { return divmod(0, trunc_div_expr, 7, 0); }},
    {"signed x/-7", 0, [] { return divmod(0, trunc_div_expr, -7, 0); }},
    {"signed x/INT_MIN is an equality", 0,
     [] { return divmod(0, trunc_div_expr, static_cast<host_wide_int>(0x80000000u), 0); }},
    {"signed x/-1 is a negation", 0, [] { return divmod(0, trunc_div_expr, -1, 0); }},
    {"signed x%-5 is x%5", 0, [] { return divmod(1, trunc_mod_expr, -5, 0); }},
    {"x/1 is x", 0, [] { return divmod(0, trunc_div_expr, 1, 0); }},
    {"x%1 is 0", 0, [] { return divmod(1, trunc_mod_expr, 1, 0); }},
    {"x/0 is a divide", 0, [] { return divmod(0, trunc_div_expr, 0, 0); }},
    {"exact x/12 multiplies by the inverse of 3", 0,
     [] { return divmod(0, exact_div_expr, 12, 0); }},
    {"exact unsigned x/12", 0, [] { return divmod(0, exact_div_expr, 12, 1); }},
    {"signed x/y divides", 0,
     [] { return expand_divmod(0, trunc_div_expr, SImode, v(1), v(2), nullptr, 0); }},
    {"unsigned x%y", 0,
     [] { return expand_divmod(1, trunc_mod_expr, SImode, v(1), v(2), nullptr, 1); }},
    {"DImode x/3 calls the routine", 0,
     [] { return expand_divmod(0, trunc_div_expr, DImode, v(1, DImode), ci(3), nullptr, 0); }},
    {"floor x/8 is an arithmetic shift", 0, [] { return divmod(0, floor_div_expr, 8, 0); }},
    {"floor x%8 is a mask", 0, [] { return divmod(1, floor_mod_expr, 8, 0); }},
    {"floor x/3 through the complement", 0, [] { return divmod(0, floor_div_expr, 3, 0); }},
    {"floor x/-3 through the truncating divide", 0,
     [] { return divmod(0, floor_div_expr, -3, 0); }},
    {"floor x/y branches", 0,
     [] { return expand_divmod(0, floor_div_expr, SImode, v(1), v(2), nullptr, 0); }},
    {"unsigned floor is truncation", 0, [] { return divmod(0, floor_div_expr, 10, 1); }},
    {"ceil unsigned x/8", 0, [] { return divmod(0, ceil_div_expr, 8, 1); }},
    {"ceil signed x/8", 0, [] { return divmod(0, ceil_div_expr, 8, 0); }},
    {"ceil unsigned x/y", 0,
     [] { return expand_divmod(0, ceil_div_expr, SImode, v(1), v(2), nullptr, 1); }},
    {"ceil signed x/y", 0,
     [] { return expand_divmod(0, ceil_div_expr, SImode, v(1), v(2), nullptr, 0); }},
    {"round unsigned x/y", 0,
     [] { return expand_divmod(0, round_div_expr, SImode, v(1), v(2), nullptr, 1); }},
    {"round signed x%y", 0,
     [] { return expand_divmod(1, round_mod_expr, SImode, v(1), v(2), nullptr, 0); }},
};

TEST(Divmod, Sequences) {
  run(div_cases, std::size(div_cases));
}

// Normalize is the value wanted for a true comparison, 1 or -1; false is 0 in both cases. The
// result can be null when no sequence is found, and run then records it as "null".
rtx flag(rtx_code code, rtx a, rtx b, int normalize, int unsignedp = 0) {
  return emit_store_flag(v(9), code, a, b, SImode, unsignedp, normalize);
}

// Comparisons with 1 can move to 0 because the operands are integers: x>=1 holds exactly when x>0,
// and unsigned x>=1 exactly when x is not 0. The QImode case calls emit_store_flag itself because
// flag fixes the operand mode to SImode.
const chain_case flag_cases[] = {
    {"x<0 is the sign bit", 0, [] { return flag(LT, v(1), ci(0), 1); }},
    {"x<0 as 0 or -1", 0, [] { return flag(LT, v(1), ci(0), -1); }},
    {"x>=0 complements the sign bit", 0, [] { return flag(GE, v(1), ci(0), 1); }},
    {"x>=1 is x>0", 0, [] { return flag(GE, v(1), ci(1), 1); }},
    {"x<1 is x<=0", 0, [] { return flag(LT, v(1), ci(1), 1); }},
    {"unsigned x>=1 is x!=0", 0, [] { return flag(GEU, v(1), ci(1), 1, 1); }},
    {"5<x is x>5", 0, [] { return flag(LT, ci(5), v(1), 1); }},
    {"x<y unsigned", 0, [] { return flag(LTU, v(1), v(2), 1, 1); }},
    {"x==y as 0 or -1", 0, [] { return flag(EQ, v(1), v(2), -1); }},
    {"QImode x<0 extends first", 0,
     [] { return emit_store_flag(v(9), LT, v(1, QImode), ci(0), QImode, 0, 1); }},
};

TEST(StoreFlag, Sequences) {
  run(flag_cases, std::size(flag_cases));
}

// A structure in memory at the address in (reg:SI 103), aligned as given.
rtx aggregate(machine_mode mode = BLKmode) {
  rtx m = md_test::mem(mode, v(3));
  // store_bit_field aborts on a memory operand without this flag, as the death test below checks.
  set_mem_in_aggregate(m, true);
  return m;
}
// VOIDmode says that the field has no machine mode of its own, so it is handled as a plain run of
// bits. The alignment is in bytes, and without an object the field lies in the structure addressed
// by v(3).
rtx store_field(int bitsize, int bitnum, rtx value, int align, rtx object = nullptr) {
  return store_bit_field(object ? object : aggregate(), bitsize, bitnum, VOIDmode, value, align,
                         -1);
}
rtx extract_field(int bitsize, int bitnum, int unsignedp, int align, rtx object = nullptr) {
  return extract_bit_field(object ? object : aggregate(), bitsize, bitnum, unsignedp, nullptr,
                           SImode, SImode, align, -1);
}

// Alignment decides how a field is split. With byte alignment, 32 bits at bit 4 take 4 bits of
// byte 0, all of bytes 1 to 3 and 4 bits of byte 4, which makes the five pieces. Storing 0 needs
// no "or" and storing all ones needs no "and", so the constants 0 and 7 for a 3-bit field give
// shorter sequences than a register value.
const chain_case bitfield_cases[] = {
    {"a 3-bit field at bit 5 of an aligned word", 0, [] { return store_field(3, 5, v(1), 4); }},
    {"a 3-bit field at bit 5, big-endian", target_fact_bits::big_endian,
     [] { return store_field(3, 5, v(1), 4); }},
    {"storing 0 only clears", 0, [] { return store_field(3, 5, ci(0), 4); }},
    {"storing all ones only sets", 0, [] { return store_field(3, 5, ci(7), 4); }},
    {"a 32-bit field at bit 8 of a packed structure", 0,
     [] { return store_field(32, 8, v(1), 1); }},
    {"a 32-bit field at bit 4 of a packed structure goes in five pieces", 0,
     [] { return store_field(32, 4, v(1), 1); }},
    {"a 40-bit field in two pieces", 0,
     [] { return store_bit_field(aggregate(), 40, 0, VOIDmode, v(1, DImode), 4, -1); }},
    {"a 40-bit field in two pieces, big-endian", target_fact_bits::big_endian,
     [] { return store_bit_field(aggregate(), 40, 0, DImode, v(1, DImode), 4, -1); }},
    {"a byte field of a register is its low part", 0,
     [] { return store_bit_field(v(4), 8, 0, QImode, v(1, QImode), 4, -1); }},
    {"a field of a register", 0, [] { return store_field(5, 3, v(1), 4, v(4)); }},
    {"extracting a signed 5-bit field at bit 3 of a register", 0,
     [] { return extract_field(5, 3, 0, 4, v(4)); }},
    {"extracting an unsigned field at the top of its unit only shifts", 0,
     [] { return extract_field(4, 28, 1, 4, v(4)); }},
    {"extracting an unsigned 3-bit field at bit 5 of memory", 0,
     [] { return extract_field(3, 5, 1, 4); }},
    {"extracting a 32-bit field at bit 8 of a packed structure", 0,
     [] { return extract_field(32, 8, 1, 1); }},
    {"extracting a signed 12-bit field across two bytes", 0,
     [] { return extract_field(12, 6, 0, 1); }},
    {"extracting an aligned byte is a load", 0, [] { return extract_field(8, 16, 1, 4); }},
};

TEST(BitField, Sequences) {
  run(bitfield_cases, std::size(bitfield_cases));
}

// The start call sits inside the death statement because that statement runs in a child process,
// where the chain it builds has to exist.
TEST(BitField, MemoryWithoutTheAggregateFlagAborts) {
  EXPECT_DEATH(
      {
        start();
        store_bit_field(md_test::mem(BLKmode, v(3)), 3, 5, VOIDmode, v(1), 4, -1);
      },
      "");
}

// ---- The values the emitted insns compute ----------------------------------

// Runs the insn chain on SImode values held by pseudo and argument
// registers: the arithmetic, comparison, high-part and divide patterns the
// synthesis emits, and the branches between labels.
struct machine {
  // Keyed by register number. An entry has 64 bits so that a DImode pseudo fits in one, and a
  // register that was not written reads as 0.
  std::map<int, uint64_t> regs;
  // Keyed by byte address; bytes that were not written read as 0.
  std::map<uint32_t, uint8_t> memory;
  // Once set it stays set and stops run. Callers must check it, because value still returns a
  // number after a failure.
  bool failed = false;

  static uint64_t mode_mask(machine_mode mode) {
    int bits = get_mode_bitsize(mode);
    // A shift by 64 is undefined, so DImode gets its full mask separately; QImode gives 0xff.
    return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
  }
  // Assembles up to four bytes in the target's current byte order. Bytes 12 34 56 78 at rising
  // addresses read as 0x12345678 when big-endian and as 0x78563412 when little-endian.
  uint32_t load(uint32_t address, int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; i++) {
      uint32_t byte = memory[address + static_cast<uint32_t>(i)];
      v |= bytes_big_endian() ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
    }
    return v;
  }
  void store(uint32_t address, int size, uint32_t v) {
    for (int i = 0; i < size; i++)
      memory[address + static_cast<uint32_t>(i)] =
          static_cast<uint8_t>(bytes_big_endian() ? v >> (8 * (size - 1 - i)) : v >> (8 * i));
  }
  // The word of a double-word register a subreg names.
  static int word_shift(rtx subreg) {
    // Word 0 is the low half, shift 0, when words are little-endian, and the high half, shift 32,
    // when they are big-endian. Word 1 is the other half.
    int word = subreg_word(subreg);
    return 32 * (words_big_endian() ? 1 - word : word);
  }
  // Performs the store of one SET for a register, one word of a double-word register, or memory.
  // Other destinations are reported as a test failure, so a new pattern from the expander shows up
  // and is not silently ignored.
  void write(rtx dest, uint32_t v) {
    if (get_code(dest) == REG) {
      // Replaces the whole entry, so bits above the register's mode become 0. Reads of narrow
      // registers depend on that form, with no sign extension implied.
      regs[reg_number(dest)] = v & mode_mask(get_mode(dest));
    } else if (get_code(dest) == SUBREG && get_code(subreg_reg(dest)) == REG &&
               get_mode(subreg_reg(dest)) == DImode && get_mode(dest) == SImode) {
      uint64_t &r = regs[reg_number(subreg_reg(dest))];
      int sh = word_shift(dest);
      // Clears just the named half and inserts v there, so a DImode value can be built by two word
      // stores in either order.
      r = (r & ~(uint64_t{0xffffffffu} << sh)) | (static_cast<uint64_t>(v) << sh);
    } else if (get_code(dest) == MEM) {
      store(value(xexp(dest, 0)), static_cast<int>(mode_size[get_mode(dest)]), v);
    } else {
      failed = true;
      ADD_FAILURE() << "cannot store into " << dump(dest);
    }
  }

  // Evaluates an expression recursively as a 32-bit quantity. Operands of narrower modes come back
  // zero-extended, so the SIGN_EXTEND case has to restore the sign itself. An expression it
  // doesn't know falls out of the switch, is reported, and yields 0 with failed set.
  uint32_t value(rtx x) {
    switch (get_code(x)) {
    case REG:
      return static_cast<uint32_t>(regs[reg_number(x)] & mode_mask(get_mode(x)));
    case SUBREG: {
      rtx inner = subreg_reg(x);
      if (get_mode(inner) == DImode && get_code(inner) == REG && get_mode(x) == SImode)
        return static_cast<uint32_t>(regs[reg_number(inner)] >> word_shift(x));
      // Outside the double-word case only the low part is handled: the QImode subreg of 0x1234 is
      // 0x34. Another word number leaves the switch and counts as a failure.
      if (subreg_word(x) != 0)
        break;
      return static_cast<uint32_t>(value(inner) & mode_mask(get_mode(x)));
    }
    case MEM:
      return load(value(xexp(x, 0)), static_cast<int>(mode_size[get_mode(x)]));
    case UNSPEC:
      // The unaligned word load from the byte it names.
      if (xint(x, 1) == 0)
        return load(value(xexp(xvecexp(x, 0, 0), 0)), 4);
      // The remaining forms pass their operand through. For an unaligned store this is the word to
      // write, and run takes care of the address and the size.
      return value(xvecexp(x, 0, 0));
    case ZERO_EXTEND:
      return static_cast<uint32_t>(value(xexp(x, 0)) & mode_mask(get_mode(xexp(x, 0))));
    case SIGN_EXTEND: {
      int bits = get_mode_bitsize(get_mode(xexp(x, 0)));
      uint32_t v = value(xexp(x, 0));
      // Moves the narrow sign bit to bit 31 and shifts it back arithmetically: QImode 0xf0 becomes
      // 0xf0000000 and then 0xfffffff0. Inputs of 32 bits or more are returned as they are, which
      // also avoids a negative shift count.
      return bits >= 32
                 ? v
                 : static_cast<uint32_t>(static_cast<int32_t>(v << (32 - bits)) >> (32 - bits));
    }
    case CONST_INT:
      return static_cast<uint32_t>(intval(x));
    case PLUS:
      return value(xexp(x, 0)) + value(xexp(x, 1));
    case MINUS:
      return value(xexp(x, 0)) - value(xexp(x, 1));
    case MULT:
      return value(xexp(x, 0)) * value(xexp(x, 1));
    case NEG:
      return 0u - value(xexp(x, 0));
    case NOT:
      return ~value(xexp(x, 0));
    case ABS: {
      int32_t v = static_cast<int32_t>(value(xexp(x, 0)));
      // Negating in 64 bits keeps the most negative input defined: 0x80000000 gives 2^31, which is
      // 0x80000000 again as a word.
      return static_cast<uint32_t>(v < 0 ? -static_cast<int64_t>(v) : v);
    }
    case AND:
      return value(xexp(x, 0)) & value(xexp(x, 1));
    case IOR:
      return value(xexp(x, 0)) | value(xexp(x, 1));
    case XOR:
      return value(xexp(x, 0)) ^ value(xexp(x, 1));
    case ASHIFT:
      // The count is taken modulo 32, as the MIPS shift instructions do, which also keeps the C++
      // shift defined.
      return value(xexp(x, 0)) << (value(xexp(x, 1)) & 31);
    case LSHIFTRT:
      return value(xexp(x, 0)) >> (value(xexp(x, 1)) & 31);
    case ASHIFTRT:
      return static_cast<uint32_t>(static_cast<int32_t>(value(xexp(x, 0))) >>
                                   (value(xexp(x, 1)) & 31));
    // Has to compute the product here, because the MULT case keeps only the low 32 bits and the
    // high part would be lost.
    case TRUNCATE: {
      // (truncate (lshiftrt:DI (mult:DI (ext a) (ext b)) 32)): the high part.
      rtx shift = xexp(x, 0);
      rtx product = xexp(shift, 0);
      // Widens an operand by the extension code around it. For 0xffffffff times 2, sign extension
      // gives -2 and a high word of 0xffffffff, while zero extension gives 0x1fffffffe and a high
      // word of 1. The unsigned multiplication yields the right bits for both, since they agree
      // modulo 2^64.
      auto wide = [&](rtx e) {
        uint32_t v = value(xexp(e, 0));
        return get_code(e) == SIGN_EXTEND
                   ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)))
                   : static_cast<uint64_t>(v);
      };
      uint64_t p = wide(xexp(product, 0)) * wide(xexp(product, 1));
      return static_cast<uint32_t>(p >> intval(xexp(shift, 1)));
    }
    case DIV:
    case MOD:
    case UDIV:
    case UMOD: {
      uint32_t a = value(xexp(x, 0)), b = value(xexp(x, 1));
      int32_t sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
      bool is_signed = get_code(x) == DIV || get_code(x) == MOD;
      // These two divisions are undefined in C++ and would crash the test program on many hosts.
      // They only set failed, without a message, so the caller's check of ok does the reporting.
      if (b == 0 || (is_signed && sa == INT32_MIN && sb == -1)) {
        failed = true;
        return 0;
      }
      switch (get_code(x)) {
      case DIV:
        return static_cast<uint32_t>(sa / sb);
      case MOD:
        return static_cast<uint32_t>(sa % sb);
      case UDIV:
        return a / b;
      default:
        return a % b;
      }
    }
    case EQ:
    case NE:
    case LT:
    case LE:
    case GT:
    case GE:
    case LTU:
    case LEU:
    case GTU:
    // Both views of the operands are prepared and the code picks one: 0xffffffff against 0 is true
    // for LT and false for LTU. A true comparison is 1, so normalizing to -1 must come from the
    // emitted insns.
    case GEU: {
      uint32_t a = value(xexp(x, 0)), b = value(xexp(x, 1));
      int32_t sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
      switch (get_code(x)) {
      case EQ:
        return a == b;
      case NE:
        return a != b;
      case LT:
        return sa < sb;
      case LE:
        return sa <= sb;
      case GT:
        return sa > sb;
      case GE:
        return sa >= sb;
      case LTU:
        return a < b;
      case LEU:
        return a <= b;
      case GTU:
        return a > b;
      default:
        return a >= b;
      }
    }
    default:
      break;
    }
    failed = true;
    ADD_FAILURE() << "no value for " << dump(x);
    return 0;
  }

  // The insn after a jump to the label of a label_ref.
  static rtx label_of(rtx ref) { return xexp(ref, 0); }

  // Follows the chain from the given insn to its end, a failure, or the step limit, which keeps a
  // branch that loops from hanging the test. Labels, notes and barriers match no case and are
  // stepped over. State stays in the machine, so a second run continues from what the first left.
  void run(rtx insn) {
    int steps = 0;
    while (insn && !failed && ++steps < 10000) {
      // Fetched before the insn is executed; a taken branch overwrites it and everything else
      // falls through to it.
      rtx next = insn_next(insn);
      if (get_code(insn) == INSN || get_code(insn) == JUMP_INSN) {
        rtx pat = insn_pattern(insn);
        // Only the first element of a parallel is executed. The others, such as clobbers of
        // scratch registers, have no effect on the simulated state.
        if (get_code(pat) == PARALLEL)
          pat = xvecexp(pat, 0, 0);
        if (get_code(pat) == SET && get_code(set_dest(pat)) == PC) {
          rtx src = set_src(pat);
          if (get_code(src) == LABEL_REF) {
            next = label_of(src);
          } else {
            // Either arm may hold the label. In (if_then_else (le r 0) L1 pc) a true condition
            // jumps to L1; the pc arm leaves next unchanged and so falls through.
            rtx arm = value(xexp(src, 0)) ? xexp(src, 1) : xexp(src, 2);
            if (get_code(arm) == LABEL_REF)
              next = label_of(arm);
          }
        } else if (get_code(pat) == SET) {
          // An unaligned word store writes four bytes whatever mode its memory operand carries, so
          // it cannot go through write, which takes the size from that mode.
          if (get_code(set_dest(pat)) == MEM && get_code(set_src(pat)) == UNSPEC)
            store(value(xexp(set_dest(pat), 0)), 4, value(set_src(pat)));
          else
            write(set_dest(pat), value(set_src(pat)));
        } else if (get_code(pat) != CLOBBER && get_code(pat) != USE) {
          failed = true;
          ADD_FAILURE() << "cannot run " << dump(pat);
        }
      }
      insn = next;
    }
  }
};

// Runs the insns on x (reg 1001) and y (reg 1002).
uint32_t computed(rtx insns, rtx result, uint32_t x, uint32_t y, bool *ok) {
  // A new machine for each call, so no register or memory byte carries over from an earlier input.
  machine m;
  m.regs[1001] = x;
  m.regs[1002] = y;
  m.run(insns);
  uint32_t v = m.value(result);
  *ok = !m.failed;
  return v;
}

// Stored as bit patterns, so one table serves signed and unsigned runs: 0xfffffff9 is -7 and
// 0xffffff9c is -100. Runs such as 5, 6, 7 and 11, 12, 13 lie on both sides of a multiple of some
// divisor, where an error in rounding would show.
const uint32_t boundary_inputs[] = {
    0x80000000u, 0x80000001u, 0xfffffff9u, 0xfffffffau, 0xffffff9cu, 0xfffffffeu, 0xffffffffu,
    0,           1,           2,           3,           5,           6,           7,
    11,          12,          13,          100,         1000,        65535,       65536,
    0x40000000u, 0x7ffffffeu, 0x7fffffffu, 0xc0000000u, 0x0000fff3u, 0x12345678u, 0xdeadbeefu,
};

// Held as signed numbers; an unsigned run reinterprets the bits, so -1 then divides as 0xffffffff.
// No entry may be 0, because reference divides by it.
const int32_t divisors[] = {1,
                            -1,
                            2,
                            -2,
                            3,
                            -3,
                            4,
                            -4,
                            5,
                            -5,
                            6,
                            7,
                            -7,
                            8,
                            10,
                            12,
                            14,
                            100,
                            641,
                            1000,
                            -1000,
                            0x10001,
                            0x40000000,
                            INT32_MIN,
                            INT32_MAX,
                            static_cast<int32_t>(0x80000001u),
                            static_cast<int32_t>(0xfffffff0u)};

// The reference quotient and remainder of a rounding, in exact arithmetic.
void reference(tree_code code, int unsignedp, uint32_t a, uint32_t b, uint32_t *q, uint32_t *r) {
  // Working in 64 bits represents each operand exactly and lets INT32_MIN / -1 give 2^31 without
  // overflow. The divisor must not be zero.
  int64_t x = unsignedp ? static_cast<int64_t>(a) : static_cast<int32_t>(a);
  int64_t y = unsignedp ? static_cast<int64_t>(b) : static_cast<int32_t>(b);
  // C++ division truncates toward zero, and the remainder takes the sign of x. The cases below
  // start from this quotient and move it by at most one.
  int64_t tq = x / y, tr = x % y;
  int64_t quot = tq;
  switch (code) {
  case floor_div_expr:
  case floor_mod_expr:
    // A remainder whose sign differs from the divisor's means that truncation rounded up. For -7
    // and 2 the quotient -3 with remainder -1 becomes -4, and the remainder is then 1.
    if (tr != 0 && ((tr < 0) != (y < 0)))
      quot = tq - 1;
    break;
  case ceil_div_expr:
  case ceil_mod_expr:
    // Equal signs mean that the true quotient is positive and was rounded down: 7 by 2 goes from 3
    // to 4, which leaves a remainder of -1.
    if (tr != 0 && ((tr < 0) == (y < 0)))
      quot = tq + 1;
    break;
  case round_div_expr:
  case round_mod_expr: {
    int64_t ar = tr < 0 ? -tr : tr, ay = y < 0 ? -y : y;
    // Halves go away from zero: 7 by 2 gives 4 and -7 by 2 gives -4. An exact division has ar
    // equal to 0, which is below ay, so it is left alone.
    if (2 * ar >= ay)
      quot = tq + (((x < 0) != (y < 0)) ? -1 : 1);
    break;
  }
  default:
    break;
  }
  *q = static_cast<uint32_t>(quot);
  *r = static_cast<uint32_t>(x - quot * y);
}

TEST(Divmod, ValuesAtBoundaries) {
  // The two tables run in parallel: index k names the same rounding in both, so rem only selects
  // the table.
  static const tree_code quotients[] = {trunc_div_expr, floor_div_expr, ceil_div_expr,
                                        round_div_expr};
  static const tree_code remainders[] = {trunc_mod_expr, floor_mod_expr, ceil_mod_expr,
                                         round_mod_expr};
  for (int unsignedp = 0; unsignedp < 2; unsignedp++)
    for (int k = 0; k < 4; k++)
      for (int rem = 0; rem < 2; rem++)
        for (bool constant : {true, false})
          for (int32_t d : divisors) {
            // Unsigned floor and ceiling runs leave out divisors with the top bit set; truncation
            // and rounding keep them.
            if (unsignedp && k != 0 && k != 3 && d < 0)
              continue;
            tree_code code = rem ? remainders[k] : quotients[k];
            start();
            // A constant divisor can be turned into multiplies and shifts, while a register
            // divisor keeps a real divide. The same value d is passed as y below, so it reaches
            // register 1002 for the second form and is unused by the first.
            rtx divisor = constant ? ci(d) : v(2);
            rtx result = expand_divmod(rem, code, SImode, v(1), divisor, nullptr, unsignedp);
            // The insns are generated once for a divisor and then executed for each input.
            rtx insns = get_insns();
            for (uint32_t x : boundary_inputs) {
              // The quotient 2^31 does not fit a signed word, and the simulated divide marks this
              // pair as failed.
              if (!unsignedp && x == 0x80000000u && d == -1)
                continue;
              uint32_t q, rm;
              reference(code, unsignedp, x, static_cast<uint32_t>(d), &q, &rm);
              bool ok;
              uint32_t got = computed(insns, result, x, static_cast<uint32_t>(d), &ok);
              // Checked before the value, because a failed run still returns a number that could
              // happen to match.
              ASSERT_TRUE(ok) << standard_tree_code_name[code] << " by " << d;
              EXPECT_EQ(got, rem ? rm : q)
                  << (unsignedp ? "unsigned " : "signed ") << standard_tree_code_name[code]
                  << " of " << static_cast<int32_t>(x) << " by " << d
                  << (constant ? "" : " (variable)");
            }
          }
}

TEST(Divmod, ExactValues) {
  for (int unsignedp = 0; unsignedp < 2; unsignedp++)
    for (int32_t d : {2, 3, 12, -12, 7, 24, 1000, -6}) {
      if (unsignedp && d < 0)
        continue;
      start();
      rtx result = expand_divmod(0, exact_div_expr, SImode, v(1), ci(d), nullptr, unsignedp);
      rtx insns = get_insns();
      for (int32_t q : {0, 1, -1, 5, -5, 1000, -1000, 178956970 / 1000}) {
        if (unsignedp && q < 0)
          continue;
        // Exact division is defined only for multiples of the divisor, so the input is built from
        // the quotient: -5 and 12 give -60. The largest product, 178956 * 1000 = 178956000, stays
        // below 2^31, so none of them wraps and the quotient can be recovered.
        uint32_t x = static_cast<uint32_t>(q) * static_cast<uint32_t>(d);
        bool ok;
        EXPECT_EQ(computed(insns, result, x, 0, &ok), static_cast<uint32_t>(q))
            << "exact " << x << " by " << d;
        EXPECT_TRUE(ok);
      }
    }
}

TEST(Mult, ValuesAtBoundaries) {
  static const uint32_t constants[] = {
      0,           1,           2,           3,          5,           7,
      9,           10,          11,          15,         100,         1000,
      255,         0x55555555u, 0xaaaaaaabu, 0x2b9d1e3u, 0xffffffffu, 0xfffffffdu,
      0x80000000u, 0x7fffffffu, 0x10001u,    45};
  for (uint32_t c : constants) {
    start();
    rtx result = expand_mult(SImode, v(1), ci(static_cast<host_wide_int>(c)), nullptr, 0);
    rtx insns = get_insns();
    for (uint32_t x : boundary_inputs) {
      bool ok;
      // The expected product wraps modulo 2^32 like the insns it checks: 0x80000001 * 2 is 2. The
      // low word is the same for signed and unsigned operands, so one comparison covers both.
      EXPECT_EQ(computed(insns, result, x, 0, &ok), x * c) << x << " * " << c;
      EXPECT_TRUE(ok);
    }
  }
}

TEST(StoreFlag, ValuesAtBoundaries) {
  static const rtx_code codes[] = {EQ, NE, LT, LE, GT, GE, LTU, LEU, GTU, GEU};
  static const int32_t operands[] = {0, 1, -1, 5, INT32_MIN, INT32_MAX};
  for (rtx_code code : codes)
    for (int32_t c : operands)
      for (int normalize : {1, -1}) {
        start();
        rtx result = emit_store_flag(v(9), code, v(1), ci(c), SImode, 0, normalize);
        // Null means that no sequence exists for this combination, which is allowed here. The test
        // on register pairs below does require a result for every code it tries.
        if (!result)
          continue;
        rtx insns = get_insns();
        for (uint32_t x : boundary_inputs) {
          machine m;
          // Evaluates the comparison on constants with the machine's own C++ operators, so no
          // emitted insn takes part in the expected answer. The normalization is applied
          // separately below, with all ones standing for true when normalize is -1.
          bool expect = m.value(gen_rtx(code, SImode, ci(static_cast<host_wide_int>(x)), ci(c)));
          bool ok;
          uint32_t got = computed(insns, result, x, 0, &ok);
          EXPECT_EQ(got, expect ? (normalize == 1 ? 1u : ~0u) : 0u)
              << rtx_name[code] << " " << static_cast<int32_t>(x) << " " << c;
          EXPECT_TRUE(ok);
        }
      }
}

// The bits of a field in a byte image: little-endian numbering from the
// least significant bit of byte 0, big-endian from the most significant.
struct field_image {
  // The address of byte 0 in the simulated memory; the tests load it into register 1003, the base
  // of the structure.
  static constexpr uint32_t base = 0x1000;
  // Twelve bytes are just enough for the furthest field tested, 64 bits at bit 32, which ends at
  // bit 96.
  uint8_t bytes[12];

  // Returns the byte and sets the shift within it for bit number n. Bit 10 is in byte 1 under both
  // numberings, at shift 2 when little-endian and at shift 5 when big-endian.
  int byte_bit(int n, bool big, int *bit) const {
    *bit = big ? 7 - n % 8 : n % 8;
    return n / 8;
  }
  // Field bit j (0 the least significant) sits at bit number bitnum + j, or
  // with big-endian numbering at bitnum + size - 1 - j.
  void put(int bitnum, int size, uint64_t v, bool big) {
    // Writes one bit at a time, slowly but without the word splitting that is under test. The
    // 3-bit value 6 at bit 5 of a zero byte gives 0xc0 when little-endian and 0x06 when
    // big-endian.
    for (int j = 0; j < size; j++) {
      int bit, byte = byte_bit(big ? bitnum + size - 1 - j : bitnum + j, big, &bit);
      bytes[byte] = static_cast<uint8_t>((bytes[byte] & ~(1u << bit)) |
                                         (static_cast<uint32_t>((v >> j) & 1u) << bit));
    }
  }
  uint64_t get(int bitnum, int size, bool big) const {
    uint64_t v = 0;
    for (int j = 0; j < size; j++) {
      int bit, byte = byte_bit(big ? bitnum + size - 1 - j : bitnum + j, big, &bit);
      v |= static_cast<uint64_t>((bytes[byte] >> bit) & 1u) << j;
    }
    return v;
  }
};

// Gives the word an extraction must return: a 3-bit 5 is 5 unsigned and 0xfffffffd signed. Full
// words return early because a shift by 32 is undefined.
uint32_t extend_field(uint32_t v, int size, int unsignedp) {
  if (size >= 32)
    return v;
  v &= (1u << size) - 1;
  if (!unsignedp && (v >> (size - 1)) & 1)
    v |= ~0u << size;
  return v;
}

// Every field of some widths at every position of a structure in memory (at
// alignments 1, 2 and 4) and of a register, in both byte orders: a store
// changes exactly the field's bits, an extract gives the field extended.
TEST(BitField, ValuesAtEveryPosition) {
  // In memory the fields range over 48 bits, so many of them cross the word boundary at bit 32: 17
  // bits at bit 20 occupy bits 20 to 36. In a register a field has to end by bit 32.
  static const int sizes[] = {1, 3, 7, 8, 9, 15, 16, 17, 31, 32};
  static const uint32_t stored[] = {0x9e3779b9u, 0, ~0u};
  for (int flags : {0, static_cast<int>(target_fact_bits::big_endian)})
    for (int align : {1, 2, 4, 0}) // 0: a register
      for (int size : sizes)
        for (int bitnum = 0; bitnum + size <= (align ? 48 : 32); bitnum++)
          for (uint32_t value : stored)
            for (bool constant : {false, true}) {
              // A register source is tried with the first pattern only. The values 0 and all ones
              // matter as constants, where the expander can leave out half of the masking.
              if (!constant && value != stored[0])
                continue;
              bool big = flags != 0;
              // The part of value that belongs in the field. The constant source is this cut
              // value, but register 1001 gets all of value, so the emitted insns must mask off the
              // extra high bits themselves.
              uint32_t field = size < 32 ? value & ((1u << size) - 1) : value;
              std::string where = std::string(big ? "big-endian " : "") +
                                  (align ? "memory aligned " + std::to_string(align) : "register") +
                                  ", " + std::to_string(size) + " bits at " +
                                  std::to_string(bitnum) + (constant ? ", constant" : "");
              machine m;
              field_image image;
              // A background that differs from byte to byte, so a write outside the field, or to
              // the wrong byte, is very likely to show.
              for (int i = 0; i < 12; i++)
                image.bytes[i] = static_cast<uint8_t>(0xa5 ^ (i * 37));
              if (align)
                for (int i = 0; i < 12; i++)
                  m.memory[field_image::base + static_cast<uint32_t>(i)] = image.bytes[i];
              // A register holds its word in the byte order of memory.
              auto register_word = [&](const field_image &im) {
                uint32_t w = 0;
                for (int i = 0; i < 4; i++)
                  w |= big ? static_cast<uint32_t>(im.bytes[i]) << (8 * (3 - i))
                           : static_cast<uint32_t>(im.bytes[i]) << (8 * i);
                return w;
              };
              // The registers are preloaded before any insn runs: 1003 addresses the structure and
              // 1004 is the object when the field is in a register. The one not used by this case
              // does no harm.
              m.regs[1003] = field_image::base;
              m.regs[1004] = register_word(image);
              m.regs[1001] = value;

              // The flags choose the byte order, which the expander and the simulated machine both
              // follow, so the chain must be run before start is called with other flags.
              start(flags);
              rtx object = align ? aggregate() : v(4);
              rtx src = constant ? ci(static_cast<host_wide_int>(field)) : v(1);
              store_bit_field(object, size, bitnum, VOIDmode, src, align ? align : 4, -1);
              m.run(get_insns());
              ASSERT_FALSE(m.failed) << where;
              // Applies the same store to the reference image, which is then compared in full to
              // catch damage to neighbouring bits.
              image.put(bitnum, size, field, big);
              if (align) {
                for (int i = 0; i < 12; i++)
                  ASSERT_EQ(m.memory[field_image::base + static_cast<uint32_t>(i)], image.bytes[i])
                      << "store, " << where << ", byte " << i;
              } else {
                ASSERT_EQ(static_cast<uint32_t>(m.regs[1004]), register_word(image))
                    << "store, " << where;
              }
              if (constant)
                continue;
              // Extraction runs on the same machine, so it reads back what the emitted store left
              // there and not a fresh copy of the image.
              for (int unsignedp = 0; unsignedp < 2; unsignedp++) {
                start(flags);
                rtx got = extract_bit_field(align ? aggregate() : v(4), size, bitnum, unsignedp,
                                            nullptr, SImode, SImode, align ? align : 4, -1);
                m.run(get_insns());
                ASSERT_FALSE(m.failed) << where;
                ASSERT_EQ(m.value(got), extend_field(field, size, unsignedp))
                    << (unsignedp ? "unsigned" : "signed") << " extract, " << where;
              }
            }
}

// Narrow operands are divided in SImode after extension: the results for
// every char value and a table of divisors, both signednesses.
TEST(Divmod, NarrowModes) {
  // The operand is a narrow register, which holds its value with the upper bits 0. The emitted
  // insns must therefore extend it themselves before dividing.
  for (machine_mode mode : {QImode, HImode})
    for (int unsignedp = 0; unsignedp < 2; unsignedp++)
      for (int rem = 0; rem < 2; rem++)
        for (int32_t d : {3, 7, 10, -3, 16, -16, 100}) {
          int bits = get_mode_bitsize(mode);
          if (unsignedp && d < 0)
            continue;
          start();
          rtx result = expand_divmod(rem, rem ? trunc_mod_expr : trunc_div_expr, mode, v(1, mode),
                                     ci(d), nullptr, unsignedp);
          rtx insns = get_insns();
          // All 256 values are tried for 8 bits; for 16 bits the step of 97 gives 676 samples
          // starting at -32768.
          for (int32_t x = -(1 << (bits - 1)); x < (1 << (bits - 1)); x += bits == 8 ? 1 : 97) {
            uint32_t raw = static_cast<uint32_t>(x) & ((1u << bits) - 1);
            // The same bits are read in two ways: for 8 bits, x = -1 has the raw pattern 255,
            // which is dividend 255 unsigned and -1 signed.
            int64_t a = unsignedp ? static_cast<int64_t>(raw) : x;
            int64_t expect = rem ? a % d : a / d;
            bool ok;
            uint32_t got = computed(insns, result, raw, 0, &ok);
            ASSERT_TRUE(ok);
            // Only the bits of the narrow mode are compared, so the test says nothing about what
            // the insns leave above them.
            EXPECT_EQ(got & ((1u << bits) - 1), static_cast<uint32_t>(expect) & ((1u << bits) - 1))
                << (unsignedp ? "unsigned " : "signed ") << get_mode_bitsize(mode) << "-bit " << a
                << (rem ? " % " : " / ") << d;
          }
        }
}

// Comparisons of two registers, every code at boundary pairs.
TEST(StoreFlag, RegisterPairs) {
  static const rtx_code codes[] = {EQ, NE, LT, LE, GT, GE, LTU, LEU, GTU, GEU};
  static const uint32_t values[] = {0, 1, 0xffffffffu, 0x80000000u, 0x7fffffffu, 5};
  for (rtx_code code : codes) {
    start();
    rtx result = emit_store_flag(v(9), code, v(1), v(2), SImode, 0, 1);
    // Unlike the constant test above, this one treats a missing sequence as an error, and it has
    // to stop here because the result is evaluated below.
    ASSERT_NE(result, nullptr) << rtx_name[code];
    rtx insns = get_insns();
    for (uint32_t x : values)
      for (uint32_t y : values) {
        machine m;
        uint32_t expect = m.value(gen_rtx(code, SImode, ci(static_cast<host_wide_int>(x)),
                                          ci(static_cast<host_wide_int>(y))));
        bool ok;
        EXPECT_EQ(computed(insns, result, x, y, &ok), expect)
            << rtx_name[code] << " " << x << " " << y;
        EXPECT_TRUE(ok);
      }
  }
}

// A field wider than a word, in memory: stored from a double-word register
// and extracted into one, in word pieces, in both byte orders.
TEST(BitField, DoubleWordFields) {
  const uint64_t value = 0xfedcba9876543210ull;
  for (int flags : {0, static_cast<int>(target_fact_bits::big_endian)})
    for (int size : {33, 40, 48, 64})
      for (int bitnum : {0, 3, 8, 16, 24, 32}) {
        bool big = flags != 0;
        // The mask cannot be formed for 64 bits, as that shift is undefined, so the full value is
        // used. For 40 bits the field is 0x9876543210.
        uint64_t field = size < 64 ? value & ((uint64_t{1} << size) - 1) : value;
        std::string where = std::string(big ? "big-endian " : "") + std::to_string(size) +
                            " bits at " + std::to_string(bitnum);
        machine m;
        field_image image;
        for (int i = 0; i < 12; i++) {
          image.bytes[i] = static_cast<uint8_t>(0x5a ^ (i * 29));
          m.memory[field_image::base + static_cast<uint32_t>(i)] = image.bytes[i];
        }
        m.regs[1003] = field_image::base;
        // The source pseudo holds all 64 bits, including those above the field, which the store
        // has to ignore.
        m.regs[1001] = value;
        start(flags);
        store_bit_field(aggregate(), size, bitnum, DImode, v(1, DImode), 4, -1);
        m.run(get_insns());
        ASSERT_FALSE(m.failed) << where;
        image.put(bitnum, size, field, big);
        for (int i = 0; i < 12; i++)
          ASSERT_EQ(m.memory[field_image::base + static_cast<uint32_t>(i)], image.bytes[i])
              << "store, " << where << ", byte " << i;

        // Starts a new chain but keeps the machine, so the extraction reads the stored bytes.
        start(flags);
        rtx got = extract_bit_field(aggregate(), size, bitnum, 1, nullptr, DImode, DImode, 4, -1);
        m.run(get_insns());
        ASSERT_FALSE(m.failed) << where;
        // A register is required because value returns only 32 bits; the next check reads the
        // 64-bit entry directly. The extraction is unsigned, so the bits above the field must be 0
        // for it to pass.
        ASSERT_EQ(get_code(got), REG) << where;
        EXPECT_EQ(m.regs[reg_number(got)], field) << "extract, " << where;
      }
}

} // namespace
