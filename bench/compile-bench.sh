#!/usr/bin/env bash
# Compile time and peak memory of zol against clang for MIPS, over generated
# inputs of growing size: file-scope declarations (the identifier table, the
# lexer, the parser and the declarations), and one long function (expansion,
# allocation and output).  Prints the cost per line, which should stay flat
# as the input grows, and the ratios to clang.  Not a test.
#
# usage: bench/compile-bench.sh [zol binary [levels...]]
#        (default build-rel/zol, levels -O0 -O2)
# The corpus rows compile the execution-test programs, preprocessed by a
# test run into build-rel/tests/e2e/out (run the e2e tests there first).
set -euo pipefail
cd "$(dirname "$0")/.."
zol=${1:-build-rel/zol}
shift || true
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(-O0 -O2)

# What the rows need; a missing one stops the run with what to do.
die() { echo "compile-bench: $*" >&2; exit 2; }
[ -x "$zol" ] || die "no zol binary at $zol (build one: cmake -S . -B build-rel -G Ninja" \
  "-DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build-rel)"
[ -x /usr/bin/time ] || die "no /usr/bin/time to measure with (apt-get install time)"
command -v clang >/dev/null || die "no clang to compare with (apt-get install clang)"
command -v awk >/dev/null || die "no awk (apt-get install gawk)"
echo 'int f(void) { return 0; }' | clang --target=mips-linux-gnu -S -x c - -o /dev/null 2>/dev/null ||
  die "clang cannot compile for mips-linux-gnu (its MIPS target is needed)"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gen_decls() { # n: n file-scope declarations of distinct names
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "int ident_%d;\n", i }'
}
gen_nesting() { # n: blocks, conditionals and parentheses nested n deep
  awk -v n="$1" 'BEGIN {
    print "int f(int a) {"
    for (i = 0; i < n; i++) printf "  if (a > %d) {\n", i
    printf "  a = "; for (i = 0; i < n; i++) printf "("; printf "a"
    for (i = 0; i < n; i++) printf " + %d)", i; print ";"
    for (i = 0; i < n; i++) print "  }"
    print "  return a;"; print "}" }'
}
gen_function() { # n: one function of n statements
  awk -v n="$1" 'BEGIN {
    print "int f(int a, int b) {"; print "  int x = a, y = b;"
    for (i = 0; i < n; i++) printf "  x = x + %d; y = y ^ x;\n", i
    print "  return x + y;"; print "}" }'
}

# measure CMD...: user+system seconds and peak resident kilobytes
measure() {
  /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || {
    echo "failed: $*" >&2; sed -n 1,5p "$work/err" >&2; return 1; }
  awk '{ printf "%.3f %d", $1 + $2, $3 }' "$work/time"
}

# row KIND LEVEL SOURCE: compiles SOURCE with both at LEVEL and prints a row
row() {
  local kind=$1 level=$2 src=$3
  local lines; lines=$(wc -l < "$src")
  local z c
  z=$(measure "$zol" -quiet "$level" "$src" -o "$work/out.s") || {
    printf "%-22s %3s %8d lines  zol failed\n" "$kind" "$level" "$lines"
    failures=$((failures + 1)); return 0; }
  c=$(measure clang --target=mips-linux-gnu "$level" -w -S -x c "$src" -o "$work/clang.s") || {
    printf "%-22s %3s %8d lines  clang cannot build it\n" "$kind" "$level" "$lines"
    failures=$((failures + 1)); return 0; }
  read -r zt zm <<<"$z"
  read -r ct cm <<<"$c"
  awk -v k="$kind" -v o="$level" -v l="$lines" -v zt="$zt" -v zm="$zm" -v ct="$ct" -v cm="$cm" 'BEGIN {
    printf "%-22s %3s %8d lines  zol %7.3fs %7.2fus/line %8dKB   clang %7.3fs %8dKB   time x%.2f  rss x%.2f\n",
      k, o, l, zt, zt * 1e6 / l, zm, ct, cm, (ct > 0 ? zt / ct : 0), (cm > 0 ? zm / cm : 0) }'
}

run() { # kind n
  local src="$work/$1-$2.i"
  "gen_$1" "$2" > "$src"
  for level in "${levels[@]}"; do row "$1 $2" "$level" "$src"; done
}

for n in 1000 10000 100000; do run decls "$n"; done
for n in 100 1000 10000; do run function "$n"; done
for n in 10 50 200; do run nesting "$n"; done
corpus=0
for ii in build-rel/tests/e2e/out/*-eb/zol/*.i; do
  [ -f "$ii" ] || continue
  corpus=1
  for level in "${levels[@]}"; do row "$(basename "$ii" .i)" "$level" "$ii"; done
done
[ "$corpus" = 1 ] || echo "compile-bench: no corpus rows: the preprocessed execution-test" \
  "programs come from an e2e run in build-rel (ctest --test-dir build-rel -L e2e)" >&2
if [ "$failures" -gt 0 ]; then
  echo "compile-bench: $failures rows failed (their messages are above)" >&2
  exit 1
fi
