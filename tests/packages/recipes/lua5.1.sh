# lua5.1: built here without a Makefile (Debian's uses libtool and a
# shared library): the library, lua and luac, POSIX flavour, with the
# header Debian's rules generate.  Tests: every program of test/ (the
# package's test programs: bisection, closures, environments, factorial,
# Fibonacci with memoisation, the game of life, printf, a read-only table
# (which must fail as it shows), the sieve, sorting, string tables, call
# and global tracing, a hex dump of the interpreter's own source, luac's
# listing), each must exit 0 and print what the clang build prints.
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

# lua_test NAME COMMAND...: runs COMMAND, its output into test-out/NAME.txt.
lua_test() {
  local name=$1
  shift
  "$@" >"test-out/$name.txt" 2>&1
}

check() {
  local t name failed=0 n=0
  mkdir -p test-out
  for t in test/*.lua; do
    name=${t#test/}
    case $name in
      xd.lua) lua_test $name ./src/lua "$t" <src/lua.c ;;
      echo.lua) lua_test $name ./src/lua "$t" a "b c" ;;
      globals.lua) lua_test $name sh -c "./src/luac -p -l test/life.lua | ./src/lua $t" ;;
      luac.lua) lua_test $name sh -c "cd test && ../src/lua luac.lua hello.lua && ../src/lua luac.out" ;;
      # It shows the error that assigning to a read-only global raises.
      readonly.lua)
        ! lua_test $name ./src/lua "$t" &&
          grep -q "readonly.lua:12: cannot redefine global variable .y'" "test-out/$name.txt" ;;
      *) lua_test $name ./src/lua "$t" </dev/null ;;
    esac || { echo "FAIL: $name"; failed=$((failed + 1)); }
    n=$((n + 1))
  done
  echo "lua tests: $((n - failed)) passed, $failed failed"
  [ $failed = 0 ]
}

compare() {
  cp test-out/*.txt "$OUT"/
  # printf.lua prints the date, fib.lua the seconds each way took.
  sed -i 's/ on .*/ on DATE/' "$OUT/printf.lua.txt"
  sed -i -E 's/^(plain|cached)(\t[0-9]+\t[0-9]+\t)[0-9.e-]+/\1\2TIME/' "$OUT/fib.lua.txt"
}
