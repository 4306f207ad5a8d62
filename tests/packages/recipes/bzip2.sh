# bzip2: its own Makefile; `make test` compresses the three samples at
# levels 1-3 and decompresses them (fast and -s small-memory modes),
# comparing each with the shipped reference bytes.  Beyond it, bzip2recover
# and `bzip2 -t` on a damaged archive, and -9 of a larger file, compared
# with the clang build.
VERSION="1.0.8-5"

build() {
  make -j"$JOBS" CC="$CC" AR="$AR" RANLIB="$RANLIB" CFLAGS="$CFLAGS -D_FILE_OFFSET_BITS=64" \
    libbz2.a bzip2.o bzip2recover
  # Debian's Makefile links bzip2 against the shared library: static here.
  $CC $CFLAGS -o bzip2 bzip2.o libbz2.a
}

check() {
  make -o bzip2 test
}

compare() {
  cat blocksort.c bzlib.c compress.c decompress.c manual.html >big.ref
  ./bzip2 -9 <big.ref >"$OUT/big.bz2"
  ./bzip2 -d <"$OUT/big.bz2" | cmp - big.ref
  ./bzip2 -vv -1 <sample2.ref 2>"$OUT/verbose.txt" >/dev/null
  # A damaged archive: -t must find the bad block, bzip2recover must save the others.
  cp "$OUT/big.bz2" damaged.bz2
  printf 'XXXXXXXX' | dd of=damaged.bz2 bs=1 seek=40000 conv=notrunc 2>/dev/null
  if ./bzip2 -t damaged.bz2 2>"$OUT/test-damaged.txt"; then echo "bzip2 -t passed a damaged file"; return 1; fi
  ./bzip2recover damaged.bz2 >"$OUT/recover.txt" 2>&1
  cat rec*damaged.bz2 >"$OUT/recovered.bz2"
}
