// The table reset at the cost of its written entries: after any mix of
// writes, reads and resets it must read as a plain vector assigned afresh at
// every reset, and a reset must not depend on entries it did not list.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/cleared-table.h"

namespace {

// A plain vector standing for the table: assigned afresh at every reset.
template <typename T> struct model {
  std::vector<T> values;
  void reset(size_t size, T fill) { values.assign(size, fill); }
};

template <typename T> void expect_same(const cleared_table<T> &table, const model<T> &m) {
  ASSERT_EQ(table.size(), m.values.size());
  for (size_t i = 0; i < m.values.size(); i++) {
    EXPECT_EQ(table.get(i), m.values[i]) << "entry " << i;
    EXPECT_EQ(table.data()[i], m.values[i]) << "entry " << i << " through data()";
  }
}

TEST(ClearedTable, ResetPutsBackEveryWrittenEntry) {
  // Sizes that grow, shrink and grow again past the storage, as a
  // function's register count does between loops and as a smaller table
  // does in a second user.
  const size_t sizes[] = {10, 40, 40, 5, 60, 60, 1, 0, 80};
  cleared_table<short> table;
  model<short> m;
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (size_t size : sizes) {
    table.reset(size);
    m.reset(size, 0);
    expect_same(table, m);
    if (size == 0)
      continue;
    for (int k = 0; k < 30; k++) {
      size_t i = next() % size;
      short v = static_cast<short>(next() % 7) - 3;
      table[i] = v;
      m.values[i] = v;
      // A write of the fill value leaves the entry listed all the same.
      if (k % 5 == 0) {
        table[i] = 0;
        m.values[i] = 0;
      }
    }
    expect_same(table, m);
  }
}

TEST(ClearedTable, EachEntryIsListedOnceAndReadsListNothing) {
  cleared_table<int> table(-1);
  table.reset(8);
  EXPECT_EQ(table.get(3), -1);
  const cleared_table<int> &view = table;
  EXPECT_EQ(view[5], -1);
  EXPECT_TRUE(table.written().empty());
  table[5] = 7;
  table[2] = 1;
  table[5] = 9;
  table[2]++;
  EXPECT_EQ(table.written(), (std::vector<size_t>{5, 2}));
  EXPECT_EQ(table.get(5), 9);
  EXPECT_EQ(table.get(2), 2);
  table.reset(8);
  EXPECT_TRUE(table.written().empty());
  for (size_t i = 0; i < 8; i++)
    EXPECT_EQ(table.get(i), -1) << "entry " << i;
}

TEST(ClearedTable, ResetWithAFillByEntry) {
  // A map of every number to twice itself, as the unroller's register map
  // is of every register to itself: written entries go back to their own
  // fill, entries added by growth get theirs.
  auto twice = [](size_t i) { return static_cast<int>(2 * i); };
  cleared_table<int> table;
  model<int> m;
  const size_t sizes[] = {6, 6, 12, 3, 20};
  for (size_t size : sizes) {
    table.reset_with(size, twice);
    m.values.resize(size);
    for (size_t i = 0; i < size; i++)
      m.values[i] = twice(i);
    expect_same(table, m);
    for (size_t i = 0; i < size; i += 2) {
      table[i] = -1;
      m.values[i] = -1;
    }
    expect_same(table, m);
  }
}

TEST(ClearedTable, AssignFromCopiesTheWrittenEntries) {
  cleared_table<short> from, to;
  to.reset(30);
  to[25] = 4; // left over from an earlier use: must not survive the copy
  from.reset(20);
  from[3] = 2;
  from[17] = -1;
  from[9] = 0;
  to.assign_from(from);
  model<short> m;
  m.reset(20, 0);
  m.values[3] = 2;
  m.values[17] = -1;
  expect_same(to, m);
  to.reset(30);
  EXPECT_EQ(to.get(25), 0);
}

} // namespace
