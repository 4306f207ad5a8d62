// The dependence links of the scheduler on small chains.
#include <string>
#include <utility>
#include <vector>

#include "sched/sched-internal.h"
#include "sched-fixture.h"

namespace {

struct DepsTest : ChainTest {
  // The scheduling pass whose dependence analysis is looked at.
  sched::sched_run run;

  void analyze(rtx head, rtx tail) {
    int n = max_reg_num();
    run.clear_register_dependences(n);
    run.insn_luid.assign(4 * (get_max_uid() + 1), 0);
    run.sched_before_next_call = rtx_alloc(INSN);
    insn_dependence_links(run.sched_before_next_call) = nullptr;
    run.pending_read_insns = run.pending_read_mems = nullptr;
    run.pending_write_insns = run.pending_write_mems = nullptr;
    run.pending_lists_length = 0;
    run.last_pending_memory_flush = nullptr;
    run.last_function_call = nullptr;
    run.sched_analyze(head, tail);
  }
  // The kind of insn's link to elem, or -1 without one.
  static int link_kind(rtx insn, rtx elem) {
    rtx link = sched::find_insn_list(elem, insn_dependence_links(insn));
    return link ? get_reg_note_kind(link) : -1;
  }
};

TEST_F(DepsTest, OneLinkPerPairWithTheStrongestKind) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                    "(insn 2 1 0 (set (reg:SI 3 v1) (const_int 2)) -1 (nil) (nil))\n");
  rtx a = first, b = insn_next(first);
  run.add_dependence(b, a, REG_DEP_OUTPUT);
  run.add_dependence(b, a, REG_DEP_ANTI);
  EXPECT_EQ(link_kind(b, a), REG_DEP_ANTI);
  run.add_dependence(b, a, REG_DEP_OUTPUT);
  EXPECT_EQ(link_kind(b, a), REG_DEP_ANTI);
  run.add_dependence(b, a, 0);
  EXPECT_EQ(link_kind(b, a), 0);
  EXPECT_EQ(xexp(insn_dependence_links(b), 1), nullptr);
  run.add_dependence(a, a, 0);
  EXPECT_EQ(insn_dependence_links(a), nullptr);
}

TEST_F(DepsTest, ADependenceOnAGroupGoesToItsLastInsn) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 2 v0) (const_int 1)) -1 (nil) (nil))\n"
                    "(insn 2 1 3 (use (reg:SI 2 v0)) -1 (nil) (nil))\n"
                    "(insn 3 2 4 (use (reg:SI 4 a0)) -1 (nil) (nil))\n"
                    "(insn 4 3 0 (set (reg:SI 3 v1) (const_int 2)) -1 (nil) (nil))\n");
  rtx i1 = first, i2 = find(first, 2), i3 = find(first, 3), i4 = find(first, 4);
  set_insn_sched_group(i2, true);
  set_insn_sched_group(i3, true);
  run.add_dependence(i4, i1, 0);
  EXPECT_EQ(link_kind(i4, i1), -1);
  EXPECT_EQ(link_kind(i4, i3), 0);
  // The group's own last member records nothing on itself.
  run.add_dependence(i3, i1, 0);
  EXPECT_EQ(insn_dependence_links(i3), nullptr);
}

TEST_F(DepsTest, ReadAndWriteOfOneRegisterDependsOnThePreviousSetter) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n"
                    "(insn 2 1 3 (set (reg:SI 72) (plus:SI (reg:SI 72) (const_int 1))) -1 (nil) "
                    "(nil))\n"
                    "(insn 3 2 4 (set (reg:SI 73) (reg:SI 72)) -1 (nil) (nil))\n"
                    "(insn 4 3 0 (set (reg:SI 72) (const_int 5)) -1 (nil) (nil))\n");
  rtx i1 = first, i2 = find(first, 2), i3 = find(first, 3), i4 = find(first, 4);
  analyze(i1, i4);
  EXPECT_EQ(link_kind(i2, i1), 0);
  EXPECT_EQ(link_kind(i2, i2), -1);
  EXPECT_EQ(link_kind(i3, i2), 0);
  EXPECT_EQ(link_kind(i3, i1), -1);
  // The next setter waits for the readers (anti, which also covers the
  // output dependence on insn 2) and for nothing before the last setter.
  EXPECT_EQ(link_kind(i4, i3), REG_DEP_ANTI);
  EXPECT_EQ(link_kind(i4, i2), REG_DEP_ANTI);
  EXPECT_EQ(link_kind(i4, i1), -1);
}

TEST_F(DepsTest, TheUsesBeforeACallAreScheduledWithIt) {
  rtx first =
      chain("(insn 1 0 2 (set (reg:SI 4 a0) (const_int 1)) -1 (nil) (nil))\n"
            "(insn 2 1 3 (use (reg:SI 4 a0)) -1 (nil) (nil))\n"
            "(call_insn 3 2 0 (call (mem:SI (symbol_ref:SI (\"f\"))) (const_int 0)) -1 (nil) (nil) "
            "(nil))\n");
  rtx i1 = first, i2 = find(first, 2), i3 = find(first, 3);
  analyze(i1, i3);
  EXPECT_TRUE(insn_sched_group(i3));
  EXPECT_FALSE(insn_sched_group(i2));
  // The use's link to the argument setter is copied onto the call.
  EXPECT_EQ(link_kind(i2, i1), 0);
  EXPECT_EQ(link_kind(i3, i1), 0);
}

// (elem, kind) of each of insn's links, head first.
std::vector<std::pair<rtx, int>> links_of(rtx insn) {
  std::vector<std::pair<rtx, int>> out;
  for (rtx link = insn_dependence_links(insn); link; link = xexp(link, 1))
    out.emplace_back(xexp(link, 0), get_reg_note_kind(link));
  return out;
}

// A chain of n register sets, uids 1..n.
std::string set_chain(int n) {
  std::string text;
  for (int i = 1; i <= n; i++)
    text += "(insn " + std::to_string(i) + " " + std::to_string(i - 1) + " " +
            std::to_string(i == n ? 0 : i + 1) + " (set (reg:SI " + std::to_string(50 + i) +
            ") (const_int 1)) -1 (nil) (nil))\n";
  return text;
}

TEST_F(DepsTest, ABatchBuildsTheListAddDependenceWould) {
  rtx first = chain(set_chain(30).c_str());
  rtx target = find(first, 30);
  // Insns 12 and 13 follow 11 as a group: a dependence on 11 goes to 13.
  set_insn_sched_group(find(first, 12), true);
  set_insn_sched_group(find(first, 13), true);
  struct step {
    int uid, kind;
  };
  // Past the direct additions, with repeats that keep or strengthen a kind,
  // the group, the insn itself, links there before the batch and new ones.
  const std::vector<step> steps = {
      {1, REG_DEP_OUTPUT},
      {2, REG_DEP_ANTI},
      {3, 0},
      {1, REG_DEP_ANTI},
      {4, REG_DEP_OUTPUT},
      {5, REG_DEP_ANTI},
      {6, 0},
      {7, REG_DEP_ANTI},
      {8, REG_DEP_ANTI},
      {9, REG_DEP_OUTPUT},
      {1, 0},
      {2, REG_DEP_OUTPUT},
      {11, REG_DEP_ANTI},
      {13, REG_DEP_OUTPUT},
      {11, 0},
      {30, 0},
      {20, REG_DEP_ANTI},
      {21, REG_DEP_OUTPUT},
      {20, REG_DEP_OUTPUT},
      {22, 0},
      {25, REG_DEP_ANTI},
      {26, REG_DEP_ANTI},
      {25, 0},
      {4, 0},
      {27, REG_DEP_OUTPUT},
      {28, REG_DEP_ANTI},
      {29, REG_DEP_OUTPUT},
      {27, REG_DEP_ANTI},
  };
  for (int before : {0, 3}) {
    SCOPED_TRACE(before);
    auto start = [&] {
      insn_dependence_links(target) = nullptr;
      for (int k = 0; k < before; k++)
        run.add_dependence(target, find(first, 14 + k), REG_DEP_ANTI);
      run.add_dependence(target, find(first, 5), REG_DEP_OUTPUT);
    };
    start();
    for (const step &s : steps)
      run.add_dependence(target, find(first, s.uid), s.kind);
    auto expected = links_of(target);
    start();
    sched::dependence_batch deps{run, target};
    for (const step &s : steps)
      deps.add(find(first, s.uid), s.kind);
    EXPECT_TRUE(deps.indexed);
    EXPECT_EQ(links_of(target), expected);
  }
}

TEST_F(DepsTest, BatchesOnTwoInsnsTakingTurnsKeepTheirOwnLists) {
  rtx first = chain(set_chain(30).c_str());
  rtx a = find(first, 29), b = find(first, 30);
  auto uids = [](int k) { return std::pair<int, int>{1 + (k * 7) % 20, 1 + (k * 11) % 25}; };
  for (int k = 0; k < 40; k++) {
    run.add_dependence(a, find(first, uids(k).first), k % 3 == 0 ? 0 : REG_DEP_ANTI);
    run.add_dependence(b, find(first, uids(k).second), k % 2 == 0 ? REG_DEP_OUTPUT : 0);
  }
  auto expected_a = links_of(a), expected_b = links_of(b);
  insn_dependence_links(a) = insn_dependence_links(b) = nullptr;
  sched::dependence_batch on_a{run, a}, on_b{run, b};
  for (int k = 0; k < 40; k++) {
    on_a.add(find(first, uids(k).first), k % 3 == 0 ? 0 : REG_DEP_ANTI);
    on_b.add(find(first, uids(k).second), k % 2 == 0 ? REG_DEP_OUTPUT : 0);
  }
  EXPECT_EQ(links_of(a), expected_a);
  EXPECT_EQ(links_of(b), expected_b);
}

TEST_F(DepsTest, TheSetterAfterManyReadersWaitsForEachOnce) {
  std::string text = "(insn 1 0 2 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n";
  const int readers = 40;
  for (int i = 2; i <= readers + 1; i++)
    text += "(insn " + std::to_string(i) + " " + std::to_string(i - 1) + " " +
            std::to_string(i + 1) +
            " (set (reg:SI 73) (plus:SI (reg:SI 72) (reg:SI 72))) -1 (nil) (nil))\n";
  int last = readers + 2;
  text += "(insn " + std::to_string(last) + " " + std::to_string(last - 1) +
          " 0 (set (reg:SI 72) (const_int 5)) -1 (nil) (nil))\n";
  rtx first = chain(text.c_str());
  rtx setter = find(first, last);
  analyze(first, setter);
  // The output link on the last setter (added last, so first), then one
  // anti link per reader, oldest first, however often each reads.
  auto links = links_of(setter);
  ASSERT_EQ(links.size(), static_cast<size_t>(readers) + 1);
  EXPECT_EQ(links[0].first, first);
  EXPECT_EQ(links[0].second, REG_DEP_OUTPUT);
  for (int i = 1; i <= readers; i++) {
    EXPECT_EQ(insn_uid(links[i].first), i + 1);
    EXPECT_EQ(links[i].second, REG_DEP_ANTI);
  }
}

} // namespace

namespace {

// An insn that orders every register (a volatile unspec) becomes the last
// setter of every register not set after it: a later reader of such a
// register depends on it, not on the setter before it, and a second such
// insn depends on the first, on the setters after it and on the readers
// since, each once, in the order of the registers.
TEST_F(DepsTest, AnInsnOrderingEveryRegisterIsTheSetterOfThoseNotSetSince) {
  rtx first = chain("(insn 1 0 2 (set (reg:SI 72) (const_int 1)) -1 (nil) (nil))\n"
                    "(insn 2 1 3 (set (reg:SI 73) (reg:SI 72)) -1 (nil) (nil))\n"
                    "(insn 3 2 4 (unspec_volatile [(const_int 0)] 0) -1 (nil) (nil))\n"
                    "(insn 4 3 5 (set (reg:SI 74) (reg:SI 72)) -1 (nil) (nil))\n"
                    "(insn 5 4 6 (set (reg:SI 72) (const_int 2)) -1 (nil) (nil))\n"
                    "(insn 6 5 7 (set (reg:SI 75) (plus:SI (reg:SI 72) (reg:SI 76))) -1 (nil) "
                    "(nil))\n"
                    "(insn 7 6 8 (unspec_volatile [(const_int 0)] 0) -1 (nil) (nil))\n"
                    "(insn 8 7 0 (set (reg:SI 77) (plus:SI (reg:SI 73) (reg:SI 75))) -1 (nil) "
                    "(nil))\n");
  rtx i[9] = {};
  for (int uid = 1; uid <= 8; uid++)
    i[uid] = find(first, uid);
  analyze(i[1], i[8]);
  EXPECT_EQ(link_kind(i[3], i[2]), 0);
  EXPECT_EQ(link_kind(i[4], i[3]), 0);
  EXPECT_EQ(link_kind(i[4], i[1]), -1) << "insn 3 stands between";
  EXPECT_EQ(link_kind(i[5], i[4]), REG_DEP_ANTI);
  EXPECT_EQ(link_kind(i[5], i[3]), REG_DEP_OUTPUT);
  EXPECT_EQ(link_kind(i[6], i[5]), 0);
  EXPECT_EQ(link_kind(i[6], i[3]), 0) << "register 76, never set, was set by insn 3";
  std::vector<std::pair<rtx, int>> expected = {{i[4], 0}, {i[5], 0}, {i[6], 0}, {i[3], 0}};
  EXPECT_EQ(links_of(i[7]), expected);
  std::vector<std::pair<rtx, int>> after = {{i[7], 0}};
  EXPECT_EQ(links_of(i[8]), after) << "insn 7 set both registers insn 8 reads";
}

} // namespace
