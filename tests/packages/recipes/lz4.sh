# lz4: its own Makefiles (library, the lz4 program, the test programs).
# The tests' Makefile runs its essentials (basic options, multiple files,
# legacy frames, frame concatenation, test and pass-through modes, content
# sizes, dictionaries), the sparse-file and skippable-frame tests and
# decompress-partial (with and without a dictionary); then the frame API
# fuzzer (frametest) and the block API fuzzer (fuzzer) for a fixed count
# under a fixed seed, and roundTripTest over the sources at every level.
# Compressed files at each level and block mode are compared with the
# clang build.  The huge-file tests (256 MB to 3 GB through qemu) are left
# out; --full runs the fuzzers ten times longer.
VERSION="1.9.4-1"

build() {
  make -j"$JOBS" -C lib liblz4.a CC="$CC" CFLAGS="$CFLAGS" AR="$AR"
  make -j"$JOBS" -C programs lz4 CC="$CC" CFLAGS="$CFLAGS"
  make -j"$JOBS" -C tests CC="$CC" CFLAGS="$CFLAGS" datagen fuzzer frametest roundTripTest \
    checkFrame decompress-partial decompress-partial-usingDict
}

check() {
  local n=1
  [ -z "$PKG_FULL" ] || n=10
  make -C tests -o lz4 -o datagen test-lz4-essentials test-lz4-sparse test-lz4-skippable \
    test-decompress-partial
  (cd tests && ./frametest -s1 -i$((40 * n)) && ./fuzzer -s1 -i$((2 * n)))
  local f
  for f in lib/lz4.c lib/lz4hc.c programs/lz4cli.c; do
    ./tests/roundTripTest "$f"
  done
}

compare() {
  cat lib/*.c lib/*.h programs/*.c >all.src
  local o
  for o in -1 -3 -9 -12 --fast=5 -BD -B4 "-12 --favor-decSpeed" --no-frame-crc -l; do
    ./programs/lz4 -c $o all.src >"$OUT/all$(echo "$o" | tr -d ' =').lz4"
    ./programs/lz4 -dc "$OUT/all$(echo "$o" | tr -d ' =').lz4" | cmp - all.src
  done
  ./tests/datagen -s7 -g300K -P40 | ./programs/lz4 -9 -BD >"$OUT/datagen.lz4"
  local top=$PWD
  (cd "$OUT" && "$top/programs/lz4" --list datagen.lz4 >list.txt 2>&1)
}
