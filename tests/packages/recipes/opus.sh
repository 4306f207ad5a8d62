# opus: autoconf, floating point with the custom modes (as Debian builds
# it).  `make check`: the CELT unit tests (CWRS codebooks, DFT, MDCT, range
# coder, Laplace coding, math approximations, rotation), the SILK LPC gain
# test, and the API, decode (every mode and frame size, packet loss
# concealment, fixed seed), padding and projection tests; the encode test
# only with PKG_FULL.  Beyond them, opus_demo encodes a generated stereo
# signal in each application mode and at several rates, frame sizes and
# complexities, and decodes it, each stream and decoded signal compared
# with the clang build's.
VERSION="1.3.1-3"

build() {
  # The DFT and MDCT tests' main opens with `ALLOC_STACK;`, empty with
  # alloca, then declares: a declaration after a statement.  The line goes
  # (alloca needs nothing there).
  sed -i '/^    ALLOC_STACK;$/d' celt/tests/test_unit_dft.c celt/tests/test_unit_mdct.c
  # The LPC gain test declares its impulse response after the early
  # returns of check_stability: the declaration moves up to the others.
  sed -i -e '/^    double y\[SILK_MAX_ORDER_LPC\] = {0};$/d' \
    -e 's/^    int sum_a, sum_abs_a;$/&\n    double y[SILK_MAX_ORDER_LPC] = {0};/' silk/tests/test_unit_LPC_inv_pred_gain.c
  configure_cross --enable-custom-modes --disable-doc
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  # test_opus_encode (the encoder's regression cases, then every mode,
  # rate and frame size, then random settings changes) and the fuzzing
  # part of test_opus_decode (random packets) run for tens of minutes under
  # qemu: only with PKG_FULL.  The encoder is exercised below through
  # opus_demo.  Their seed comes from the clock unless SEED is set.
  if [ -n "$PKG_FULL" ]; then
    SEED=42 make check
  else
    SEED=42 TEST_OPUS_NOFUZZ=1 make check TESTS="$(echo \
      celt/tests/test_unit_{cwrs32,dft,entropy,laplace,mathops,mdct,rotation,types} \
      silk/tests/test_unit_LPC_inv_pred_gain tests/test_opus_{api,decode,padding,projection})"
  fi
}

compare() {
  # Two seconds of 48 kHz stereo: two chords, a sweep and a noise burst.
  python3 -c '
import math, struct, sys
out = bytearray()
x = 12345
for i in range(96000):
    t = i / 48000.0
    l = 6000 * math.sin(2 * math.pi * 220 * t) + 3000 * math.sin(2 * math.pi * 330 * t)
    r = 5000 * math.sin(2 * math.pi * (200 + 900 * t) * t)
    if 40000 <= i < 52000:
        x = (x * 1103515245 + 12345) & 0x7fffffff
        l += (x >> 16) % 8000 - 4000
    out += struct.pack("<hh", int(l), int(r))
sys.stdout.buffer.write(out)' >in.pcm
  local n=0 set
  while read -r set; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    ./opus_demo -e $set in.pcm "$OUT/enc$n.bit" >/dev/null 2>&1
    ./opus_demo -d 48000 2 "$OUT/enc$n.bit" "$OUT/dec$n.pcm" >/dev/null 2>&1
  done <<'EOF'
audio 48000 2 64000
voip 48000 2 24000 -complexity 5
restricted-lowdelay 48000 2 96000 -framesize 5
audio 48000 2 16000 -cbr -bandwidth WB
voip 48000 2 12000 -forcemono -inbandfec -loss 10 -dtx
audio 48000 2 128000 -framesize 60 -complexity 0
EOF
  # The full encode and decode round trip with simulated loss.
  ./opus_demo voip 48000 2 20000 -loss 20 in.pcm "$OUT/roundtrip.pcm" >/dev/null 2>&1
  ./opus_compare -s in.pcm "$OUT/dec1.pcm" >"$OUT/compare.txt" 2>&1 || true
}
