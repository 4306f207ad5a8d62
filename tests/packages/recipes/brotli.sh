# brotli: its plain Makefile (the library sources and the brotli tool).
# Its tests: tests/compatibility_test.sh decompresses the shipped
# compressed files (Debian's source keeps two of them) from a file and
# from a pipe, and tests/roundtrip_test.sh compresses encode.c,
# dictionary.h and decode.c at qualities 1, 6, 9 and 11 and decompresses
# them, by file and through pipes.  Beyond them, a mix of text and binary
# input compressed at every quality from 0 to 11, at small, large and
# chosen windows and as a large-window stream: each compressed file as
# clang's, decompressed back to the input, and -t over them.
VERSION="1.0.9-2"

build() {
  # The tool's DecompressFile declares the flag of input left over after
  # a statement: the test takes the flag's expression instead (evaluated
  # once, as before).
  sed -i -e '/^      int has_more_input =$/,/^          (context->available_in != 0) || (fgetc(context->fin) != EOF);$/d' \
    -e 's/^      if (has_more_input) {$/      if ((context->available_in != 0) || (fgetc(context->fin) != EOF)) {/' \
    c/tools/brotli.c
  # CFLAGS on the command line replaces the Makefile's `CFLAGS += -O2`.
  make -j"$JOBS" brotli CC="$CC" CFLAGS="$CFLAGS"
}

check() {
  tests/compatibility_test.sh
  tests/roundtrip_test.sh
}

compare() {
  local input=bin/tmp/mix
  # Text, then 48 KiB of bytes with runs and repeats in them.
  { cat c/enc/encode.c c/dec/decode.c README.md; head -c 100000 c/common/dictionary.c; } >"$input"
  python3 -c '
import sys
x, out = 12345, bytearray()
while len(out) < 49152:
    x = (x * 1103515245 + 12345) & 0x7fffffff
    n = (x >> 8) % 7
    out += bytes([(x >> 16) & 0xff]) * n if n > 3 else out[-64:][: (x >> 4) % 40] or b"\0"
sys.stdout.buffer.write(bytes(out[:49152]))' >>"$input"
  local q
  for q in 0 1 2 3 4 5 6 7 8 9 10 11; do
    bin/brotli -fq $q "$input" -o "$OUT/q$q.br"
    bin/brotli -fd "$OUT/q$q.br" -o "$input.back"
    cmp "$input" "$input.back"
  done
  local opts name
  for opts in "-q 5 -w 10" "-q 11 -w 16" "-q 9 -w 24" "-q 11 --large_window=26" \
    "-q 7 --lgwin=18" "-q 11 -w 0"; do
    name=$(echo "$opts" | tr -d ' =-')
    bin/brotli -c $opts <"$input" >"$OUT/$name.br"
    case $opts in
      *large_window*) bin/brotli -dc --large_window=26 <"$OUT/$name.br" | cmp - "$input" ;;
      *) bin/brotli -dc <"$OUT/$name.br" | cmp - "$input" ;;
    esac
  done
  bin/brotli -t "$OUT"/q*.br
}
