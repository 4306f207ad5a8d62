// Common-subexpression elimination: the hash codes and the equivalence
// classes of its table, the register quantities, invalidation, and whole
// runs over small chains written in the dump notation.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/flags.h"
#include "expr/expr.h"
#include "opt/cse-internal.h"
#include "opt/cse.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

using namespace cse;

// The fixture is the object of a run, so that the tests reach its table and
// quantities directly; each test has a new one.
struct CseTest : testing::Test, cse_run {
  // The static guard builds the process-wide tables once. The rest runs before each test:
  // init_emit starts a new insn chain and register numbering, and the option globals are put back,
  // so that what one test sets does not leak into the next.
  void SetUp() override {
    static bool ready = false;
    if (!ready) {
      init_obstacks();
      init_tree_codes();
      set_identifier_size(0);
      init_rtl();
      init_reg_sets();
      override_options();
      init_emit_once(0);
      ready = true;
    }
    init_emit();
    // The tests name pseudos freely in their chain text, and share() looks such numbers up in
    // regno_reg_rtx. Making registers up to 119 first gives the lookup an entry for them.
    while (max_reg_num() < 120)
      gen_reg_rtx(SImode);
    // Both ways of carrying knowledge past a jump start switched off; a test that wants one sets
    // its flag after SetUp has run.
    optimize = 1;
    flag_expensive_optimizations = 0;
    flag_cse_follow_jumps = 0;
    flag_cse_skip_blocks = 0;
  }
  void TearDown() override { optimize = 0; }

  // Reads a chain written in the dump notation, installs it as the chain of the current function
  // and returns its first insn. The text may list insn numbers in any order, since the links
  // follow the order of reading. The registers it names must exist already, as SetUp arranges.
  rtx chain(const char *text) {
    // The cast only satisfies the signature of fmemopen: the stream is opened for reading, so the
    // text is not written to.
    FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    rtx first = read_rtx_chain(f);
    std::fclose(f);
    rtx last = first;
    int max_uid = 0;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      last = insn;
      if (insn_uid(insn) > max_uid)
        max_uid = insn_uid(insn);
    }
    set_new_first_and_last_insn(first, last);
    // Insns that a pass adds take their numbers from here, beyond the highest number in the text,
    // so find_insn cannot confuse them with the ones the test wrote.
    cur_insn_uid = max_uid + 1;
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (get_code(insn) == INSN || get_code(insn) == JUMP_INSN || get_code(insn) == CALL_INSN) {
        // Labels, barriers and notes carry no pattern, so only the three kinds of real insn are
        // rewritten. Their notes are included because the pass also reads registers there, as in
        // REG_EQUAL.
        share(insn_pattern(insn));
        share(insn_reg_note_list(insn));
      }
    return first;
  }

  // As in the compiler: one rtx per pseudo register and for the pc, one name
  // per symbol.
  static void share(rtx &x) {
    // The parameter is a reference to the slot in the parent expression, so that assigning to x
    // swaps the shared object into the parent.
    if (x == nullptr)
      return;
    // A register is swapped only if its mode is that of the shared rtx; a use in another mode
    // keeps its own object. Hard registers are left alone too, which is why a test on the frame
    // pointer puts the shared one in by hand.
    if (get_code(x) == REG && reg_number(x) >= first_pseudo_register &&
        get_mode(x) == get_mode(regno_reg_rtx[reg_number(x)])) {
      x = regno_reg_rtx[reg_number(x)];
      return;
    }
    if (get_code(x) == PC) {
      x = pc_rtx;
      return;
    }
    if (get_code(x) == SYMBOL_REF) {
      symbol_ref_name(x) = symbol_ref_name(gen_rtx(SYMBOL_REF, SImode, symbol_ref_name(x)));
      return;
    }
    // An insn met as an operand belongs to the chain and not to the expression, so the descent
    // stops at it.
    if (insn_kind_p(get_code(x)))
      return;
    // The format string has one letter per operand: 'e' is a subexpression and 'E' a vector of
    // them, such as the members of a parallel. Operands with other letters hold nothing to share.
    const char *fmt = get_rtx_format(get_code(x));
    for (int i = 0; i < get_rtx_length(get_code(x)); i++)
      if (fmt[i] == 'e')
        share(xexp(x, i));
      else if (fmt[i] == 'E' && xvec(x, i))
        for (int j = 0; j < xveclen(x, i); j++)
          share(xvecexp(x, i, j));
  }

  // The table and quantities for the registers below nregs, in one block
  // whose quantities start at nregs.
  void start_block(rtx first, int nregs) {
    // The order counts: the register scan comes before begin_function, and the quantity limit is
    // set before begin_block starts the table. With nregs 100 the first new quantity is 100, and
    // the limit of 600 leaves room for 500 of them.
    reg_scan(first, nregs, 0);
    begin_function(first, nregs);
    max_qty = nregs + 500;
    begin_block();
  }

  static rtx reg(int n, machine_mode m = SImode) { return gen_rtx(REG, m, n); }
  static rtx cint(int v) { return gen_const_int(v); }

  // Enters x in mode into class c (or a class of its own).
  entry *enter(rtx x, entry *c = nullptr, machine_mode mode = SImode) {
    // A register hashes by its quantity, and insert_regs may give it a new one. Entries that
    // mention the register are then moved to their new buckets, and the hash of x itself is taken
    // only afterwards; taken earlier, it could name the wrong bucket.
    if (insert_regs(x, c, 0))
      rehash_using_reg(x);
    return insert(x, c, safe_hash(x, mode) % table_size, mode);
  }
  // Gives null both for an expression that was never entered and for one made stale by a change to
  // a register it mentions.
  entry *find(rtx x, machine_mode mode = SImode) {
    return lookup(x, safe_hash(x, mode) % table_size, mode);
  }

  // Prints x on one line with single spaces, so that expected strings can be written without
  // regard to how the dump breaks and indents its lines.
  static std::string text(rtx x) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    print_rtl(f, x);
    // The buffer and its length are certain only once the stream is flushed or closed, so the
    // close comes before they are read. The buffer is then the caller's to free.
    std::fclose(f);
    std::string s(buf, len);
    free(buf);
    std::string flat;
    for (char c : s)
      if (c != '\n')
        flat += c;
    std::string out;
    // A space is dropped when the last character kept is a space too, so a run of any length
    // becomes one.
    for (size_t i = 0; i < flat.size(); i++)
      if (!(flat[i] == ' ' && !out.empty() && out.back() == ' '))
        out += flat[i];
    return out;
  }
  // Finds an insn by its number, or null. An insn that was deleted by turning it into a note is
  // still found, as the tests on deleted jumps need.
  static rtx find_insn(rtx first, int uid) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid)
        return insn;
    return nullptr;
  }
  // The first entry of a bucket equivalent to x, by walking the bucket.
  entry *lookup_by_walk(rtx x, unsigned bucket, machine_mode mode);
  // Deletion may unlink an insn or turn it into a note; both count as gone here, so a test need
  // not know which way was taken.
  static bool linked(rtx first, int uid) {
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == uid && get_code(insn) != NOTE)
        return true;
    return false;
  }
};

// The smallest chain, one deleted note. Tests that work on the table alone use it because
// start_block has to be given a chain to scan.
const char *const empty_chain = "(note 1 0 0 \"\" NOTE_INSN_DELETED)\n";

// ---- Hash codes --------------------------------------------------------------------------

TEST_F(CseTest, HashCodesFollowTheCodesTheQuantitiesAndTheModes) {
  start_block(chain(empty_chain), 100);
  rtx r80 = reg(80);
  // Without a quantity a register hashes as its own number.
  EXPECT_EQ(canon_hash(r80, SImode), (uint32_t(REG) << 7) + 80);
  // The block was started for 100 registers, so the first quantity handed out is 100. The hash of
  // register 80 now ends in 100 instead of 80, and the register's entries belong in another
  // bucket.
  make_new_qty(80);
  ASSERT_EQ(reg_qty[80], 100);
  uint32_t reg_hash = (uint32_t(REG) << 7) + 100;
  EXPECT_EQ(canon_hash(r80, SImode), reg_hash);
  EXPECT_EQ(hash_bucket(r80, SImode), reg_hash % 31);

  // The second operand is hashed in VOIDmode, the first keeps the mode.
  rtx sum = gen_rtx(PLUS, SImode, r80, cint(4));
  uint32_t const_hash = (uint32_t(CONST_INT) << 7) + uint32_t(VOIDmode) + 4;
  EXPECT_EQ(canon_hash(sum, SImode), uint32_t(PLUS) + uint32_t(SImode) + const_hash + reg_hash);

  // A memory address keeps the mode argument.
  rtx m = gen_rtx(MEM, SImode, cint(100));
  // Cleared first, so that the 1 found afterwards can only come from hashing this memory
  // reference.
  hash_arg_in_memory = 0;
  EXPECT_EQ(canon_hash(m, SImode),
            uint32_t(MEM) + (uint32_t(CONST_INT) << 7) + uint32_t(SImode) + 100);
  EXPECT_EQ(hash_arg_in_memory, 1);

  // The mode is part of a const_int's hash.
  EXPECT_NE(canon_hash(cint(5), SImode), canon_hash(cint(5), VOIDmode));
  EXPECT_EQ(canon_hash(cint(5), SImode), canon_hash(cint(5), SImode));
}

TEST_F(CseTest, HashArithmeticWrapsWithoutOverflow) {
  start_block(chain(empty_chain), 100);
  // The constants add up to far more than 32 bits hold, with -1 counting as 4294967295. Unsigned
  // arithmetic wraps, so the result stays defined. The copy must hash the same, which means that
  // no object address may enter the hash.
  rtx big = gen_rtx(PLUS, SImode, cint(INT_MAX), gen_rtx(PLUS, SImode, cint(INT_MAX), cint(-1)));
  uint32_t h = canon_hash(big, SImode);
  EXPECT_EQ(h, canon_hash(copy_rtx(big), SImode));
  EXPECT_LT(hash_bucket(big, SImode), 31u);
}

TEST_F(CseTest, UnrecordableExpressionsSetTheFlag) {
  start_block(chain(empty_chain), 100);
  rtx vol = gen_rtx(MEM, SImode, reg(80));
  set_mem_volatile(vol, true);
  // Four reasons not to record an expression: a volatile read, here buried in a sum, an address
  // with a side effect, a call, and a use of the pc.
  rtx cases[] = {
      gen_rtx(PLUS, SImode, reg(81), vol),
      gen_rtx(MEM, SImode, gen_rtx(POST_INC, SImode, reg(81))),
      gen_rtx(CALL, SImode, gen_rtx(MEM, QImode, reg(81)), cint(0)),
      gen_rtx(PLUS, SImode, pc_rtx, cint(1)),
  };
  for (rtx x : cases) {
    // The flag is cleared before each hash, since a 1 left over from the case before would hide a
    // case that fails to set it.
    do_not_record = 0;
    canon_hash(x, SImode);
    EXPECT_EQ(do_not_record, 1) << text(x);
  }
  do_not_record = 0;
  canon_hash(gen_rtx(PLUS, SImode, reg(81), cint(1)), SImode);
  EXPECT_EQ(do_not_record, 0);
  // safe_hash leaves the flags alone.
  do_not_record = 0;
  safe_hash(vol, SImode);
  EXPECT_EQ(do_not_record, 0);
}

// ---- The equivalence test and the classes -------------------------------------------------------

TEST_F(CseTest, OnlyTheCommutativeCodesMatchWithOperandsExchanged) {
  start_block(chain(empty_chain), 100);
  rtx a = reg(80), b = reg(81);
  make_new_qty(80);
  make_new_qty(81);
  // SMIN is expected not to match when exchanged, although its result does not depend on the
  // order. A match depends on the codes the comparison handles as commutative, not on the
  // mathematics. The two registers have quantities of their own, so exchanging them is a real
  // difference.
  struct {
    rtx_code code;
    bool swapped_equal;
  } cases[] = {{PLUS, true},   {MULT, true},  {AND, true}, {EQ, true},
               {MINUS, false}, {SMIN, false}, {LT, false}, {ASHIFT, false}};
  for (auto &c : cases) {
    rtx x = gen_rtx(c.code, SImode, a, b);
    rtx y = gen_rtx(c.code, SImode, b, a);
    EXPECT_EQ(exp_equiv_p(x, gen_rtx(c.code, SImode, a, b), 0, 0), 1) << rtx_name[c.code];
    EXPECT_EQ(exp_equiv_p(x, y, 0, 0), c.swapped_equal ? 1 : 0) << rtx_name[c.code];
  }
}

TEST_F(CseTest, ClassesStayInCostOrderAndLoseTheirHeadCleanly) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 80) (reg:SI 81)) -1 (nil) (nil))\n"
                    "(insn 2 1 0 (set (reg:SI 82) (reg:SI 83)) -1 (nil) (nil))\n");
  start_block(first, 100);
  rtx sum = gen_rtx(PLUS, SImode, reg(81), reg(82));
  // The sum is alone in its class and so its head. The variable keeps its name after cheaper
  // members have taken that place.
  entry *head = enter(sum);
  entry *r80 = enter(reg(80), head);
  // A pseudo costs 1, less than the sum: it becomes the head.
  EXPECT_EQ(class_head(head), r80);
  EXPECT_EQ(class_head(r80), r80);
  // Another pseudo of equal cost goes after the head.
  entry *r83 = enter(reg(83), head);
  EXPECT_EQ(class_head(r83), r80);
  EXPECT_EQ(r80->class_next, r83);
  EXPECT_EQ(r83->class_next, head);
  // Removing the head makes its successor the head of every member.
  delete_reg_equiv(80);
  remove_from_table(r80, safe_hash(reg(80), SImode) % table_size);
  EXPECT_EQ(class_head(r83), r83);
  EXPECT_EQ(class_head(head), r83);
  EXPECT_EQ(find(reg(80)), nullptr);
}

TEST_F(CseTest, AnExpressionOfAModifiedRegisterIsStaleAndPurgedWhenMentioned) {
  rtx first = chain("(insn 1 0 0 (set (reg:SI 80) (reg:SI 81)) -1 (nil) (nil))\n");
  start_block(first, 100);
  rtx sum = gen_rtx(PLUS, SImode, reg(80), cint(4));
  entry *e = enter(sum);
  ASSERT_EQ(find(sum), e);
  // Raising the count is what marks a register as changed. The sum was recorded under the old
  // count, so a lookup no longer accepts it, though nothing has been removed yet.
  reg_tick[80]++;
  EXPECT_EQ(find(sum), nullptr);
  // Still in its bucket until the register is mentioned again.
  bool present = false;
  for (entry *p : table)
    for (; p; p = p->hash_next)
      present |= p == e && class_head(p) != nullptr;
  EXPECT_TRUE(present);
  // The sum with 8 is another expression, but it mentions register 80, and that is enough to purge
  // the stale entries on it. A null class head is the sign of a removed entry.
  mention_regs(gen_rtx(PLUS, SImode, reg(80), cint(8)));
  EXPECT_EQ(class_head(e), nullptr);
}

TEST_F(CseTest, MergingMovesEveryValidMemberIntoTheFirstClass) {
  rtx first = chain("(insn 1 0 0 (set (reg:SI 80) (reg:SI 81)) -1 (nil) (nil))\n");
  start_block(first, 100);
  entry *a = enter(reg(80));
  entry *b = enter(reg(81));
  rtx sum = gen_rtx(PLUS, SImode, reg(81), cint(1));
  enter(sum, b);
  // Register 81 takes over the quantity of 80, so the sum over 81 now hashes differently. The
  // lookup below succeeds only if the merge has also moved the sum to its new bucket.
  merge_equiv_classes(a, b);
  EXPECT_EQ(reg_qty[80], reg_qty[81]);
  entry *s = find(sum);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(class_head(s), class_head(find(reg(80))));
}

// ---- Class queries and lookups against walks --------------------------------------------

// The list of a class as the rules of insertion build it: before the head
// when cheaper, else after the members (the head among them) that cost less.
struct class_model {
  // The members in class order, the head first.
  std::vector<entry *> members;
  // With a head h of cost 1, adding a and then b of the same cost gives h, a and then h, b, a: a
  // tie leaves the head in place and puts the newcomer straight behind it.
  void add(entry *e) {
    if (members.empty() || e->cost < members[0]->cost) {
      members.insert(members.begin(), e);
      return;
    }
    // The scan starts behind the head and stops at the first member that does not cost less than
    // e. For costs 0, 1, 2 and a new member of cost 2, it stops with i at 1 and e is inserted at
    // place 2, before the older one.
    size_t i = 0;
    while (i + 1 < members.size() && members[i + 1]->cost < e->cost)
      i++;
    members.insert(members.begin() + static_cast<long>(i) + 1, e);
  }
  void drop(entry *e) { std::erase(members, e); }
};

// Starts from any member, since class_head leads back to the front. A removed entry has no head
// and gives an empty list.
std::vector<entry *> walk_class(entry *e) {
  std::vector<entry *> v;
  for (entry *p = class_head(e); p; p = p->class_next)
    v.push_back(p);
  return v;
}

// The slow reference for the class queries: the first member in class order that satisfies the
// predicate, or null if there is none.
template <typename Pred> entry *first_by_walk(entry *e, Pred pred) {
  for (entry *p : walk_class(e))
    if (pred(p))
      return p;
  return nullptr;
}

TEST_F(CseTest, ALargeClassAnswersItsQueriesAsAWalkFromTheHeadWould) {
  // After each change the real class is compared with the model, and the quick queries with plain
  // walks of the list. The block covers 120 registers because the sums use registers above 100.
  start_block(chain(empty_chain), 120);
  entry *first = enter(reg(80));
  class_model model;
  model.add(first);
  // Pseudos (cost 1) arrive after the head, a constant (cost 0) displaces
  // it, hard registers (cost 2) and sums go behind: well past the size at
  // which the class gets its index.
  std::vector<rtx> arrivals = {reg(81),
                               reg(82),
                               gen_rtx(PLUS, SImode, reg(100), cint(1)),
                               reg(8),
                               cint(5),
                               reg(83),
                               reg(84),
                               gen_rtx(PLUS, SImode, reg(101), cint(2)),
                               reg(85),
                               reg(9),
                               reg(86),
                               reg(87),
                               cint(7),
                               reg(88),
                               gen_rtx(MINUS, SImode, reg(102), reg(103)),
                               reg(10),
                               reg(89),
                               gen_rtx(PLUS, SImode, reg(104), cint(3))};
  // An ASSERT in here leaves only the lambda, not the test. The message names the change that came
  // last before the mismatch.
  auto check = [&](const char *when) {
    std::vector<entry *> walked = walk_class(first == nullptr ? model.members[0] : first);
    ASSERT_EQ(walked, model.members) << when;
    for (size_t i = 1; i < walked.size(); i++)
      EXPECT_LT(walked[i - 1]->order, walked[i]->order) << when;
    // The queries are asked of the last member, so they have to find their way to the front of the
    // class themselves.
    entry *any = walked.back();
    EXPECT_EQ(first_constant_member(any),
              first_by_walk(any, [](entry *p) { return p->is_constant != 0; }))
        << when;
    EXPECT_EQ(first_nonreg_constant_member(any),
              first_by_walk(
                  any, [](entry *p) { return p->is_constant && get_code(p->expression) != REG; }))
        << when;
    for (rtx_code code : {REG, PLUS, MINUS, CONST_INT, MULT})
      EXPECT_EQ(first_member_with_code(any, code),
                first_by_walk(any, [code](entry *p) { return get_code(p->expression) == code; }))
          << when << " " << rtx_name[code];
    // Every member equal to one of the values is among those returned, in
    // class order, and nothing outside the class is: registers (found
    // through their register's entries) alone, several at once, in another
    // mode, in another class or gone from the table, mixed with the other
    // kinds of values.
    std::vector<std::vector<rtx>> value_sets = {
        {reg(85), cint(7), gen_rtx(PLUS, SImode, reg(101), cint(2))},
        {reg(85)},
        {reg(89), reg(8), reg(81), reg(86)},
        {reg(85, HImode), reg(84, QImode), reg(83)},
        {reg(95), reg(96), cint(5)},
        {reg(80), reg(87), reg(91), nullptr, gen_rtx(MINUS, SImode, reg(102), reg(103))},
        {cint(9), reg(11), reg(10), reg(90)},
    };
    // members_maybe_equal may return members that match none of the values, as long as they belong
    // to the class. So the result is first cut down to the truly equal members and then compared,
    // which still catches a missing one or a wrong order.
    for (const std::vector<rtx> &values : value_sets) {
      std::vector<entry *> maybe;
      members_maybe_equal(any, values.data(), static_cast<int>(values.size()), maybe);
      std::vector<entry *> equal;
      // The break keeps a member that matches several values from being listed twice. A value may
      // be null and is then skipped.
      for (entry *p : walked)
        for (rtx v : values)
          if (v && rtx_equal_p(v, p->expression)) {
            equal.push_back(p);
            break;
          }
      std::vector<entry *> kept;
      for (entry *p : maybe) {
        EXPECT_NE(std::find(walked.begin(), walked.end(), p), walked.end()) << when;
        if (std::find(equal.begin(), equal.end(), p) != equal.end())
          kept.push_back(p);
      }
      EXPECT_EQ(kept, equal) << when << " " << values.size();
      // Strictly rising labels also rule out a member that is returned twice.
      for (size_t i = 1; i < maybe.size(); i++)
        EXPECT_LT(maybe[i - 1]->order, maybe[i]->order) << when;
    }
  };
  // Registers that are in the table outside the class.
  enter(reg(95));
  entry *other = enter(reg(96));
  enter(reg(97), other);
  for (rtx x : arrivals) {
    // The entry is made first and then given to the model, which needs its cost. The model's head
    // serves as the handle to the real class, because a cheaper arrival may have replaced the
    // earlier head.
    model.add(enter(x, model.members[0]));
    check(text(x).c_str());
  }
  // One first member and 18 arrivals make 19, enough for the checks above to have covered a class
  // with its index.
  ASSERT_GT(model.members.size(), 16u);
  // Losing the head, a member in the middle and the last one keeps the
  // order; so do arrivals after that.
  for (entry *gone : {model.members[0], model.members[7], model.members.back()}) {
    // The three entries were chosen before the first of them was dropped, so they are the head,
    // place 7 and the last place of the full list of 19.
    model.drop(gone);
    // A register is also listed in its quantity, apart from the table, and has to be taken off
    // there as well. After that it no longer hashes by the old quantity, so the bucket is read
    // from the entry.
    if (get_code(gone->expression) == REG)
      delete_reg_equiv(reg_number(gone->expression));
    remove_from_table(gone, gone->bucket);
    // The old value may be the entry just removed, from which no walk can start.
    first = model.members[0];
    check("after a removal");
  }
  // These four are also among the values looked for in check. Until now they stood for values
  // outside the table; from here on they are members that have to be found.
  for (rtx x : {reg(90), cint(9), reg(11), reg(91)}) {
    model.add(enter(x, model.members[0]));
    first = model.members[0];
    check(text(x).c_str());
  }
}

TEST_F(CseTest, MembersArrivingAtOnePlaceKeepOrderedLabels) {
  // SetUp makes registers up to 119 only, and the test needs them up to 1299.
  while (max_reg_num() < 1300)
    gen_reg_rtx(SImode);
  start_block(chain(empty_chain), 1300);
  // start_block leaves room for 500 quantities, fewer than the 1200 registers entered here. The
  // limit is raised and the block begun again under it.
  max_qty = 1300 + 1500;
  begin_block();
  // Every pseudo after the first goes right after the head: the labels
  // there run out again and again.
  entry *head = enter(reg(100));
  for (int r = 101; r < 1300; r++)
    enter(reg(r), head);
  std::vector<entry *> walked = walk_class(head);
  ASSERT_EQ(walked.size(), 1200u);
  EXPECT_EQ(walked[0], head);
  // All the registers cost the same, so a new one lands at place 1 and pushes the earlier ones
  // back: 100, 1299, 1298 and so on down to 101.
  EXPECT_EQ(reg_number(walked[1]->expression), 1299);
  EXPECT_EQ(reg_number(walked.back()->expression), 101);
  for (size_t i = 1; i < walked.size(); i++)
    ASSERT_LT(walked[i - 1]->order, walked[i]->order) << i;
}

// A change of head relabels one member: the new head, or the old head going
// first among the rest.  Members arriving after it at the cost of the head,
// below it and above it keep the list, the labels and the class index
// (which holds its items in label order) agreeing with the model.
TEST_F(CseTest, HeadChangesKeepLabelsAndIndexInOrder) {
  // The model holds the expected order, and check compares it with the class after every step.
  // Unlike the test of the large class, this one takes the head away many times, with arrivals of
  // different cost in between.
  start_block(chain(empty_chain), 120);
  class_model model;
  model.add(enter(reg(80)));
  auto plus = [](int r, int k) { return gen_rtx(PLUS, SImode, reg(r), cint(k)); };
  auto check = [&](const std::string &when) {
    std::vector<entry *> walked = walk_class(model.members[0]);
    ASSERT_EQ(walked, model.members) << when;
    for (size_t i = 1; i < walked.size(); i++)
      ASSERT_LT(walked[i - 1]->order, walked[i]->order) << when << " at " << i;
    entry *any = walked.back();
    for (rtx_code code : {REG, PLUS, CONST_INT})
      EXPECT_EQ(first_member_with_code(any, code),
                first_by_walk(any, [code](entry *p) { return get_code(p->expression) == code; }))
          << when << " " << rtx_name[code];
    EXPECT_EQ(first_constant_member(any),
              first_by_walk(any, [](entry *p) { return p->is_constant != 0; }))
        << when;
    // A small class has no index to ask. The last line of the test makes sure that the class did
    // have one, so that this part cannot be skipped throughout unnoticed.
    if (class_indexed(any)) {
      // Pseudos cost 1 and hard registers 2. So 0 and 1 lead to the first pseudo if there is one,
      // 2 passes over the pseudos to a hard register, and 3 lies above both costs.
      for (int min_cost : {0, 1, 2, 3})
        EXPECT_EQ(first_reg_member_from_cost(any, min_cost, UINT32_MAX),
                  first_by_walk(any,
                                [min_cost](entry *p) {
                                  return get_code(p->expression) == REG && p->cost >= min_cost;
                                }))
            << when << " from cost " << min_cost;
    }
  };
  // What happens next: a register, sum or constant arrives, or the head
  // (or the member at a place) leaves.
  struct step {
    // Null means that a member leaves instead.
    rtx arrives;
    int leaves; // the place of the member that leaves, when nothing arrives
  };
  std::vector<step> steps;
  // Registers 81 to 92 arrive, except that 84, 88 and 92 are replaced by sums over registers 94,
  // 98 and 102. With register 80 that makes 13 members before the first one leaves.
  for (int r = 81; r < 93; r++)
    steps.push_back({r % 4 == 0 ? plus(r + 10, r) : reg(r), 0});
  // Losing place 0 promotes the second member; the constants 3 and 4 displace the head by being
  // cheaper, and losing place 2 leaves the head alone. Two removals in a row change the head twice
  // with no arrival between them.
  std::vector<step> after = {
      {nullptr, 0}, {reg(93), 0},      {reg(94), 0}, {cint(3), 0}, {reg(95), 0},
      {nullptr, 0}, {reg(96), 0},      {nullptr, 0}, {reg(8), 0},  {nullptr, 0},
      {nullptr, 0}, {plus(104, 1), 0}, {reg(97), 0}, {nullptr, 2}, {cint(4), 0},
      {nullptr, 0}, {nullptr, 0},      {reg(98), 0}, {reg(9), 0},  {nullptr, 0},
  };
  steps.insert(steps.end(), after.begin(), after.end());
  for (const step &st : steps) {
    std::string when;
    if (st.arrives) {
      when = text(st.arrives);
      model.add(enter(st.arrives, model.members[0]));
    } else {
      entry *gone = model.members[static_cast<size_t>(st.leaves)];
      // The description is built while the entry is still in the table, since its place may be
      // reused after the removal.
      when = "losing " + text(gone->expression);
      model.drop(gone);
      if (get_code(gone->expression) == REG)
        delete_reg_equiv(reg_number(gone->expression));
      remove_from_table(gone, gone->bucket);
    }
    check(when);
    ASSERT_FALSE(model.members.empty());
  }
  EXPECT_TRUE(class_indexed(model.members[0]));
}

// The slow reference for lookup. A register is compared without the check for staleness, as its
// own entry stands for its current value; for other expressions that check is on, so a stale one
// is passed over.
entry *CseTest::lookup_by_walk(rtx x, unsigned bucket, machine_mode mode) {
  bool is_reg = get_code(x) == REG;
  for (entry *p = table[bucket]; p; p = p->hash_next)
    if (mode == p->mode &&
        ((x == p->expression && is_reg) || exp_equiv_p(x, p->expression, !is_reg, 0)))
      return p;
  return nullptr;
}

TEST_F(CseTest, LookupsFindWhatAWalkOfTheBucketFinds) {
  start_block(chain(empty_chain), 120);
  std::vector<rtx> probes;
  // Neighbouring probes share registers, so a change to one register touches several entries. The
  // sum of a + 1 and a also brings in register 86, which has no probe of its own.
  for (int a = 80; a < 86; a++) {
    probes.push_back(reg(a));
    probes.push_back(gen_rtx(PLUS, SImode, reg(a), cint(4)));
    probes.push_back(gen_rtx(PLUS, SImode, reg(a + 1), reg(a)));
    probes.push_back(gen_rtx(MULT, SImode, reg(a), reg(a)));
  }
  // Each probe in every bucket: a caller may look in a bucket computed
  // before a register changed quantity.
  auto check = [&](const char *when) {
    for (rtx x : probes)
      for (unsigned b = 0; b < table_size; b++)
        ASSERT_EQ(lookup(x, b, SImode), lookup_by_walk(x, b, SImode)) << when << " " << text(x);
  };
  std::vector<entry *> entries;
  // A probe that already has an equal entry is not entered again.
  for (rtx x : probes)
    if (find(x) == nullptr)
      entries.push_back(enter(x));
  check("entered");
  // Registers join other quantities: the sums over them hash differently
  // now, and some are rehashed into other buckets.
  merge_equiv_classes(find(reg(80)), find(reg(81)));
  check("merged 80 and 81");
  merge_equiv_classes(find(reg(84)), find(reg(82)));
  check("merged 84 and 82");
  // A store makes what mentions the register stale, a new value gives it a
  // new quantity, and mentioning it purges the stale entries.
  invalidate(reg(83), VOIDmode);
  check("invalidated 83");
  // The steps of enter are written out here, so that the lookups can be compared in the state
  // between the register's new quantity and its new entry.
  insert_regs(reg(83), nullptr, 1);
  rehash_using_reg(reg(83));
  check("83 has a new quantity");
  entry *e = insert(reg(83), nullptr, hash_bucket(reg(83), SImode), SImode);
  enter(gen_rtx(PLUS, SImode, reg(83), cint(4)), e);
  check("83 has a new sum");
  // Mentioning the register purges what is still stale from the store, while the sum entered after
  // it must remain to be found.
  mention_regs(gen_rtx(MULT, SImode, reg(83), reg(83)));
  check("83 mentioned");
}

// ---- Quantities and canonical registers
// ----------------------------------------------------------

TEST_F(CseTest, APseudoIsCanonicalOverAHardRegisterAndTheFramePointerOverBoth) {
  rtx first = chain("(insn 1 0 0 (set (reg:SI 80) (reg:SI 4)) -1 (nil) (nil))\n");
  start_block(first, 100);
  make_new_qty(4);
  qty(reg_qty[4]).mode = SImode;
  // Register 80 joins the quantity of hard register 4 and becomes its first register, which is the
  // one canon_reg puts in place of the others. The hard register is not replaced by it.
  make_regs_eqv(80, 4);
  EXPECT_EQ(qty(reg_qty[4]).first_reg, 80);
  EXPECT_EQ(reg_number(canon_reg(reg(4), nullptr)), 4); // hard registers stay
  EXPECT_EQ(reg_number(canon_reg(reg(80), nullptr)), 80);
  // The frame pointer takes the first place in its turn, although it is a hard register, so from
  // now on canon_reg turns register 80 into it.
  make_regs_eqv(frame_pointer_regnum, 80);
  EXPECT_EQ(qty(reg_qty[80]).first_reg, frame_pointer_regnum);
  EXPECT_EQ(reg_number(canon_reg(reg(80), nullptr)), frame_pointer_regnum);
}

TEST_F(CseTest, AQuantityOfAnotherModeIsNotJoined) {
  start_block(chain(empty_chain), 100);
  make_new_qty(80);
  // The quantity is given a mode other than that of the use below. The zero from insert_regs says
  // that it changed nothing for the SImode register.
  qty(reg_qty[80]).mode = DImode;
  EXPECT_EQ(insert_regs(reg(80, SImode), nullptr, 1), 0);
}

// ---- Invalidation -------------------------------------------------------------------------------

TEST_F(CseTest, AStoreIntoAHardRegisterPairRemovesTheOverlappingRegisters) {
  start_block(chain(empty_chain), 100);
  rtx r5 = reg(5), r3 = reg(3, DImode), r6 = reg(6);
  enter(r5);
  enter(r3, nullptr, DImode);
  enter(r6);
  // The store covers registers 4 and 5. The DImode value in 3 reaches into register 4, though its
  // own number lies below the stored range; register 6 is just outside.
  invalidate(reg(4, DImode), VOIDmode);
  EXPECT_EQ(find(r5), nullptr);
  EXPECT_EQ(find(r3, DImode), nullptr);
  EXPECT_NE(find(r6), nullptr);
}

TEST_F(CseTest, AMemoryStoreRemovesOnlyOverlappingFixedAddresses) {
  start_block(chain(empty_chain), 100);
  // A reference in mode m at a constant offset from the frame pointer, an address whose extent is
  // known.
  auto fp_mem = [](machine_mode m, int offset) {
    return gen_rtx(MEM, m, gen_rtx(PLUS, SImode, frame_pointer_rtx, gen_const_int(offset)));
  };
  rtx byte11 = fp_mem(QImode, 11), word12 = fp_mem(SImode, 12);
  rtx sym_a = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "a"));
  rtx sym_b = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "b"));
  // The mark is set by hand because enter hashes with safe_hash, which leaves no record of whether
  // memory was involved.
  set_arg_in_memory(enter(byte11, nullptr, QImode), 1);
  set_arg_in_memory(enter(word12), 1);
  set_arg_in_memory(enter(sym_b), 1);
  // Four bytes at offset 8 cover 8 to 11, so the byte at 11 goes while the word at 12 stays. The
  // store to "a" likewise spares "b", a different symbol.
  invalidate(fp_mem(SImode, 8), VOIDmode);
  invalidate(sym_a, VOIDmode);
  EXPECT_EQ(find(byte11, QImode), nullptr);
  EXPECT_NE(find(word12), nullptr);
  EXPECT_NE(find(sym_b), nullptr);
}

TEST_F(CseTest, AnAlignedAddressRangeGrowsDownwards) {
  start_block(chain(empty_chain), 100);
  rtx base;
  int64_t start, end;
  // Clearing the low three bits lowers an address by up to 7. A four-byte access through register
  // 80 can thus begin at -7, while its end stays at 4, the first byte past an access that was
  // already aligned.
  set_nonvarying_address_components(gen_rtx(AND, SImode, reg(80), cint(-8)), 4, &base, &start,
                                    &end);
  EXPECT_EQ(reg_number(base), 80);
  EXPECT_EQ(start, -7);
  EXPECT_EQ(end, 4);
}

// A store through a varying address may reach a scalar variable, even when
// it is marked as an aggregate access or its address is a sum: q[i] with q
// pointing to a scalar.
TEST_F(CseTest, AVaryingStoreMayReachAnyMemory) {
  start_block(chain(empty_chain), 100);
  rtx scalar = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, "s"));
  rtx fixed = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, frame_pointer_rtx, cint(8)));
  rtx store_agg = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(81), reg(82)));
  set_mem_in_aggregate(store_agg, true);
  rtx store_sum = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(81), cint(-4)));
  for (rtx store : {store_agg, store_sum}) {
    // Entered again on each round, since the store of the round before has removed both.
    set_arg_in_memory(enter(scalar), 1);
    set_arg_in_memory(enter(fixed), 1);
    mem_write_summary w = summary_init;
    // The summary collects what was written, and nothing leaves the table until invalidate_memory
    // is given it.
    note_mem_written(store, w);
    EXPECT_TRUE(w.all_mem) << text(store);
    invalidate_memory(w);
    EXPECT_EQ(find(scalar), nullptr) << text(store);
    EXPECT_EQ(find(fixed), nullptr) << text(store);
  }
  // A store to a fixed address removes the entries of varying addresses.
  rtx varying = gen_rtx(MEM, SImode, reg(83));
  set_arg_in_memory(enter(varying), 1);
  set_arg_in_memory(enter(scalar), 1);
  mem_write_summary w = summary_init;
  // A store at a known frame offset does not count as a write to all memory. It may still hit an
  // address held in a register, but not the symbol's variable.
  note_mem_written(fixed, w);
  EXPECT_FALSE(w.all_mem);
  invalidate_memory(w);
  EXPECT_EQ(find(varying), nullptr);
  EXPECT_NE(find(scalar), nullptr);
}

// Stores and register changes remove entries through indexes; the entries
// go in the order a walk of the buckets meets them, which decides the order
// in which later entries reuse their places.
TEST_F(CseTest, InvalidationRemovesEntriesInTheOrderOfAWalkOfTheTable) {
  // Collects the entries a predicate picks, bucket by bucket and along each chain. This is the
  // order in which the removals have to happen.
  auto walk = [this](auto doomed) {
    std::vector<entry *> out;
    for (unsigned b = 0; b < table_size; b++)
      for (entry *p = table[b]; p; p = p->hash_next)
        if (doomed(p))
          out.push_back(p);
    return out;
  };
  // Words of the frame at successive byte offsets: a store overlaps several.
  int next_offset = 0;
  // The offset grows by one byte with each call, so no two references are equal, while the
  // four-byte words overlap their neighbours.
  auto fresh_mem = [&]() {
    return gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, frame_pointer_rtx, cint(next_offset++)));
  };
  // The places the removed entries left, taken again by new entries (the
  // last removed first).
  auto reused = [&](size_t n) {
    std::vector<entry *> out;
    // Prepending undoes the last-in, first-out reuse. If A, B and C were removed in that order,
    // new entries take C, B and A, and the list comes out as A, B, C again.
    for (size_t i = 0; i < n; i++)
      out.insert(out.begin(), enter(fresh_mem()));
    return out;
  };
  struct step {
    const char *what;
    // Says which entries the change has to remove, worked out independently of the code under
    // test.
    std::function<bool(entry *)> doomed;
    std::function<void()> invalidate_them;
  };
  auto hard = [](entry *p, int lo, int hi) {
    rtx e = p->expression;
    if (get_code(e) != REG || reg_number(e) >= 68)
      return false;
    int r = reg_number(e);
    // Two ranges overlap if each begins before the other ends. For the pair 4 and 5, a DImode
    // value in register 3 covers 3 and 4, and it counts because 3 < 6 and 5 > 4.
    return r < hi && r + hard_reg_count_for_mode(r, get_mode(e)) > lo;
  };
  std::vector<step> steps = {
      {"store", [](entry *p) { return p->arg_in_memory != 0; },
       [this] {
         // A summary that says all memory was written. Here the entries to go are those marked as
         // reading memory, which the setup below does for every second reference.
         mem_write_summary w = summary_init;
         w.all_mem = 1;
         w.any_mem = 1;
         invalidate_memory(w);
       }},
      {"fixed store",
       [](entry *p) {
         if (get_code(p->expression) != MEM)
           return false;
         // This relies on fresh_mem, whose addresses are all a sum with the offset as second
         // operand, even for offset 0.
         int64_t offset = intval(xexp(mem_address(p->expression), 1));
         // The DImode store covers bytes 20 to 27. A word at offset 17 ends at byte 20 and is hit,
         // one at 16 ends at 19 and is not; 27 is the last start that still overlaps.
         return offset > 16 && offset < 28;
       },
       [this] {
         invalidate(
             gen_rtx(MEM, DImode, gen_rtx(PLUS, SImode, frame_pointer_rtx, gen_const_int(20))),
             VOIDmode);
       }},
      {"hard register pair", [hard](entry *p) { return hard(p, 4, 6); },
       [this] { invalidate(gen_rtx(REG, DImode, 4), VOIDmode); }},
      {"call",
       [hard, this](entry *p) {
         for (int r = 0; r < 68; r++)
           if (test_hard_reg_bit(regs_invalidated_by_call, r) && hard(p, r, r + 1))
             return true;
         return false;
       },
       [this] { invalidate_for_call(); }},
  };
  for (const step &s : steps) {
    start_block(chain(empty_chain), 100);
    next_offset = 0;
    // Memory entries in classes of their own and in shared classes, with
    // hard registers of both widths among them.
    entry *shared = nullptr;
    // Every third reference joins one shared class, begun by the first of them. The others have
    // classes of their own, so removals take place both inside a large class and in small ones.
    for (int i = 0; i < 60; i++) {
      entry *e = enter(fresh_mem(), i % 3 == 0 ? shared : nullptr);
      if (i % 3 == 0 && shared == nullptr)
        shared = e;
      if (i % 2 == 0)
        set_arg_in_memory(e, 1);
      if (i % 5 == 0) {
        // The register numbers run through 2 to 7. Even ones come as DImode pairs and odd ones as
        // single registers, so pair 4 overlaps register 5 and both fall to the store into
        // registers 4 and 5.
        int r = 2 + (i / 5) % 6;
        enter(gen_rtx(REG, i % 10 == 0 ? DImode : SImode, r), e, i % 10 == 0 ? DImode : SImode);
      }
    }
    // Listed before the change, since the order cannot be recovered afterwards. An empty list
    // would let the step pass without testing anything.
    std::vector<entry *> expected = walk(s.doomed);
    ASSERT_FALSE(expected.empty()) << s.what;
    s.invalidate_them();
    EXPECT_TRUE(walk(s.doomed).empty()) << s.what;
    // The entries are compared by address: the new ones must occupy exactly the places given up,
    // in the order of removal.
    EXPECT_EQ(reused(expected.size()), expected) << s.what;
  }
}

TEST_F(CseTest, ACallClobbersTheCallUsedRegistersOnly) {
  start_block(chain(empty_chain), 100);
  for (int r = 0; r < 68; r++) {
    // Registers 16 to 23, 29 and 30 are among those that keep their value over a call, so what is
    // known about them survives it.
    bool expect = (r >= 1 && r <= 15) || (r >= 24 && r <= 28) || r == 31 || (r >= 32 && r <= 51) ||
                  (r >= 64 && r <= 67);
    EXPECT_EQ(test_hard_reg_bit(regs_invalidated_by_call, r), expect) << r;
  }
  // The set is worked out when a function begins, so the block is started again while the flag is
  // up. The flag can drop straight afterwards, before the check. With it raised, register 28 is no
  // longer treated as lost in a call.
  flag_pic = 1;
  start_block(chain(empty_chain), 100);
  flag_pic = 0;
  EXPECT_FALSE(test_hard_reg_bit(regs_invalidated_by_call, 28));
}

// ---- Folding ---------------------------------------------------------------------------------

TEST_F(CseTest, ConstantsGoSecondAndSymbolsBeforeIntegers) {
  start_block(chain(empty_chain), 100);
  rtx s = gen_rtx(SYMBOL_REF, SImode, "s");
  EXPECT_EQ(text(fold_rtx(gen_rtx(PLUS, SImode, cint(4), reg(80)), nullptr)),
            "(plus:SI (reg:SI 80) (const_int 4))");
  // A symbol plus an integer is a constant of its own, symbol first.
  std::string ps = text(fold_rtx(gen_rtx(PLUS, SImode, cint(4), s), nullptr));
  // Only the order of the two parts is compared, so an expression wrapped around the sum makes no
  // difference.
  EXPECT_LT(ps.find("symbol_ref"), ps.find("const_int 4")) << ps;
  rtx keep = gen_rtx(PLUS, SImode, s, cint(4));
  std::string pk = text(fold_rtx(keep, nullptr));
  EXPECT_LT(pk.find("symbol_ref"), pk.find("const_int 4")) << pk;
}

TEST_F(CseTest, KnownNonzeroAddressesAndSelfComparisons) {
  start_block(chain(empty_chain), 100);
  rtx fp8 = gen_rtx(PLUS, SImode, frame_pointer_rtx, cint(8));
  // The address of a place in the frame cannot be zero, so the comparison is settled. The bare
  // symbol below gets no such assumption and its comparison stays.
  EXPECT_EQ(fold_rtx(gen_rtx(NE, SImode, fp8, const0_rtx), nullptr), const_true_rtx);
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "s");
  rtx t = gen_rtx(NE, SImode, sym, const0_rtx);
  EXPECT_EQ(get_code(fold_rtx(t, nullptr)), NE);
  make_new_qty(80);
  qty(reg_qty[80]).mode = SImode;
  // An integer register equals itself whatever it holds. The floating one below may hold a NaN,
  // which is not equal to itself, so that comparison has to stay.
  EXPECT_EQ(fold_rtx(gen_rtx(EQ, SImode, reg(80), reg(80)), nullptr), const_true_rtx);
  make_new_qty(81);
  qty(reg_qty[81]).mode = SFmode;
  rtx f = reg(81, SFmode);
  EXPECT_EQ(get_code(fold_rtx(gen_rtx(EQ, SImode, f, f), nullptr)), EQ);
}

TEST_F(CseTest, ALoadFromAJumpTableAtAKnownOffsetIsTheElement) {
  // The jump table is the addr_vec right behind label 5, with three elements of four bytes.
  rtx first = chain("(code_label 5 0 6 3 \"\")\n"
                    "(jump_insn 6 5 7 (addr_vec:SI [(label_ref 10) (label_ref 11) (label_ref 12)]) "
                    "-1 (nil) (nil))\n"
                    "(code_label 10 6 11 4 \"\")\n"
                    "(code_label 11 10 12 5 \"\")\n"
                    "(code_label 12 11 0 6 \"\")\n");
  start_block(first, 100);
  rtx table_ref = gen_rtx(LABEL_REF, SImode, find_insn(first, 5));
  rtx at8 = gen_rtx(MEM, SImode, gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, table_ref, cint(8))));
  rtx folded = fold_rtx(at8, nullptr);
  ASSERT_EQ(get_code(folded), LABEL_REF);
  // Offset 8 divided by the element size of 4 gives element 2, the reference to label 12. Offset
  // 12 would be element 3, one past the last, and the load comes back as the same rtx.
  EXPECT_EQ(label_ref_label(folded), find_insn(first, 12));
  // Past the end of the table nothing is known.
  rtx at12 =
      gen_rtx(MEM, SImode, gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, table_ref, cint(12))));
  EXPECT_EQ(fold_rtx(at12, nullptr), at12);
}

// ---- Whole runs ------------------------------------------------------------------------------

TEST_F(CseTest, ASecondComputationBecomesACopy) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 80) (plus:SI (reg:SI 90) (const_int 4))) -1 (nil) "
                    "(nil))\n"
                    "(insn 2 1 3 (set (reg:SI 81) (plus:SI (reg:SI 90) (const_int 4))) -1 (nil) "
                    "(nil))\n"
                    "(insn 3 2 0 (set (mem:SI (reg:SI 91)) (reg:SI 81)) -1 (nil) (nil))\n");
  // cse_main relies on what the scan records about where registers are used, so the scan runs
  // first, and over the same chain.
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // Register 80 already holds the sum, so insn 2 turns into a copy. The store in insn 3 then reads
  // 80 as well, the older of the two, and no longer depends on the copy.
  EXPECT_EQ(text(insn_pattern(find_insn(first, 2))), "(set (reg:SI 81) (reg:SI 80))");
  EXPECT_EQ(text(insn_pattern(find_insn(first, 3))), "(set (mem:SI (reg:SI 91)) (reg:SI 80))");
  EXPECT_FALSE(qty_live);
}

TEST_F(CseTest, ZeroThenConstantGetsEqualAndWasZeroNotes) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 80) (const_int 0)) -1 (nil) (nil))\n"
                    "(insn 2 1 3 (set (mem:SI (reg:SI 91)) (reg:SI 80)) -1 (nil) (nil))\n"
                    "(insn 3 2 4 (set (reg:SI 80) (const_int 5)) -1 (nil) (nil))\n"
                    "(insn 4 3 0 (set (mem:SI (reg:SI 91)) (reg:SI 80)) -1 (nil) (nil))\n");
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  rtx i3 = find_insn(first, 3);
  rtx eq = find_reg_note(i3, REG_EQUAL, nullptr);
  ASSERT_NE(eq, nullptr);
  EXPECT_EQ(text(xexp(eq, 0)), "(const_int 5)");
  rtx was0 = find_reg_note(i3, REG_WAS_0, nullptr);
  ASSERT_NE(was0, nullptr);
  // The note points to the insn that set the register to zero, by identity. The store in insn 2
  // lies between and does not disturb it.
  EXPECT_EQ(xexp(was0, 0), find_insn(first, 1));
}

TEST_F(CseTest, SumsOfAKnownSumAssociate) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 80) (plus:SI (reg:SI 90) (const_int 4))) -1 (nil) "
                    "(nil))\n"
                    "(insn 2 1 3 (set (reg:SI 81) (plus:SI (reg:SI 80) (const_int 8))) -1 (nil) "
                    "(nil))\n"
                    "(insn 3 2 4 (set (reg:SI 82) (ashiftrt:SI (reg:SI 90) (const_int 20))) -1 "
                    "(nil) (nil))\n"
                    "(insn 4 3 5 (set (reg:SI 83) (ashiftrt:SI (reg:SI 82) (const_int 20))) -1 "
                    "(nil) (nil))\n"
                    "(insn 5 4 6 (set (reg:SI 84) (ashift:SI (reg:SI 90) (const_int 20))) -1 "
                    "(nil) (nil))\n"
                    "(insn 6 5 7 (set (reg:SI 85) (ashift:SI (reg:SI 84) (const_int 20))) -1 "
                    "(nil) (nil))\n"
                    "(insn 7 6 0 (use (parallel [(reg:SI 81) (reg:SI 83) (reg:SI 85)])) -1 (nil) "
                    "(nil))\n");
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // 4 and 8 combine to 12, so insn 2 no longer needs register 80.
  EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 2)))),
            "(plus:SI (reg:SI 90) (const_int 12))");
  // Shifting right by 20 twice makes 40, more than a 32-bit register allows. For an arithmetic
  // shift 31 gives the same result, as only copies of the sign are left.
  EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 4)))),
            "(ashiftrt:SI (reg:SI 90) (const_int 31))");
  // A left shift by 40 would leave zero, which no single valid count expresses, so the two shifts
  // stay as they are.
  EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 6)))),
            "(ashift:SI (reg:SI 84) (const_int 20))");
}

// Comparisons of known values whose difference overflows keep their
// mathematical outcome.
TEST_F(CseTest, ComparisonsAtTheIntegerEdgesFoldToTheirTrueOutcome) {
  // INT_MIN - 1 wraps to INT_MAX, so an answer read off the sign of the difference would call
  // INT_MIN the greater. The unsigned rows read the same bits differently: INT_MIN is 2147483648
  // there and exceeds INT_MAX, and -1 is the largest value of all.
  struct {
    int a, b;
    rtx_code code;
    int expect;
  } cases[] = {
      {INT_MIN, 1, LT, 1},        {INT_MIN, 1, GT, 0},       {INT_MAX, -1, GT, 1},
      {INT_MAX, -1, LE, 0},       {INT_MIN, INT_MAX, LT, 1}, {INT_MAX, INT_MIN, GE, 1},
      {INT_MIN, INT_MAX, GTU, 1}, {-1, 1, LTU, 0},           {INT_MIN, 0, LT, 1},
      {0, INT_MIN, GT, 1},        {INT_MIN, INT_MIN, LE, 1}, {INT_MAX, INT_MAX - 1, GT, 1},
  };
  for (auto &c : cases) {
    // SetUp ran once for the whole test, so each case clears the chain and makes its registers
    // again.
    init_emit();
    while (max_reg_num() < 120)
      gen_reg_rtx(SImode);
    char buf[1024];
    std::snprintf(buf, sizeof buf,
                  "(insn 1 0 2 (set (reg:SI 80) (const_int %d)) -1 (nil) (nil))\n"
                  "(insn 2 1 3 (set (reg:SI 81) (const_int %d)) -1 (nil) (nil))\n"
                  "(insn 3 2 4 (set (reg:SI 82) (%s:SI (reg:SI 80) (reg:SI 81))) -1 (nil) (nil))\n"
                  "(insn 4 3 0 (set (mem:SI (reg:SI 91)) (reg:SI 82)) -1 (nil) (nil))\n",
                  c.a, c.b, rtx_name[c.code]);
    rtx first = chain(buf);
    reg_scan(first, max_reg_num(), 1);
    cse_main(first, max_reg_num(), 0, nullptr);
    // The outcome is read from the note on the comparison, which records the value found for
    // register 82.
    rtx note = find_reg_note(find_insn(first, 3), REG_EQUAL, nullptr);
    ASSERT_NE(note, nullptr) << buf;
    ASSERT_EQ(get_code(xexp(note, 0)), CONST_INT) << buf;
    EXPECT_EQ(intval(xexp(note, 0)), c.expect) << c.a << " " << rtx_name[c.code] << " " << c.b;
  }
}

TEST_F(CseTest, MemoryIsForgottenAfterAStoreThroughAPointerAndAfterACall) {
  rtx first = chain(
      "(insn 1 0 2 (set (reg:SI 80) (mem:SI (symbol_ref:SI (\"g\")))) -1 (nil) (nil))\n"
      "(insn 2 1 3 (set (mem:SI (reg:SI 90)) (const_int 7)) -1 (nil) (nil))\n"
      "(insn 3 2 4 (set (reg:SI 81) (mem:SI (symbol_ref:SI (\"g\")))) -1 (nil) (nil))\n"
      "(call_insn 4 3 5 (call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0)) -1 (nil) (nil) "
      "(nil))\n"
      "(insn 5 4 6 (set (reg:SI 82) (mem:SI (symbol_ref:SI (\"g\")))) -1 (nil) (nil))\n"
      "(insn 6 5 7 (set (reg:SI 83) (mem:SI (symbol_ref:SI (\"g\")))) -1 (nil) (nil))\n"
      "(insn 7 6 0 (use (parallel [(reg:SI 80) (reg:SI 81) (reg:SI 82) (reg:SI 83)])) -1 (nil) "
      "(nil))\n");
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // The address in register 90 may be that of "g", so the load after the store has to stay. The
  // call has the same effect on insn 5. Nothing is written between insns 5 and 6, so there the
  // second load becomes a copy.
  EXPECT_EQ(get_code(set_src(insn_pattern(find_insn(first, 3)))), MEM);
  EXPECT_EQ(get_code(set_src(insn_pattern(find_insn(first, 5)))), MEM);
  EXPECT_EQ(text(insn_pattern(find_insn(first, 6))), "(set (reg:SI 83) (reg:SI 82))");
}

TEST_F(CseTest, VolatileReadsAreNeverShared) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 80) (mem/v:SI (symbol_ref:SI (\"v\")))) -1 (nil) (nil))\n"
            "(insn 2 1 3 (set (reg:SI 81) (mem/v:SI (symbol_ref:SI (\"v\")))) -1 (nil) (nil))\n"
            "(insn 3 2 0 (use (parallel [(reg:SI 80) (reg:SI 81)])) -1 (nil) (nil))\n");
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // The second read has the same address and follows the first directly, with no store between.
  // Only the volatile mark stands against sharing it.
  EXPECT_EQ(get_code(set_src(insn_pattern(find_insn(first, 2)))), MEM);
}

TEST_F(CseTest, AFallThroughKnowsTheFailedEquality) {
  rtx first =
      chain("(jump_insn 1 0 2 (set (pc) (if_then_else (eq (reg:SI 80) (const_int 0)) (label_ref 5) "
            "(pc))) -1 (nil) (nil))\n"
            "(insn 2 1 3 (set (reg:SI 81) (ne:SI (reg:SI 80) (const_int 0))) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (mem:SI (reg:SI 90)) (reg:SI 81)) -1 (nil) (nil))\n"
            "(barrier 4 3 5)\n"
            "(code_label 5 4 6 7 \"\")\n"
            "(insn 6 5 0 (use (reg:SI 80)) -1 (nil) (nil))\n");
  // The text carries neither the target of a jump nor the number of uses of a label, so both are
  // filled in by hand before the scan.
  insn_jump_target_label(find_insn(first, 1)) = find_insn(first, 5);
  code_label_use_count(find_insn(first, 5)) = 1;
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // The jump leaves if register 80 is zero, so in the insn after it 80 is known to be nonzero and
  // the NE folds to 1.
  EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 2)))), "(const_int 1)");
}

// Skipping blocks: a conditional jump around a block that ends before the
// jump's single-use label lets the block after the label go on with what was
// known before the jump (register 80 is 3, so the comparison folds); a label
// between the jump and the end of the skipped block, which something else
// jumps to, ends that.
TEST_F(CseTest, ABlockIsSkippedOnlyWhenNoLabelComesBetween) {
  for (bool label_between : {false, true}) {
    SCOPED_TRACE(label_between ? "label between" : "no label between");
    if (label_between) {
      // The second round needs the fresh chain and registers that a new test would get. SetUp also
      // clears the flag, so it is raised after this.
      TearDown();
      SetUp();
    }
    flag_cse_skip_blocks = 1;
    std::string text4 =
        label_between ? "(code_label 4 3 5 8 \"\")\n" : "(note 4 3 5 \"\" NOTE_INSN_DELETED)\n";
    std::string t =
        "(insn 1 0 2 (set (reg:SI 80) (const_int 3)) -1 (nil) (nil))\n"
        "(jump_insn 2 1 3 (set (pc) (if_then_else (eq (reg:SI 81) (const_int 0)) (label_ref 6) "
        "(pc))) -1 (nil) (nil))\n"
        "(insn 3 2 4 (set (mem:SI (reg:SI 90)) (reg:SI 81)) -1 (nil) (nil))\n" +
        text4 +
        "(insn 5 4 6 (set (mem:SI (reg:SI 91)) (reg:SI 81)) -1 (nil) (nil))\n"
        "(code_label 6 5 7 7 \"\")\n"
        "(insn 7 6 8 (set (reg:SI 83) (eq:SI (reg:SI 80) (const_int 3))) -1 (nil) (nil))\n"
        "(insn 8 7 0 (use (reg:SI 83)) -1 (nil) (nil))\n";
    rtx first = chain(t.c_str());
    rtx label = find_insn(first, 6);
    insn_jump_target_label(find_insn(first, 2)) = label;
    code_label_use_count(label) = 1;
    // No jump in the text goes to label 4; the count stands for one from elsewhere. Code could
    // thus arrive there without passing insn 1.
    if (label_between)
      code_label_use_count(find_insn(first, 4)) = 1;
    reg_scan(first, max_reg_num(), 1);
    cse_main(first, max_reg_num(), 0, nullptr);
    EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 7)))),
              label_between ? "(eq:SI (reg:SI 80) (const_int 3))" : "(const_int 1)");
  }
}

TEST_F(CseTest, AJumpThatIsNeverTakenGoes) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 80) (const_int 3)) -1 (nil) (nil))\n"
            "(jump_insn 2 1 3 (set (pc) (if_then_else (eq (reg:SI 80) (const_int 0)) (label_ref 5) "
            "(pc))) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (mem:SI (reg:SI 90)) (reg:SI 80)) -1 (nil) (nil))\n"
            "(note 4 3 5 \"\" NOTE_INSN_DELETED)\n"
            "(code_label 5 4 6 7 \"\")\n"
            "(insn 6 5 0 (use (reg:SI 80)) -1 (nil) (nil))\n");
  rtx label = find_insn(first, 5);
  insn_jump_target_label(find_insn(first, 2)) = label;
  code_label_use_count(label) = 1;
  reg_scan(first, max_reg_num(), 1);
  // The nonzero result reports that jumps were changed.
  EXPECT_NE(cse_main(first, max_reg_num(), 0, nullptr), 0);
  rtx j = find_insn(first, 2);
  // Register 80 is 3, so the test for zero fails and the jump does nothing. It turns into a note
  // in its old place and gives up its use of the label, whose count falls to 0.
  EXPECT_EQ(get_code(j), NOTE);
  EXPECT_EQ(note_line_or_kind(j), NOTE_INSN_DELETED);
  EXPECT_EQ(code_label_use_count(label), 0);
}

TEST_F(CseTest, AJumpThatIsAlwaysTakenBecomesUnconditional) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 80) (const_int 0)) -1 (nil) (nil))\n"
            "(jump_insn 2 1 3 (set (pc) (if_then_else (eq (reg:SI 80) (const_int 0)) (label_ref 6) "
            "(pc))) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (mem:SI (reg:SI 90)) (reg:SI 80)) -1 (nil) (nil))\n"
            "(note 4 3 5 (\"a.c\") 7)\n"
            "(insn 5 4 6 (set (mem:SI (reg:SI 90)) (const_int 2)) -1 (nil) (nil))\n"
            "(code_label 6 5 7 7 \"\")\n"
            "(insn 7 6 0 (use (reg:SI 80)) -1 (nil) (nil))\n");
  rtx label = find_insn(first, 6);
  insn_jump_target_label(find_insn(first, 2)) = label;
  // One more use than the chain shows, so the label's count does not reach zero while its jump is
  // being replaced.
  code_label_use_count(label) = 2;
  reg_scan(first, max_reg_num(), 1);
  EXPECT_NE(cse_main(first, max_reg_num(), 0, nullptr), 0);
  // Insns 3 and 5 lie between the jump and its label and can no longer be reached.
  EXPECT_FALSE(linked(first, 3));
  EXPECT_FALSE(linked(first, 5));
  EXPECT_NE(find_insn(first, 4), nullptr); // the line note stays
  rtx jump = nullptr;
  // The unconditional jump may be a new insn with a new number, so it is looked for by its code.
  for (rtx p = first; p; p = insn_next(p))
    if (get_code(p) == JUMP_INSN)
      jump = p;
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(simplejump_p(jump));
  bool barrier = false;
  // Control does not pass an unconditional jump, and the chain has to say so with a barrier before
  // the next label.
  for (rtx p = insn_next(jump); p && get_code(p) != CODE_LABEL; p = insn_next(p))
    barrier |= get_code(p) == BARRIER;
  EXPECT_TRUE(barrier);
}

// The loop from label 4 is entered only by its own back jump 7.  Insn 6
// becomes unconditional, so jump 7 goes as unreachable; label 4 loses its
// last use, and since a barrier comes before it the whole loop goes, the new
// jump with it.  No barrier may then be put after that deleted jump.
TEST_F(CseTest, AJumpDeletedWithTheCodeItMadeUnreachableGetsNoBarrier) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 80) (const_int 1)) -1 (nil) (nil))\n"
            "(jump_insn 2 1 3 (set (pc) (label_ref 9)) -1 (nil) (nil))\n"
            "(barrier 3 2 4)\n"
            "(code_label 4 3 5 7 \"\")\n"
            "(insn 5 4 6 (set (reg:SI 81) (const_int 0)) -1 (nil) (nil))\n"
            "(jump_insn 6 5 8 (set (pc) (if_then_else (eq (reg:SI 81) (const_int 0)) (label_ref 9) "
            "(pc))) -1 (nil) (nil))\n"
            "(insn 8 6 7 (set (mem:SI (reg:SI 90)) (reg:SI 81)) -1 (nil) (nil))\n"
            "(jump_insn 7 8 10 (set (pc) (label_ref 4)) -1 (nil) (nil))\n"
            "(barrier 10 7 9)\n"
            "(code_label 9 10 11 8 \"\")\n"
            "(insn 11 9 0 (use (reg:SI 80)) -1 (nil) (nil))\n");
  rtx loop = find_insn(first, 4), out = find_insn(first, 9);
  insn_jump_target_label(find_insn(first, 2)) = out;
  insn_jump_target_label(find_insn(first, 6)) = out;
  insn_jump_target_label(find_insn(first, 7)) = loop;
  code_label_use_count(loop) = 1;
  // Label 9 is the target of insns 2 and 6, label 4 that of insn 7 alone.
  code_label_use_count(out) = 2;
  reg_scan(first, max_reg_num(), 1);
  EXPECT_NE(cse_main(first, max_reg_num(), 0, nullptr), 0);
  for (int uid : {4, 5, 6, 7, 8})
    EXPECT_FALSE(linked(first, uid)) << uid;
  std::vector<rtx_code> codes;
  for (rtx p = first; p; p = insn_next(p)) {
    // A deleted insn must be out of the chain as well as marked; one still linked would show that
    // something was attached to it after its deletion.
    EXPECT_FALSE(insn_deleted(p)) << insn_uid(p);
    if (get_code(p) != NOTE)
      codes.push_back(get_code(p));
  }
  // What remains is insn 1, jump 2 with its barrier, label 9 and insn 11. Only jump 2 still uses
  // label 9, so its count falls from 2 to 1.
  EXPECT_EQ(codes, (std::vector<rtx_code>{INSN, JUMP_INSN, BARRIER, CODE_LABEL, INSN}));
  EXPECT_EQ(code_label_use_count(out), 1);
}

TEST_F(CseTest, ACopyIntoTheLongerLivedRegisterIsTurnedAround) {
  rtx first =
      chain("(note 9 0 1 \"\" NOTE_INSN_DELETED)\n"
            "(insn 1 9 2 (set (reg:SI 90) (plus:SI (reg:SI 70) (const_int 1))) -1 (nil) (nil))\n"
            "(insn 2 1 3 (set (reg:SI 80) (reg:SI 90)) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (mem:SI (reg:SI 71)) (reg:SI 90)) -1 (nil) (nil))\n"
            "(code_label 4 3 5 7 \"\")\n"
            "(insn 5 4 0 (use (reg:SI 80)) -1 (nil) (nil))\n");
  // Label 4 ends the block. Register 80 is read after it and 90 is not, which makes 80 the longer
  // lived of the two.
  code_label_use_count(find_insn(first, 4)) = 1;
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // The sum now goes straight into register 80 and the store reads it there. What is left of the
  // copy sets register 90, which nothing in the chain reads any more.
  EXPECT_EQ(text(insn_pattern(find_insn(first, 1))),
            "(set (reg:SI 80) (plus:SI (reg:SI 70) (const_int 1)))");
  EXPECT_EQ(text(insn_pattern(find_insn(first, 2))), "(set (reg:SI 90) (reg:SI 80))");
  EXPECT_EQ(text(insn_pattern(find_insn(first, 3))), "(set (mem:SI (reg:SI 71)) (reg:SI 80))");
}

TEST_F(CseTest, DestinationsInsideALibraryCallAreNotRecorded) {
  rtx first =
      chain("(note 9 0 1 \"\" NOTE_INSN_DELETED)\n"
            "(insn 1 9 2 (set (reg:SI 80) (plus:SI (reg:SI 70) (const_int 1))) -1 (nil) "
            "(insn_list:REG_LIBCALL 2 (nil)))\n"
            "(insn 2 1 3 (set (reg:SI 81) (reg:SI 80)) -1 (nil) (insn_list:REG_RETVAL 1 (nil)))\n"
            "(insn 3 2 4 (set (reg:SI 82) (plus:SI (reg:SI 70) (const_int 1))) -1 (nil) (nil))\n"
            "(insn 4 3 0 (use (parallel [(reg:SI 81) (reg:SI 82)])) -1 (nil) (nil))\n");
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // Insns 1 and 2 form the library call. Its inner register 80 holds the same sum, but a copy from
  // it would make insn 3 depend on the inside of the block, so the sum is computed again.
  EXPECT_EQ(get_code(set_src(insn_pattern(find_insn(first, 3)))), PLUS);
}

TEST_F(CseTest, FrameAddressesAreLeftAsTheyAre) {
  rtx first = chain(
      "(note 9 0 1 \"\" NOTE_INSN_DELETED)\n"
      "(insn 1 9 2 (set (reg:SI 80) (plus:SI (reg:SI 30 fp) (const_int 8))) -1 (nil) (nil))\n"
      "(insn 2 1 3 (set (reg:SI 81) (mem:SI (plus:SI (reg:SI 30 fp) (const_int 8)))) -1 (nil) "
      "(nil))\n"
      "(insn 3 2 0 (use (reg:SI 81)) -1 (nil) (nil))\n");
  // The hard registers of the notation are the shared ones in the compiler.
  for (int uid : {1, 2}) {
    rtx src = set_src(insn_pattern(find_insn(first, uid)));
    rtx sum = uid == 1 ? src : mem_address(src);
    // share() replaces pseudos only, so the frame pointer read from the text is still an object of
    // its own. The shared one is put in its place.
    xexp(sum, 0) = frame_pointer_rtx;
  }
  reg_scan(first, max_reg_num(), 1);
  cse_main(first, max_reg_num(), 0, nullptr);
  // Register 80 holds the same address, and yet the load keeps the frame pointer and its offset.
  EXPECT_EQ(text(set_src(insn_pattern(find_insn(first, 2)))),
            "(mem:SI (plus:SI (reg:SI 30 $fp) (const_int 8)))");
}

// ---- Dead insns ------------------------------------------------------------------------------

TEST_F(CseTest, DeadSetsGoInOneBackwardWalk) {
  rtx first =
      chain("(note 12 0 1 \"\" NOTE_INSN_DELETED)\n"
            "(insn 1 12 2 (set (reg:SI 80) (reg:SI 70)) -1 (nil) (nil))\n"
            "(insn 2 1 3 (set (reg:SI 81) (plus:SI (reg:SI 80) (const_int 1))) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (reg:SI 82) (reg:SI 82)) -1 (nil) (nil))\n"
            "(insn 4 3 5 (set (reg:SI 83) (plus:SI (reg:SI 83) (const_int 1))) -1 (nil) (nil))\n"
            "(insn 5 4 6 (set (reg:SI 84) (reg:SI 71)) -1 (nil) (nil))\n"
            "(insn 6 5 7 (set (reg:SI 85) (reg:SI 72)) -1 (nil) (expr_list:REG_EQUAL (reg:SI 84) "
            "(nil)))\n"
            "(insn 7 6 8 (set (reg:SI 4) (reg:SI 73)) -1 (nil) (nil))\n"
            "(insn 8 7 9 (set (mem:SI (reg:SI 74)) (reg:SI 85)) -1 (nil) (nil))\n"
            "(insn 9 8 10 (set (reg:SI 86) (mem/v:SI (reg:SI 74))) -1 (nil) (nil))\n"
            "(insn 10 9 11 (use (reg:SI 82)) -1 (nil) (nil))\n"
            "(note 11 10 0 \"\" NOTE_INSN_DELETED)\n");
  // Going backwards, insn 2 goes first because register 81 is not read. With it goes the only read
  // of register 80, so insn 1 falls in the same walk. Insn 4 reads register 83 only to set it
  // again, which does not count as a use.
  delete_dead_from_cse(first, max_reg_num());
  EXPECT_FALSE(linked(first, 1));
  EXPECT_FALSE(linked(first, 2));
  EXPECT_FALSE(linked(first, 3)); // a copy to itself, although read later
  EXPECT_FALSE(linked(first, 4));
  EXPECT_TRUE(linked(first, 5)); // read by a REG_EQUAL note
  EXPECT_TRUE(linked(first, 6));
  // Insn 7 stays because it sets a hard register, insn 8 because it writes memory, and insn 9
  // because its read is volatile, although register 86 is not used.
  EXPECT_TRUE(linked(first, 7));
  EXPECT_TRUE(linked(first, 8));
  EXPECT_TRUE(linked(first, 9));
}

TEST_F(CseTest, NothingInsideALibraryCallBlockIsDeleted) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 80) (reg:SI 70)) -1 (nil) (insn_list:REG_LIBCALL 3 (nil)))\n"
            "(insn 2 1 3 (set (reg:SI 81) (reg:SI 80)) -1 (nil) (nil))\n"
            "(insn 3 2 4 (set (reg:SI 82) (reg:SI 81)) -1 (nil) (insn_list:REG_RETVAL 1 (nil)))\n"
            "(insn 4 3 5 (parallel [(set (reg:SI 83) (reg:SI 70)) (clobber (reg:SI 4))]) -1 (nil) "
            "(nil))\n"
            "(note 5 4 0 \"\" NOTE_INSN_DELETED)\n");
  // Register 82 is not read anywhere, but insns 1 to 3 are tied together by their notes and stay
  // whole. Insn 4 stands outside the block and goes, its clobber of a hard register being no
  // reason to keep it.
  delete_dead_from_cse(first, max_reg_num());
  EXPECT_TRUE(linked(first, 1));
  EXPECT_TRUE(linked(first, 2));
  EXPECT_TRUE(linked(first, 3));
  EXPECT_FALSE(linked(first, 4));
}

TEST_F(CseTest, TheLowPartOfAMemoryReferenceEndsWhereItEnds) {
  rtx m = gen_rtx(MEM, SImode, reg(80));
  int saved = target_flags;
  target_flags |= 0x10000; // big-endian
  rtx low = gen_lowpart_if_possible(QImode, m);
  // SetUp does not set target_flags again for each test, so the old value is put back at once,
  // before an ASSERT could leave the test.
  target_flags = saved;
  ASSERT_NE(low, nullptr);
  // On big-endian the low byte of a four-byte word is the last one, hence the offset 3. On
  // little-endian it is the first, and the address stays a bare register.
  EXPECT_EQ(text(low), "(mem:QI (plus:SI (reg:SI 80) (const_int 3)))");
  rtx low_el = gen_lowpart_if_possible(QImode, m);
  ASSERT_NE(low_el, nullptr);
  EXPECT_EQ(text(low_el), "(mem:QI (reg:SI 80))");
}

} // namespace
