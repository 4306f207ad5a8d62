# sqlite3: autoconf; the amalgamation is generated on the host (tclsh,
# and lemon and mkkeywordhash built by the host's cc), then compiled with
# the compiler under test with the shell (one command, as the
# amalgamation's own build makes the shell).  Tests: SQL scripts fed to the
# shell (files/sqlite3/*.sql: tables, indexes, joins, aggregates, window
# functions, common table expressions, triggers, views, text and blob
# functions, JSON, floating-point formatting, transactions and integrity
# checks on a database file); each must finish without an error, print
# what its .expected file holds, and the same as the clang build.
VERSION="3.40.1-2+deb12u2"

build() {
  command -v tclsh >/dev/null || { echo "sqlite3's build needs tclsh (apt-get install tcl)"; return 1; }
  configure_cross BUILD_CC=cc TCLSH_CMD=tclsh --disable-tcl --disable-readline --disable-editline \
    --disable-threadsafe --disable-load-extension
  # Debian's Makefile builds lemon with the target compiler: a host tool.
  cc -o lemon tool/lemon.c
  cp tool/lempar.c .
  make sqlite3.c shell.c
  # The shell from the amalgamation, as the amalgamation's build makes it
  # (Debian's rule links it through libtool with -rpath).  The pointer
  # size is given: without __SIZEOF_POINTER__ (which ZOL does not define)
  # the amalgamation takes 8 for MIPS, lays its registers out after the
  # 20-byte opcodes without rounding to 8, and a double there is not
  # aligned: with -mips2 (ldc1/sdc1) the shell dies with SIGBUS.
  $CC $CFLAGS -DSQLITE_PTRSIZE=4 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 -DSQLITE_ENABLE_MATH_FUNCTIONS \
    -I. -o sqlite3 shell.c sqlite3.c -lm
}

check() {
  mkdir -p test-out
  local f name failed=0 n=0
  for f in "$PKGDIR"/files/sqlite3/*.sql; do
    name=$(basename "$f" .sql)
    rm -f test-out/$name.db
    if ! ./sqlite3 -bail test-out/$name.db <"$f" >test-out/$name.txt 2>&1; then
      echo "$name: the shell failed"; failed=$((failed + 1))
    elif ! diff -u "${f%.sql}.expected" test-out/$name.txt; then
      failed=$((failed + 1))
    fi
    n=$((n + 1))
  done
  echo "sqlite3 scripts: $((n - failed)) passed, $failed failed"
  [ $failed = 0 ]
}

compare() {
  cp test-out/*.txt "$OUT"/
}
