#!/usr/bin/env bash
# The layering check: a low library that calls a function or reads a variable
# defined only above it fails, naming the symbol and the member; calls within
# a layer (also between two archives given as one layer), downwards or into
# the C library pass.
# usage: check-layers-test.sh CHECKER CXX WORKDIR
set -euo pipefail
checker=$1 cxx=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
printf '%s\n' 'int base(int x) { return x; }' > base.cpp
printf '%s\n' 'int base(int); int low(int x) { return base(x) + 1; }' > low.cpp
printf '%s\n' 'int low(int); int low2(int x) { return low(x); }' > low2.cpp
printf '%s\n' '#include <cstdlib>' 'int high(int); extern int high_flag;' \
              'int bad(int x) { return high(x) + high_flag + std::abs(x); }' > bad.cpp
printf '%s\n' 'int low(int); int high_flag; int high(int x) { return low(x); }' > high.cpp
for f in base low low2 bad high; do "$cxx" -c -O0 "$f.cpp" -o "$f.o"; done
ar rcs libbase.a base.o
ar rcs liblow.a low.o
ar rcs liblow2.a low2.o
ar rcs libbad.a low.o bad.o
ar rcs libhigh.a high.o

python3 "$checker" base=libbase.a mid=liblow.a mid=liblow2.a -- high=libhigh.a
if python3 "$checker" base=libbase.a mid=libbad.a -- high=libhigh.a 2>err.txt; then
  echo "FAIL: a call upwards was not reported"; exit 1
fi
grep -q "mid calls high(int) of high (from bad.o)" err.txt ||
  { echo "FAIL: wrong message:"; cat err.txt; exit 1; }
grep -q "mid calls high_flag of high (from bad.o)" err.txt ||
  { echo "FAIL: variable not named:"; cat err.txt; exit 1; }
if grep -q "abs" err.txt; then echo "FAIL: the C library counted as a layer"; exit 1; fi
echo "check-layers: ok"
