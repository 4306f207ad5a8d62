// The per-code tables against the catalogue of insn codes (md-catalogue.txt:
// per code its name, operand count, duplicates, alternatives and template
// or output routine, then per operand its constraint, mode and predicate).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "insn-emit.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

namespace {

// Rewrites real tabs and newlines as the two-character forms used in the catalogue, so that a
// multi-line template stays on one line there. A backslash or a quote is copied as it is. The loop
// dereferences s at once, so s must not be null.
std::string quoted(const char *s) {
  std::string out = "\"";
  for (; *s; s++) {
    if (*s == '\t')
      out += "\\t";
    else if (*s == '\n')
      out += "\\n";
    else
      out += *s;
  }
  return out + "\"";
}

// The map is built on the first call and returned by reference. describe relies on that: it
// compares an iterator from one call with end() from another, which is valid only because both
// refer to the same object.
const std::map<insn_predicate_fn, std::string> &predicate_names() {
  static const std::map<insn_predicate_fn, std::string> names = {
      {register_operand, "register_operand"},
      {scratch_operand, "scratch_operand"},
      {immediate_operand, "immediate_operand"},
      {nonmemory_operand, "nonmemory_operand"},
      {nonimmediate_operand, "nonimmediate_operand"},
      {general_operand, "general_operand"},
      {memory_operand, "memory_operand"},
      {address_operand, "address_operand"},
      {comparison_operator, "comparison_operator"},
      {arith_operand, "arith_operand"},
      {arith32_operand, "arith32_operand"},
      {reg_or_0_operand, "reg_or_0_operand"},
      {small_int, "small_int"},
      {uns_arith_operand, "uns_arith_operand"},
      {cmp_op, "cmp_op"},
      {equality_op, "equality_op"},
      {pc_or_label_operand, "pc_or_label_operand"},
      {call_insn_operand, "call_insn_operand"},
  };
  return names;
}

// A code that has an emitter but neither template nor output routine is not a split; describe
// prints such a code as "none".
bool is_split(int code) {
  return !insn_template[code] && !insn_outfun[code] && !insn_gen_function[code];
}

// The tables of one code in the catalogue's notation.
std::string describe(int code) {
  std::ostringstream o;
  o << code << " " << insn_name[code];
  // A split gets no counts and no operand lines, so the catalogue entry for it must be the single
  // header line.
  if (is_split(code)) {
    o << " split\n";
    return o.str();
  }
  o << " operands=" << insn_n_operands[code] << " dups=" << insn_n_dups[code]
    << " alternatives=" << insn_n_alternatives[code] << " ";
  if (insn_template[code])
    o << "template " << quoted(insn_template[code]);
  else if (insn_outfun[code])
    o << "output";
  else
    o << "none";
  o << "\n";
  for (int i = 0; i < insn_n_operands[code]; i++) {
    // A null predicate prints as "-". One that predicate_names does not know prints as "?", so a
    // newly used predicate has to be added to that map before its code can match.
    insn_predicate_fn p = insn_operand_predicate[code][i];
    std::string pred = "-";
    if (p) {
      auto it = predicate_names().find(p);
      pred = it == predicate_names().end() ? "?" : it->second;
    }
    o << "  " << i << " " << quoted(insn_operand_constraint[code][i]) << " "
      << mode_name[insn_operand_mode[code][i]] << " " << pred << "\n";
  }
  return o.str();
}

// A line that starts with a space is added to the entry of the last header seen. If the file
// cannot be opened, the loop reads nothing and the empty map fails the size check in the first
// test.
std::map<int, std::string> read_catalogue() {
  std::ifstream in(MD_CATALOGUE_FILE);
  std::map<int, std::string> entries;
  std::string line;
  // An operand line ahead of the first header would be filed under -1 and make the map one entry
  // too large.
  int code = -1;
  while (std::getline(in, line)) {
    if (line.empty())
      continue;
    // std::stoi stops at the first character that is not a digit, so "12 name operands=3" gives
    // 12.
    if (line[0] != ' ')
      code = std::stoi(line);
    entries[code] += line + "\n";
  }
  return entries;
}

TEST(InsnCatalogue, EveryCodeMatchesTheCatalogue) {
  auto expected = read_catalogue();
  // The size has to be checked before the loop, because expected[code] inserts an empty entry for
  // a missing code instead of failing.
  ASSERT_EQ(expected.size(), 337u);
  ASSERT_EQ(insn_code_count, 337);
  for (int code = 0; code < insn_code_count; code++)
    EXPECT_EQ(describe(code), expected[code]) << "insn code " << code;
}

TEST(InsnCatalogue, KindsAndCounts) {
  int templates = 0, outputs = 0, emitters = 0, splits = 0;
  for (int code = 0; code < insn_code_count; code++) {
    templates += insn_template[code] != nullptr;
    outputs += insn_outfun[code] != nullptr;
    emitters += static_cast<bool>(insn_gen_function[code]);
    splits += is_split(code);
    EXPECT_FALSE(insn_template[code] && insn_outfun[code]) << code;
    EXPECT_LE(insn_n_operands[code], 8) << code;
    // Slots from the operand count up to recog_operand_limit must hold neutral values, so
    // leftovers of another pattern cannot be read as operands.
    for (int i = insn_n_operands[code]; i < recog_operand_limit; i++) {
      EXPECT_STREQ(insn_operand_constraint[code][i], "") << code << " slot " << i;
      EXPECT_EQ(insn_operand_mode[code][i], VOIDmode) << code << " slot " << i;
      EXPECT_EQ(insn_operand_predicate[code][i], nullptr) << code << " slot " << i;
    }
    for (int i = 0; i < recog_operand_limit; i++)
      EXPECT_EQ(insn_operand_strict_low[code][i], 0);
  }
  // The four long calls print through routines (a call through a register
  // other than $25 moves the address there first).
  EXPECT_EQ(templates, 86);
  // Templates and routines never overlap, so 86 + 138 = 224 codes print something. With the 41
  // splits that makes 265 of 337, which leaves 72 codes that have an emitter and nothing to print.
  EXPECT_EQ(outputs, 138);
  EXPECT_EQ(emitters, 274);
  EXPECT_EQ(splits, 41);
  EXPECT_EQ(insn_name_ptr, insn_name);
}

TEST(InsnCatalogue, SplitCodesHaveEmptySlots) {
  for (int code : {6, 7, 88, 156, 178, 284}) {
    ASSERT_TRUE(is_split(code)) << code;
    EXPECT_EQ(insn_n_alternatives[code], 0);
    for (int i = 0; i < recog_operand_limit; i++) {
      EXPECT_EQ(insn_operand_mode[code][i], VOIDmode);
      EXPECT_STREQ(insn_operand_constraint[code][i], "");
      EXPECT_EQ(insn_operand_predicate[code][i], nullptr);
    }
  }
  EXPECT_STREQ(insn_name[6], "adddi3_internal_1+1");
  EXPECT_STREQ(insn_name[178], "movstrsi_internal+1");
}

TEST(InsnCatalogue, CodeNumbersOfNamedPatterns) {
  EXPECT_EQ(CODE_FOR_adddf3, 0);
  EXPECT_EQ(CODE_FOR_jump, 297);
  EXPECT_EQ(CODE_FOR_blockage, 309);
  EXPECT_EQ(CODE_FOR_movsicc, 336);
  // CODE_FOR_nothing equals insn_code_count, one past the last valid index, so it must not be used
  // to index the tables.
  EXPECT_EQ(CODE_FOR_nothing, 337);
  EXPECT_STREQ(insn_template[CODE_FOR_blockage], "");
  EXPECT_EQ(insn_outfun[CODE_FOR_blockage], nullptr);
}

// Arguments each emitter takes through insn_gen_function: the pattern's
// operands without its scratches (and with the labels of jumps).
TEST(InsnCatalogue, EmitterArgumentCounts) {
  // mulsi3_internal counts 3 although its pattern also clobbers two scratches: the emitter makes
  // those itself.
  const std::pair<int, int> cases[] = {
      {CODE_FOR_addsi3, 3},
      {CODE_FOR_mulsi3, 3},
      {CODE_FOR_mulsi3_internal, 3},
      {CODE_FOR_divsi3, 3},
      {CODE_FOR_divmodsi4, 4},
      {CODE_FOR_movstrsi_internal, 4},
      {CODE_FOR_jump, 1},
      {CODE_FOR_beq, 1},
      {CODE_FOR_tablejump, 2},
      {CODE_FOR_casesi, 5},
      {CODE_FOR_return, 0},
      {CODE_FOR_nop, 0},
      {CODE_FOR_call, 4},
      {CODE_FOR_call_value, 4},
      {CODE_FOR_untyped_call, 3},
      {CODE_FOR_probe, 0},
      {CODE_FOR_movsicc, 4},
      {CODE_FOR_reload_indi, 3},
      {CODE_FOR_seq, 1},
      {CODE_FOR_fix_truncdfsi2, 2},
      {CODE_FOR_branch_zero, 4},
      {CODE_FOR_loadgp, 1},
      {CODE_FOR_prologue, 0},
      {CODE_FOR_cmpsi, 2},
  };
  for (auto [code, n] : cases)
    EXPECT_EQ(insn_gen_function[code].n_args, n) << insn_name[code];
}

} // namespace
