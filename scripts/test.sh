#!/usr/bin/env bash
# Installs what the tests need (when missing), builds ZOL four ways (Debug;
# Debug with clang++; AddressSanitizer + UndefinedBehaviorSanitizer;
# RelWithDebInfo) and runs every test in the Debug, sanitizer and optimised
# builds, after checking the format of the C++ files of the last commit
# (scripts/check-format.sh).  A missing tool or an unexpected skipped test
# fails the run.
#
# The budgets of the random tests are settings (environment variables):
#   ZOL_FUZZ_SECONDS      seconds the fuzz targets run, side by side (clang++
#                         build; 180)
#   ZOL_FUZZ_SEED         the fuzzers' random seed (1)
#   ZOL_CSMITH_FULL_SEEDS, ZOL_CSMITH_FULL_BIG_SEEDS
#                         csmith seeds 1..N with packed structures and 64-bit
#                         arithmetic, small and larger programs, in the Debug
#                         and optimised builds (100, 40)
#   ZOL_CSMITH_FULL_SEEDS_ASAN, ZOL_CSMITH_FULL_BIG_SEEDS_ASAN
#                         the same in the slower sanitizer build (30, 10)
#   ZOL_OPTFUZZ_COUNT, ZOL_OPTFUZZ_COUNT_ASAN
#                         option combinations the option fuzzer tries, in the
#                         Debug and optimised builds and in the sanitizer
#                         build (2000, 500)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${ZOL_FUZZ_SECONDS:-180}
fuzz_seed=${ZOL_FUZZ_SEED:-1}
random_budget=(-DZOL_CSMITH_FULL_SEEDS="${ZOL_CSMITH_FULL_SEEDS:-100}"
               -DZOL_CSMITH_FULL_BIG_SEEDS="${ZOL_CSMITH_FULL_BIG_SEEDS:-40}"
               -DZOL_OPTFUZZ_COUNT="${ZOL_OPTFUZZ_COUNT:-2000}")
random_budget_asan=(-DZOL_CSMITH_FULL_SEEDS="${ZOL_CSMITH_FULL_SEEDS_ASAN:-30}"
                    -DZOL_CSMITH_FULL_BIG_SEEDS="${ZOL_CSMITH_FULL_BIG_SEEDS_ASAN:-10}"
                    -DZOL_OPTFUZZ_COUNT="${ZOL_OPTFUZZ_COUNT_ASAN:-500}")

packages=(binutils-mips-linux-gnu binutils-mipsel-linux-gnu qemu-user clang
          llvm-14-tools mcpp bison ninja-build cmake libgtest-dev g++ python3
          csmith libcsmith-dev libc6-dev-mips-cross libc6-dev-mipsel-cross clang-format
          distcc dpkg-dev make tcl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi

jobs=$(nproc)
total_pass=0
total_fail=0
total_skip=0

# configure DIR [cmake options...]
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DZOL_REQUIRE_TEST_TOOLS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# run_tests DIR [environment...]: every ctest test, then each unit binary as
# one process in shuffled order.  The only skips allowed are the ZOL halves of
# execution tests whose programs are not in tests/e2e/zol-ready.txt.
run_tests() {
  local dir=$1
  shift
  local log="$dir/ctest.log" status=0
  (cd "$dir" && env "$@" ctest --output-on-failure -j "$jobs") >"$log" 2>&1 || status=1
  cat "$log"
  local skipped unexpected
  skipped=$(sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \(Skipped\)$/\1/p' "$log")
  unexpected=$(printf '%s\n' "$skipped" | grep -v -E '^(e2e-zol-.*)?$' || true)
  local nskipped
  nskipped=$(printf '%s\n' "$skipped" | grep -c . || true)
  total_skip=$((total_skip + nskipped))
  echo "$dir: $nskipped skipped test(s), the ZOL halves of programs not yet in zol-ready.txt"
  if [ -n "$unexpected" ]; then
    echo "$dir: unexpected skipped tests:"
    printf '  %s\n' $unexpected
    status=1
  fi
  for t in "$dir"/tests/*; do
    [ -f "$t" ] && [ -x "$t" ] || continue
    # Tools built beside the unit binaries (the pass-test driver) are not
    # GoogleTest programs.
    grep -q gtest_shuffle "$t" || continue
    if ! env "$@" "$t" --gtest_shuffle >"$dir/whole.log" 2>&1; then
      echo "$dir: $(basename "$t") fails when run whole and shuffled:"
      grep -E '^\[  FAILED  \]|Note: Randomizing' "$dir/whole.log" | head -20
      status=1
    fi
  done
  local passed failed
  passed=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests failed out of ([0-9]+)$/\2 \1/p' "$log" | tail -1)
  if [ -n "$passed" ]; then
    set -- $passed
    total_pass=$((total_pass + $1 - $2 - nskipped))
    total_fail=$((total_fail + $2))
  fi
  return $status
}

failed=0

# The C++ files of the last commit are formatted.
if bash scripts/check-format.sh; then
  total_pass=$((total_pass + 1))
else
  total_fail=$((total_fail + 1))
  failed=1
fi

# Debug build with warnings as errors: every test.
configure build -DCMAKE_BUILD_TYPE=Debug -DZOL_WERROR=ON "${random_budget[@]}"
run_tests build || failed=1

# The same sources with clang++: warnings-clean with both compilers.  This
# build is instrumented for the fuzz targets (with the sanitizers), which run
# for a bounded time each; a finding fails the run and is kept in
# build-clang/fuzz/findings.
CXX=clang++ configure build-clang -DCMAKE_BUILD_TYPE=Debug -DZOL_WERROR=ON -DZOL_FUZZ=ON
if scripts/fuzz.sh build-clang "$fuzz_seconds" "$fuzz_seed"; then
  total_pass=$((total_pass + 1))
else
  total_fail=$((total_fail + 1))
  failed=1
fi

# Sanitizer build: every test, with zol itself under the sanitizers.
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DZOL_SANITIZE=ON "${random_budget_asan[@]}"
run_tests build-asan ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 || failed=1

# Optimised build, as users and benchmarks build it: every test.
configure build-rel -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOL_WERROR=ON "${random_budget[@]}"
run_tests build-rel || failed=1

# The Debug build (with its assertion-only checks) and the optimised build
# write the same assembly, dumps and messages.
if python3 scripts/same-output.py --old build/zol --new build-rel/zol --work build-rel/same-output \
    --csmith-seeds 5 --levels=-O0,-O2 --jobs "$jobs" >build-rel/same-output.log 2>&1; then
  total_pass=$((total_pass + 1))
else
  echo "same-output: the Debug and optimised builds differ (build-rel/same-output.log):"
  tail -20 build-rel/same-output.log
  total_fail=$((total_fail + 1))
  failed=1
fi

echo "total: $total_pass passed, $total_fail failed, $total_skip skipped"
exit $failed
