# gdbm: autoconf, with the ndbm/dbm compatibility library, without
# readline and NLS.  tests/' `make check`: the package's autotest suite
# (creating, storing, fetching, deleting and reorganizing databases
# through gdbm's own test programs, the dbm and ndbm interfaces, block
# and cache sizes, crash-tolerance snapshots, format conversion,
# gdbmtool's commands, dump and load in both formats).
VERSION="1.23-3"

build() {
  # The test program gtconv.c declares a variable after a statement: the
  # declaration moves to the top of main.
  sed -i -e '/^  int avcount;$/a\  int t = 1;' -e 's/^  int t = 1;$/  t = 1;/' tests/gtconv.c
  configure_cross --disable-nls --without-readline --enable-libgdbm-compat
  # The autotest script is generated from package.m4 (made by make from
  # configure.ac) and the .at files: the package's own is used.
  touch tests/package.m4 && touch tests/testsuite
  make -j"$JOBS"
  make -j"$JOBS" -C tests atconfig atlocal \
    $(printf 'print:\n\t@echo $(check_PROGRAMS)\n' | make -s -C tests -f Makefile -f - print)
}

check() {
  # The manual (doc/) would want makeinfo: only tests/ is checked.
  make -C tests check TESTSUITEFLAGS="-j$JOBS"
}
