# xxhash: its own Makefile (its warning flags cleared: DEBUGFLAGS=).  The
# tests: `xxhsum --version` runs the built-in sanity check (known XXH32,
# XXH64, XXH3 64- and 128-bit hashes, seeded and with secrets, of every
# length up to a few kilobytes, one shot and streamed in pieces), in the
# plain build and in the one with every function inlined into xxhsum
# (XXH_INLINE_ALL); then `make check test-xxhsum-c` (xxhsum over stdin and
# files, the benchmark loop, writing and checking sum files in each format
# and byte order, malformed lines and missing files).  The strict C89
# build of xxhash.c without long long (XXH32 only) is built too.  Beyond
# them, every variant's sums of a few files and of standard input, as
# clang's.
VERSION="0.8.1-1"

XXH_MAKE=(DEBUGFLAGS= MOREFLAGS=)

build() {
  make -j"$JOBS" CC="$CC" CFLAGS="$CFLAGS" "${XXH_MAKE[@]}" xxhsum_and_links xxhsum_inlinedXXH
  $CC $CFLAGS -std=c89 -Werror -DXXH_NO_LONG_LONG -c xxhash.c -o xxhash-c89.o
  if "$HOST-nm" xxhash-c89.o | grep XXH64; then echo "XXH64 in the C89 build"; return 1; fi
}

check() {
  ./xxhsum --version
  ./xxhsum_inlinedXXH --version
  make CC="$CC" CFLAGS="$CFLAGS" "${XXH_MAKE[@]}" check test-xxhsum-c
}

compare() {
  cat xxhash.h xxhash.c cli/*.c >all.txt
  head -c 1000 all.txt >small.txt
  : >empty.txt
  local h
  for h in 0 1 2 3; do
    ./xxhsum -H$h all.txt small.txt empty.txt README.md >>"$OUT/sums.txt"
    ./xxhsum -H$h --little-endian all.txt small.txt >>"$OUT/sums.txt"
  done
  ./xxh32sum <all.txt >"$OUT/stdin.txt"
  ./xxh64sum <all.txt >>"$OUT/stdin.txt"
  ./xxh128sum <all.txt >>"$OUT/stdin.txt"
}
