# jbigkit: plain Makefiles (the static libraries only).  libjbig's
# `make test`: tstcodec and tstcodec85 encode and decode the standard's
# test images at each option (typical prediction, deterministic
# prediction, resolution layers, stripes) and check the byte counts
# and the images that come back.  pbmtools' `make test`: pbmtojbg,
# jbgtopbm and their T.85 twins over the example images and the package's
# PBM/PGM test cases, each round trip compared with cmp.  The
# test images and each round trip's .jbg of sandra.pgm are compared

VERSION="2.1-6.1"

build() {
  make -j"$JOBS" -C libjbig CC="$CC" CFLAGS="$CFLAGS -W" AR="$AR" \
    libjbig.a libjbig85.a tstcodec tstcodec85
  # Debian's patches link the T.85 tools with -ljbig, whose shared form
  # holds jbig85.c too; the static libraries are two.
  make -j"$JOBS" -C pbmtools CC="$CC" CFLAGS="$CFLAGS -W" LDFLAGS=-ljbig85 \
    pbmtojbg jbgtopbm pbmtojbg85 jbgtopbm85
}

check() {
  make -C libjbig test
  make -C pbmtools test
}

compare() {
  ./pbmtools/jbgtopbm examples/ccitt1.jbg "$OUT/ccitt1.pbm"
  ./pbmtools/pbmtojbg -q -s 3 -m 128 "$OUT/ccitt1.pbm" "$OUT/ccitt1-q.jbg"
  ./pbmtools/pbmtojbg85 "$OUT/ccitt1.pbm" "$OUT/ccitt1.jbg85"
}
