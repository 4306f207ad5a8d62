# libpng1.6: autoconf, against zlib built by the same compiler.  `make
# check`: pngtest over the test images, pngvalid (gamma,
# transforms, progressive reading, interlacing), pngstest (the simplified
# API over the contrib/testpngs images), pngunknown (chunk handling) and
# pngimage (every transform, read and rewritten).  Of the pngvalid tests,
# the slow ones under qemu (half an hour on a busy machine), only
# pngvalid-standard runs unless PKG_FULL is set (run.py --full).
# pngtest's rewritten image is compared with the clang build's.
VERSION="1.6.39-2+deb12u5"
DEPENDS="zlib"

build() {
  configure_cross --enable-hardware-optimizations=no
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  if [ -n "$PKG_FULL" ]; then
    make check
  else
    # The package's TESTS list less the pngvalid ones but pngvalid-standard,
    # from the generated Makefile: Debian's Makefile.am also names
    # pnggetset, for which the shipped Makefile.in has no rule.
    make check TESTS="$(sed -n '/^TESTS =/,/^$/p' Makefile | tr -d '\\' | tr ' ' '\n' |
      grep '^tests/' | grep -v 'pngvalid-[gpt]' | tr '\n' ' ')"
  fi
}

compare() {
  ./pngtest pngtest.png "$OUT/pngout.png" >/dev/null
  # With --strict the names after the first are read as more inputs: the
  # image is written to pngout.png.
  ./pngtest --strict pngnow.png >/dev/null
  mv pngout.png "$OUT/pngnow-out.png"
}
