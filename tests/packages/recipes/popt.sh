# popt: autoconf.  `make check`: tests/testit.sh runs test1, test2, test3
# and tdict over some sixty command lines (aliases and exec from a
# poptrc, every argument type, callbacks, --help and --usage output) and
# compares each output with the answer the script holds.
VERSION="1.19+dfsg-1"

build() {
  configure_cross --disable-nls
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  make check
}
