#!/usr/bin/env bash
# Compile time and peak memory of zol against clang for MIPS, over generated
# inputs of growing size: file-scope declarations (the identifier table, the
# lexer, the parser and the declarations), and one long function (expansion,
# allocation and output).  Prints the cost per line, which should stay flat
# as the input grows, and the ratios to clang.  Not a test.
#
# usage: bench/compile-bench.sh [zol binary]   (default build-rel/zol)
set -euo pipefail
cd "$(dirname "$0")/.."
zol=${1:-build-rel/zol}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gen_decls() { # n: n file-scope declarations of distinct names
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "int ident_%d;\n", i }'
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

run() { # kind n
  local kind=$1 n=$2 src="$work/$1-$2.i"
  "gen_$kind" "$n" > "$src"
  local lines; lines=$(wc -l < "$src")
  read -r zt zm <<<"$(measure "$zol" -quiet -O0 "$src" -o "$work/out.s")" || return 0
  read -r ct cm <<<"$(measure clang --target=mips-linux-gnu -O0 -S -x c "$src" -o "$work/clang.s")"
  awk -v k="$kind" -v n="$n" -v l="$lines" -v zt="$zt" -v zm="$zm" -v ct="$ct" -v cm="$cm" 'BEGIN {
    printf "%-9s %8d lines  zol %7.3fs %7.2fus/line %8dKB   clang %7.3fs %8dKB   time x%.2f  rss x%.2f\n",
      k, l, zt, zt * 1e6 / l, zm, ct, cm, (ct > 0 ? zt / ct : 0), (cm > 0 ? zm / cm : 0) }'
}

for n in 1000 10000 100000; do run decls "$n"; done
for n in 100 1000 5000; do run function "$n"; done
