#!/usr/bin/env bash
# The stand-in check: a weak stand-in next to a library's real definition of
# the same entry point fails; weak definitions alone, or strong ones alone, pass.
# usage: check-standins-test.sh CHECKER CXX WORKDIR
set -euo pipefail
checker=$1 cxx=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
printf '%s\n' '__attribute__((weak)) int force_reg(int x) { return x; }' \
              '__attribute__((weak)) int reload_completed;' > standin.cpp
printf '%s\n' 'int force_reg(int x) { return x + 1; }' > real.cpp
printf '%s\n' 'int reload_completed = 1;' > realvar.cpp
printf '%s\n' 'int copy_to_reg(int x) { return x; }' > other.cpp
printf '%s\n' 'inline int shared(int x) { return x; } int use(int x) { return shared(x); }' > inl1.cpp
printf '%s\n' 'inline int shared(int x) { return x; } int use2(int x) { return shared(x); }' > inl2.cpp
for f in standin real realvar other inl1 inl2; do "$cxx" -c -O0 "$f.cpp" -o "$f.o"; done
ar rcs libreal.a real.o other.o
ar rcs libvar.a realvar.o
ar rcs libother.a other.o
ar rcs libinl.a inl2.o

# A real function in an archive member: the stand-in shadows it.
if python3 "$checker" prog standin.o libreal.a 2>err.txt; then
  echo "FAIL: a shadowed function was not reported"; exit 1
fi
grep -q "weak definition of _Z9force_regi in standin.o shadows the real one in libreal.a:real.o" err.txt ||
  { echo "FAIL: wrong message:"; cat err.txt; exit 1; }
# A real variable.
if python3 "$checker" prog standin.o libvar.a 2>err.txt; then
  echo "FAIL: a shadowed variable was not reported"; exit 1
fi
grep -q "reload_completed" err.txt || { echo "FAIL: variable not named"; cat err.txt; exit 1; }
# No real definition anywhere: fine.  Inline functions are weak everywhere: fine.
python3 "$checker" prog standin.o libother.a
python3 "$checker" prog inl1.o libinl.a
echo "check-standins: ok"
