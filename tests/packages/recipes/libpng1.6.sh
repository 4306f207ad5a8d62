# libpng1.6: autoconf, against zlib built by the same compiler.  `make
# check`: pngtest over the test images, pnggetset, pngvalid (gamma,
# transforms, progressive reading, interlacing), pngstest (the simplified
# API over the contrib/testpngs images), pngunknown (chunk handling) and
# pngimage (every transform, read and rewritten).  CI (PKG_CI set) runs all
# but the pngvalid programs, the slow ones under qemu.  pngtest's rewritten
# image is compared with the clang build's.
VERSION="1.6.39-2+deb12u5"
DEPENDS="zlib"

build() {
  configure_cross --enable-hardware-optimizations=no
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  if [ -n "$PKG_CI" ]; then
    make check TESTS="$(cd . && echo tests/pngtest-all tests/pnggetset tests/pngstest-* tests/pngunknown-* tests/pngimage-quick | tr ' ' '\n' | grep -v '[.~]' | tr '\n' ' ')"
  else
    make check
  fi
}

compare() {
  ./pngtest pngtest.png "$OUT/pngout.png" >/dev/null
  ./pngtest --strict pngnow.png "$OUT/pngnow-out.png" >/dev/null
}
