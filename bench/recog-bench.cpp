// Recognition speed over a large function made of every named pattern in
// turn: nanoseconds per insn on the first pass, when memoised, and for the
// matcher alone over patterns that stay in the cache.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "md-recog-support.h"
#include "md-test-support.h"
#include "target/recog.h"

int main(int argc, char **argv) {
  size_t n = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
  md_test::start_function();
  md_test::apply(md_test::settings[0]);
  std::vector<rtx> insns = md_test::large_function(n);
  using clock = std::chrono::steady_clock;
  auto t0 = clock::now();
  int recognised = 0;
  for (rtx insn : insns)
    recognised += recog_memoized(insn) >= 0;
  auto t1 = clock::now();
  for (rtx insn : insns)
    recog_memoized(insn);
  auto t2 = clock::now();
  int again = 0;
  const int rounds = 20, window = 1000;
  for (int round = 0; round < rounds; round++)
    for (int i = 0; i < window; i++)
      again += recog(insn_pattern(insns[i]), insns[i], nullptr) >= 0;
  auto t3 = clock::now();
  auto ns = [](auto d, double count) {
    return std::chrono::duration<double, std::nano>(d).count() / count;
  };
  std::printf("recog: %zu insns (%d recognised)\n", insns.size(), recognised);
  std::printf("  first pass     %8.1f ns/insn\n", ns(t1 - t0, insns.size()));
  std::printf("  memoised       %8.1f ns/insn\n", ns(t2 - t1, insns.size()));
  std::printf("  in cache       %8.1f ns/insn\n", ns(t3 - t2, rounds * window));
  return again > 0 ? 0 : 1;
}
