#!/usr/bin/env bash
# The layering check: a library that calls a function or reads a variable
# defined only in a higher layer fails, naming the symbol and the member,
# unless the table lists that name for that pair of libraries; calls within a
# layer, downwards or into the C library pass.  A table that lists a call no
# longer made, a library in no layer and a library of the table not given
# fail too.  The tool's own table passes over the compiler's libraries (the
# test tools-check-layers).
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

# table NAME MID-LIBRARIES UPWARD: a table of three layers, base, mid and high.
table() {
  printf 'LAYERS = [("base", ["base"]), ("mid", [%s]), ("high", ["high"])]\nUPWARD = {%s}\n' \
    "$2" "$3" > "$1.py"
}
fails() { # fails TABLE ARCHIVES...: the check must fail; its message is in err.txt
  if python3 "$checker" --table "$@" 2>err.txt; then
    echo "FAIL: not reported: $*"; exit 1
  fi
}
has() { grep -qF "$1" err.txt || { echo "FAIL: no \"$1\" in:"; cat err.txt; exit 1; }; }
hasnt() { if grep -qF "$1" err.txt; then echo "FAIL: \"$1\" in:"; cat err.txt; exit 1; fi; }

# Two libraries of one layer call each other and the layer below.
table two '"low", "low2"' ''
python3 "$checker" --table two.py libbase.a liblow.a liblow2.a libhigh.a

# A call and a read upwards that the table does not list.
table none '"bad"' ''
fails none.py libbase.a libbad.a libhigh.a
has "bad calls high(int) of high (from bad.o): not an upward call the table lists"
has "bad calls high_flag of high (from bad.o)"
hasnt "abs"

# The table lists the call but not the variable: only the variable fails.
table some '"bad"' '("bad", "high"): ("a hook", ["high"])'
fails some.py libbase.a libbad.a libhigh.a
has "bad calls high_flag of high (from bad.o)"
hasnt "high(int)"

# The table lists both: the check passes.
table both '"bad"' '("bad", "high"): ("a hook", ["high", "high_flag"])'
python3 "$checker" --table both.py libbase.a libbad.a libhigh.a

# A name listed for another pair of libraries does not let the call through.
table other '"bad", "low"' '("low", "high"): ("a hook", ["high", "high_flag"])'
fails other.py libbase.a libbad.a liblow.a libhigh.a
has "bad calls high(int) of high"

# The table lists a call the library no longer makes.
table stale '"low"' '("low", "high"): ("a hook", ["high"])'
fails stale.py libbase.a liblow.a libhigh.a
has "low no longer uses high of high"

# A library in no layer, a library of the table not given.
fails two.py libbase.a liblow.a liblow2.a libbad.a libhigh.a
has "bad (libbad.a) is in no layer of the table"
fails two.py libbase.a liblow.a libhigh.a
has "low2 of layer mid was not given"
echo "check-layers: ok"
