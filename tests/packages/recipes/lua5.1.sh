# lua5.1: built here without a Makefile (Debian's uses libtool and a
# shared library): the library, lua and luac, POSIX flavour, with the
# header Debian's rules generate.  Tests: every program of test/ (the
# package's test programs: bisection, closures, environments, factorial,
# Fibonacci with memoisation, the game of life, printf, a read-only table
# (which must fail as it shows),
# the sieve, sorting, string tables, call and global tracing, a hex dump
# of the interpreter's own source, luac's listing), each must exit 0 and
# print what the clang build prints.
VERSION="5.1.5-9"

build() {
  cd src
  printf '#define DEB_HOST_MULTIARCH "%s"\n' "$HOST" >lua5.1-deb-multiarch.h
  local c lib=
  for c in *.c; do
    case $c in lua.c | luac.c | print.c) ;; *) lib="$lib ${c%.c}.o" ;; esac
  done
  printf '%s\n' *.c | xargs -P "$JOBS" -I{} sh -c "$CC $CFLAGS -DLUA_USE_POSIX -c {}"
  $AR rc liblua.a $lib
  $RANLIB liblua.a
  $CC $CFLAGS -o lua lua.o liblua.a -lm
  $CC $CFLAGS -o luac luac.o print.o liblua.a -lm
}

check() {
  local t failed=0 n=0
  mkdir -p test-out
  for t in test/*.lua; do
    case $t in
      test/xd.lua) ./src/lua "$t" <src/lua.c >"test-out/${t#test/}.txt" 2>&1 || failed=$((failed + 1)) ;;
      test/globals.lua) ./src/luac -p -l test/life.lua | ./src/lua "$t" >"test-out/${t#test/}.txt" 2>&1 || failed=$((failed + 1)) ;;
      test/echo.lua) ./src/lua "$t" a "b c" >"test-out/${t#test/}.txt" 2>&1 || failed=$((failed + 1)) ;;
      # It shows the error that assigning to a read-only global raises.
      test/readonly.lua)
        ! ./src/lua "$t" >"test-out/${t#test/}.txt" 2>&1 &&
          grep -q "readonly.lua:12: cannot redefine global variable .y'" "test-out/${t#test/}.txt" ||
          failed=$((failed + 1)) ;;
      test/luac.lua) (cd test && ../src/lua luac.lua hello.lua && ../src/lua luac.out) >"test-out/${t#test/}.txt" 2>&1 || failed=$((failed + 1)) ;;
      *) ./src/lua "$t" </dev/null >"test-out/${t#test/}.txt" 2>&1 || failed=$((failed + 1)) ;;
    esac
    n=$((n + 1))
  done
  echo "lua tests: $((n - failed)) passed, $failed failed"
  [ $failed = 0 ]
}

compare() {
  cp test-out/*.txt "$OUT"/
  # printf.lua prints the date, fib.lua the seconds each way took.
  sed -i 's/ on .*/ on DATE/' "$OUT/printf.lua.txt"
  sed -i -E 's/^(plain|cached)\t([0-9]+)\t([0-9]+)\t[0-9.e-]+\t/\1\t\2\t\3\tTIME\t/' "$OUT/fib.lua.txt"
}
