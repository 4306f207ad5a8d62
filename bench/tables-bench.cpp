// The cost per item of the identifier table, the type hash and the
// permanence check as the number of items grows: each figure should stay
// flat from one size to the next.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

tree make_int_type(int precision, bool uns, machine_mode mode) {
  tree t = make_node(integer_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  as_type(t)->mode = mode;
  t->unsigned_flag = uns;
  as_type(t)->size = build_int_2(static_cast<uint32_t>(precision), 0);
  as_type(t)->align = precision;
  return t;
}

tree bench_char_type, bench_unsigned_type;

// Only 8 bits is told apart, and there uns is ignored; a request for 16 or 64 bits gets a 32-bit
// type.
tree type_for_size(unsigned precision, int uns) {
  if (precision == 8)
    return bench_char_type;
  return uns ? bench_unsigned_type : integer_type_node;
}

// Installed as the convert hook in begin_trees. A constant is rebuilt as a new node before it is
// retyped, so the caller's node keeps its own type; force_fit_type then adjusts the value to the
// new type.
tree convert_int(tree type, tree expr) {
  if (expr->code != integer_cst)
    return build1(nop_expr, type, expr);
  tree t = build_int_2(tree_int_cst_low(expr), tree_int_cst_high(expr));
  t->type = type;
  force_fit_type(t, 0);
  return t;
}

// Runs once per size in main, before any tree is built. The hooks are cleared first, so only the
// two assigned here are set.
void begin_trees() {
  init_obstacks();
  init_tree_codes();
  set_identifier_size(sizeof(tree_identifier));
  lang_hooks = lang_tree_hooks{};
  lang_hooks.convert = convert_int;
  lang_hooks.type_for_size = type_for_size;
  error_mark_node = make_node(error_mark);
  error_mark_node->type = error_mark_node;
  void_type_node = make_node(void_type);
  integer_type_node = make_int_type(32, false, SImode);
  // make_int_type builds the size constant before integer_type_node exists, so its type can only
  // be filled in afterwards.
  as_type(integer_type_node)->size->type = integer_type_node;
  sizetype = make_int_type(32, true, SImode);
  bench_unsigned_type = make_int_type(32, true, SImode);
  bench_char_type = make_int_type(8, false, QImode);
  integer_zero_node = build_int_2(0, 0);
  integer_one_node = build_int_2(1, 0);
  size_zero_node = build_int_2(0, 0);
  size_zero_node->type = sizetype;
  size_one_node = build_int_2(1, 0);
  size_one_node->type = sizetype;
}

using bench_clock = std::chrono::steady_clock;

// n is the number of operations between the two times, which for the last column is 1000 rather
// than the table's size.
double ns_per(bench_clock::time_point t0, bench_clock::time_point t1, size_t n) {
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(n);
}

} // namespace

int main() {
  std::printf("%10s %14s %14s %14s %14s\n", "items", "new ident", "found ident", "array type",
              "permanent_p");
  // Each size must be a multiple of 1000 and not zero for the sampling stride below to spread
  // evenly.
  for (size_t n : {10000u, 50000u, 100000u, 200000u, 400000u}) {
    begin_trees();
    // The strings are made before the clock starts, so formatting them is not timed.
    std::vector<std::string> names;
    for (size_t i = 0; i < n; i++)
      names.push_back("ident_" + std::to_string(i));
    auto t0 = bench_clock::now();
    for (const std::string &name : names)
      get_identifier(name.c_str());
    auto t1 = bench_clock::now();
    // The same names again, so this pass measures finding entries rather than making them.
    for (const std::string &name : names)
      get_identifier(name.c_str());
    auto t2 = bench_clock::now();
    std::vector<tree> indexes;
    for (size_t i = 0; i < n; i++) {
      // The upper bounds run from 1 to n, all different, so that the index types differ as well.
      // This loop lies between t2 and t3, an interval that is not printed.
      tree max = build_int_2(static_cast<uint32_t>(i + 1), 0);
      max->type = integer_type_node;
      indexes.push_back(build_index_type(max));
    }
    auto t3 = bench_clock::now();
    for (tree index : indexes)
      build_array_type(bench_char_type, index);
    auto t4 = bench_clock::now();
    int permanent = 0;
    // Samples 1000 index types spread over the whole run: for n = 50000 the stride is 50 and the
    // last one is 49950.
    for (size_t i = 0; i < 1000; i++)
      permanent += object_permanent_p(indexes[i * (n / 1000)]);
    auto t5 = bench_clock::now();
    std::printf("%10zu %11.1f ns %11.1f ns %11.1f ns %11.1f ns\n", n, ns_per(t0, t1, n),
                ns_per(t1, t2, n), ns_per(t3, t4, n), ns_per(t4, t5, 1000));
    // The sum is also a check: a sampled type not reported as permanent makes the program fail.
    if (permanent != 1000)
      return 1;
  }
  return 0;
}
