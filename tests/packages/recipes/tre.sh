# tre: autoconf (the agrep program and the library, no NLS).
# tests/agrep's `make check` (agrep over its own inputs, outputs compared
# with the expected ones), then test-str-source (matching through the string-source
# interface) and retest: some 48000 matches of regular expressions
# (basic and extended syntax, back references, bounds, classes,
# approximate matching with costs) against strings, each match's offsets
# and submatches checked.  wretest, the same cases in wide characters,
# wants the en_US.ISO-8859-1 locale, which the cross C library has not:
# three of its cases fail in every build, so its whole output (which
# cases passed, which failed) is compared with the clang build's instead.
VERSION="0.8.0-7"

build() {
  configure_cross --disable-nls
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  make -C tests/agrep check
  make -C tests check-TESTS TESTS="test-str-source retest"
}

compare() {
  # Memory use is the last line; the exit status is that of the failures.
  (cd tests && ./wretest) 2>&1 | grep -av "^Peak memory" >"$OUT/wretest.txt" || true
}
