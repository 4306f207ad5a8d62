# sqlite3: autoconf; the amalgamation is generated on the host (tclsh,
# and lemon and mkkeywordhash built by the host's cc), then compiled with
# the compiler under test with the shell.  Tests: SQL scripts fed to the
# shell (files/sqlite3/*.sql: tables, indexes, joins, aggregates, window
# functions, common table expressions, triggers, views, text and blob
# functions, JSON, floating-point formatting, transactions and integrity
# checks on a database file); each must finish without an error, print
# what its .expected file holds, and the same as the clang build.
VERSION="3.40.1-2+deb12u2"

build() {
  configure_cross BCC=cc TCLSH_CMD=tclsh --disable-tcl --disable-readline --disable-editline \
    --disable-threadsafe --disable-load-extension
  make -j"$JOBS" sqlite3.c
  make -j"$JOBS" sqlite3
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
