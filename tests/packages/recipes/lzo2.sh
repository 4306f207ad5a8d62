# lzo2: autoconf.  `make check` (lzotest round trips of COPYING), then the
# package's basic-test programs (align, chksum, the simple example and
# minilzo's testmini) and util/check.sh, which runs lzotest with every
# algorithm (35 methods) over a tree of files, here the library's sources and documents.
# lzotest's checksums of each method over COPYING are compared with the
# clang build's.
VERSION="2.10-2"

build() {
  configure_cross
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= check-local= >/dev/null 2>&1 || true
}

check() {
  make check
  ./tests/align
  ./tests/chksum
  ./examples/simple
  ./minilzo/testmini
  mkdir -p testdata
  cp src/*.c src/*.h src/*.ch include/lzo/*.h doc/* testdata/
  LZOTEST=./lzotest/lzotest sh util/check.sh testdata
}

install() {
  make install >/dev/null
}

compare() {
  local m
  for m in 1 11 21 31 61 71 81 111 901 902 999; do
    # Method, file, sizes and ratio (not the speeds).
    ./lzotest/lzotest -m$m -n1 -S COPYING 2>&1 |
      sed -nE 's/^(.*\| +[^ ]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+) .*/\1/p' >>"$OUT/lzotest.txt"
  done
}
