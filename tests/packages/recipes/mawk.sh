# mawk: autoconf.  `make check`: mawktest (word counts, regular
# expressions, field splitting, the decl/reg/wc/null-RS/nextfile programs
# over the shipped data, each output compared with the expected one) and
# fpe_test (division by zero, overflow and log of negatives).  Beyond it, a
# few awk programs over the package's own files (printf formats, numeric
# conversion, arrays, split, sub/gsub, sorting), compared with the clang
# build's output.
VERSION="1.3.4.20200120-3.1"

build() {
  configure_cross BUILD_CC=cc
  make -j"$JOBS"
}

check() {
  make check
}

compare() {
  ./mawk -f "$PKGDIR/files/mawk/programs.awk" CHANGES array.w >"$OUT/programs.txt"
}
