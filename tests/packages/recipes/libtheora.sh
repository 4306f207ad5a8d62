# libtheora: autoconf, against libogg and libvorbis built by the same
# compiler (the encoder example links the Vorbis encoder), without the
# assembly, the format document (LaTeX) and SDL.  `make check`: the noop, comment and
# granulepos tests of the current and the legacy interfaces.  Beyond
# them, encoder_example over a generated clip (moving gradients, a moving
# block and noise, 4:2:0) at two qualities, at a bit rate (also with a
# soft target and in two passes), at encoder speeds 0 and 2, with short
# keyframe intervals and VP3-compatible: each stream as clang's, and
# dump_video's decode of each stream and dump_psnr's comparison with the
# clip as clang's.
VERSION="1.1.1+dfsg.1-16.1+deb12u1"
DEPENDS="libogg libvorbis"

build() {
  # The example encoder seeds its stream serial numbers from the clock:
  # a fixed seed makes the streams comparable.
  sed -i 's/^  srand(time(NULL));$/  srand(1);/' examples/encoder_example.c
  configure_cross --with-ogg="$PREFIX" --with-vorbis="$PREFIX" --disable-asm --disable-spec \
    --disable-sdltest --disable-oggtest --disable-vorbistest \
    OGG_CFLAGS="-I$PREFIX/include" OGG_LIBS="-L$PREFIX/lib -logg" \
    VORBIS_CFLAGS="-I$PREFIX/include" VORBIS_LIBS="-L$PREFIX/lib -lvorbis -lm"
  # doc/'s Makefile.in still names the RFC drafts Debian's source drops:
  # the library, the examples and the tests are made, not doc/.
  make -j"$JOBS" -C lib
  make -j"$JOBS" -C examples dump_video dump_psnr encoder_example
  make -j"$JOBS" -C tests check TESTS= >/dev/null
}

check() {
  make -C tests check
}

compare() {
  # 176x144, 40 frames.  The decoded clips are kept by their sums.
  python3 -c '
import sys
w, h, n = 176, 144, 40
out = bytearray(b"YUV4MPEG2 W%d H%d F25:1 Ip A1:1 C420jpeg\n" % (w, h))
x = 7
for f in range(n):
    out += b"FRAME\n"
    for y in range(h):
        for i in range(w):
            v = (i * 2 + y + f * 3) & 0xff
            if 40 + f * 2 <= i < 80 + f * 2 and 30 + f <= y < 70 + f:
                v = 255 - v
            x = (x * 1103515245 + 12345) & 0x7fffffff
            out.append((v + ((x >> 16) & 7)) & 0xff)
    for plane in (0, 1):
        for y in range(h // 2):
            for i in range(w // 2):
                out.append((128 + (i - y) * (1 if plane else -1) + f) & 0xff)
sys.stdout.buffer.write(bytes(out))' >clip.y4m
  local opts name
  for opts in "-v 5" "-v 9 -k 8" "-V 150" "-V 150 --soft-target" "-V 100 --two-pass" \
    "-v 6 -z 0" "-v 6 -z 2" "-v 4 -c"; do
    name=$(echo "$opts" | tr -d ' -')
    examples/encoder_example $opts -o "$OUT/$name.ogv" clip.y4m
    examples/dump_video -o "$name.y4m" "$OUT/$name.ogv"
    cmp -s "$name.y4m" clip.y4m && { echo "$name: decoded without loss?"; return 1; }
    sha256sum "$name.y4m" >>"$OUT/decoded.sha256"
    examples/dump_psnr clip.y4m "$name.y4m" >"$OUT/$name.psnr"
  done
}
