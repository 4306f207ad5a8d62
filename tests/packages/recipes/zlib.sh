# zlib: its own configure (not autoconf); `make teststatic` round-trips a
# line through minigzip and runs example (deflate/inflate, gz files,
# dictionaries, flushes).  Beyond it, minigzip at levels 1, 6 and 9 and as
# a filtered/Huffman-only/RLE compressor: the compressed bytes must equal
# the clang build's, and decompress to the input.
VERSION="1:1.2.13.dfsg-1"

build() {
  CHOST=$HOST CFLAGS="$CFLAGS" ./configure --static --prefix="$PREFIX"
  make -j"$JOBS" AR="$AR" ARFLAGS=rc RANLIB="$RANLIB" libz.a example minigzip
}

install() {
  make install-libs-only install-headers >/dev/null 2>&1 ||
    { mkdir -p "$PREFIX/include" "$PREFIX/lib"; cp zlib.h zconf.h "$PREFIX/include/"; cp libz.a "$PREFIX/lib/"; }
}

check() {
  make teststatic
}

compare() {
  local input=$OUT/../input
  cat deflate.c inflate.c trees.c ChangeLog >"$input"
  local mode
  for mode in 1 6 9 "6 -f" "6 -h" "9 -r"; do
    ./minigzip -$mode <"$input" >"$OUT/input${mode// /}.gz"
    ./minigzip -d <"$OUT/input${mode// /}.gz" | cmp - "$input"
  done
}
