// A condition value (set D (compare A B)) made by a combination, whose one
// user tests D: the comparison is simplified for the user's code, the user
// is rewritten to the code found (or keeps its own, with the other value of
// a single bit tested, when it would not be an insn), and D takes the
// comparison's mode.  Every change is undone with the attempt.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combine/combine-internal.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "support/rtl-environment.h"

using namespace combine_detail;

namespace {

constexpr int table_size = 200;

struct SetccTest : testing::Test {
  std::vector<int16_t> sets;
  int16_t *saved_sets = nullptr;

  void SetUp() override {
    init_rtl_environment_once();
    init_emit();
    while (max_reg_num() < 130)
      gen_reg_rtx(SImode);
    sets.assign(table_size, 0);
    saved_sets = reg_n_sets;
    reg_n_sets = sets.data();
    undobuf.records.clear();
    undobuf.storage_mark = nullptr;
    undobuf.extra_insn = nullptr;
    previous_num_undos = 0;
    subst_low_cuid = 0;
    subst_insn = nullptr;
    combine_max_regno = table_size;
    allocate_history(table_size);
    // Register 90 is 0 or 1; register 91 is 0 or 8.
    reg_nonzero_bits[90] = 1;
    reg_sign_bit_copies[90] = 31;
    reg_nonzero_bits[91] = 8;
    reg_sign_bit_copies[91] = 28;
    nonzero_sign_valid = 1;
  }
  void TearDown() override {
    undobuf.records.clear();
    undobuf.storage_mark = nullptr;
    undobuf.extra_insn = nullptr;
    previous_num_undos = 0;
    subst_insn = nullptr;
    reg_n_sets = saved_sets;
    combine_max_regno = 0;
    nonzero_sign_valid = 0;
    release_history();
  }

  // Small constants are the shared ones, as the compiler makes them.
  static rtx share_constants(rtx x) {
    if (get_code(x) == CONST_INT)
      return gen_const_int(intval(x));
    if (get_code(x) == PC)
      return pc_rtx;
    const char *fmt = get_rtx_format(get_code(x));
    for (int i = 0; i < get_rtx_length(get_code(x)); i++) {
      if (fmt[i] == 'e' && xexp(x, i))
        xexp(x, i) = share_constants(xexp(x, i));
      else if (fmt[i] == 'E' && xvec(x, i))
        for (int j = 0; j < xveclen(x, i); j++)
          xvecexp(x, i, j) = share_constants(xvecexp(x, i, j));
    }
    return x;
  }

  // The dump text of an expression on one line, spaces collapsed.
  static std::string text(rtx x) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    print_rtl(f, x);
    std::fclose(f);
    std::string out;
    for (const char *p = buf; *p; p++) {
      char c = *p == '\n' ? ' ' : *p;
      if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '('))
        continue;
      if (c == ')' && !out.empty() && out.back() == ' ')
        out.pop_back();
      out += c;
    }
    std::free(buf);
    while (!out.empty() && out.back() == ' ')
      out.pop_back();
    return out;
  }

  // Insn 5 sets the condition value D from the source; insn 6, linked to
  // it, holds the user's pattern and the death of D.  A pseudo D is the
  // register's own rtx, as in the compiler.
  struct chain {
    rtx setter;
    rtx user;
  };
  static chain make_chain(const char *dest, const char *src, const char *user_pattern,
                          bool dies = true) {
    std::string t = std::string("(insn 5 0 6 (set ") + dest + " " + src + ") -1 (nil) (nil))\n" +
                    "(insn 6 5 0 " + user_pattern + " -1 (insn_list 5 (nil)) " +
                    (dies ? std::string("(expr_list:REG_DEAD ") + dest + " (nil))" : "(nil)") +
                    ")\n";
    FILE *f = fmemopen(const_cast<char *>(t.c_str()), t.size(), "r");
    rtx first = read_rtx_chain(f);
    std::fclose(f);
    chain c{first, first ? insn_next(first) : nullptr};
    if (first == nullptr || c.user == nullptr)
      return c;
    insn_pattern(c.setter) = share_constants(insn_pattern(c.setter));
    insn_pattern(c.user) = share_constants(insn_pattern(c.user));
    rtx d = set_dest(insn_pattern(c.setter));
    if (get_code(d) == REG && reg_number(d) >= first_pseudo_register)
      regno_reg_rtx[reg_number(d)] = d;
    subst_insn = c.setter;
    return c;
  }
};

struct setcc_case {
  const char *dest;
  const char *src;
  const char *user;
  // The set and the user's pattern afterwards.
  const char *set_after;
  const char *user_after;
  // Whether the user is left for recognition with the new pattern.
  bool user_changed;
};

TEST_F(SetccTest, CompareSimplifiedForItsUser) {
  const setcc_case cases[] = {
      // Unsigned above zero is unequal to zero; the single-bit and is
      // tested as it is.
      {"(reg:SI 100)", "(compare:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0))",
       "(set (reg:SI 95) (gtu:SI (reg:SI 100) (const_int 0)))",
       "(set (reg:SI 100) (compare:SI (and:SI (reg:SI 80) (const_int 1)) (const_int 0)))",
       "(set (reg:SI 95) (ne:SI (reg:SI 100) (const_int 0)))", true},
  };
  for (const setcc_case &c : cases) {
    SCOPED_TRACE(c.src);
    SCOPED_TRACE(c.user);
    chain ch = make_chain(c.dest, c.src, c.user);
    ASSERT_NE(ch.user, nullptr);
    sets[100] = 1;
    rtx set = insn_pattern(ch.setter);
    rtx user_pat = insn_pattern(ch.user);
    std::string set_before = text(set), user_before = text(user_pat);
    rtx got = simplify_rtx(set, VOIDmode, 0, 0);
    EXPECT_EQ(text(got), c.set_after);
    EXPECT_EQ(text(insn_pattern(ch.user)), c.user_after);
    EXPECT_EQ(undobuf.extra_insn, c.user_changed ? ch.user : nullptr);
    undo_all();
    EXPECT_EQ(text(set), set_before);
    EXPECT_EQ(text(user_pat), user_before);
    undobuf.extra_insn = nullptr;
  }
}

} // namespace
