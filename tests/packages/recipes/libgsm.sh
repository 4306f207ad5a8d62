# libgsm: its own Makefile (static library; Debian's links toast against
# the shared one, so toast is linked here by hand).  The test: `make
# addtst`, whose program runs the saturating fixed-point operations of the
# codec (add, sub, mult, mult_r, abs, L_add, L_sub, L_mult, shifts, norm,
# div, in both the function and the macro forms) over the shipped table
# of some 570 operand pairs and prints every result that is not the
# expected one (the release ships no speech samples for `make tst`).
# Beyond it, toast and untoast over a generated signal in linear, u-law
# and A-law form, each encoded file and decoded signal as clang's.
VERSION="1.0.22-1"

GSM_MAKE=()

build() {
  GSM_MAKE=(CC="$CC -ansi" CCFLAGS="-c $CFLAGS -DNeedFunctionPrototypes=1 -Wall"
    AR="$AR" RANLIB="$RANLIB" LD="$CC")
  make -j"$JOBS" "${GSM_MAKE[@]}" lib/libgsm.a add-test/add src/toast.o src/toast_lin.o \
    src/toast_ulaw.o src/toast_alaw.o src/toast_audio.o
  mkdir -p bin
  $CC -o bin/toast src/toast.o src/toast_lin.o src/toast_ulaw.o src/toast_alaw.o \
    src/toast_audio.o lib/libgsm.a
  ln -sf toast bin/untoast
  ln -sf toast bin/tcat
}

check() {
  # The table's lines run in order; a result that differs goes to stderr.
  add-test/add add-test/add_test.dta >add.out 2>add.err
  if [ -s add.err ]; then cat add.err; return 1; fi
  grep -c . add.out
}

compare() {
  # Three seconds at 8 kHz: a vowel-like mix, a glide and a noise burst,
  # 16-bit linear in the target's byte order.
  python3 -c '
import math, struct, sys
order = ">" if sys.argv[1] == "mips-linux-gnu" else "<"
out = bytearray()
x = 1
for i in range(24000):
    t = i / 8000.0
    v = 7000 * math.sin(2 * math.pi * 140 * t) + 3000 * math.sin(2 * math.pi * 700 * t)
    v += 2000 * math.sin(2 * math.pi * (300 + 600 * t) * t)
    if 12000 <= i < 14000:
        x = (x * 1103515245 + 12345) & 0x7fffffff
        v += (x >> 16) % 6000 - 3000
    out += struct.pack(order + "h", int(v))
sys.stdout.buffer.write(out)' "$HOST" >speech.l
  cp speech.l speech2.l
  bin/toast -l speech.l
  cp speech.l.gsm "$OUT/linear.gsm"
  bin/untoast -l speech.l.gsm
  cp speech.l "$OUT/linear-decoded.l"
  # Through standard input and output: the signal as u-law, then A-law.
  # (toast's exit status does not tell a failure: the files must not be
  # empty.)
  bin/toast -l <speech2.l | bin/untoast -u >speech.u
  bin/toast -u <speech.u >"$OUT/ulaw.gsm"
  bin/untoast -a <"$OUT/ulaw.gsm" >speech.A
  bin/toast -a <speech.A >"$OUT/alaw.gsm"
  bin/tcat -a <"$OUT/alaw.gsm" >"$OUT/alaw-decoded.A"
  local f
  for f in "$OUT"/*; do
    test -s "$f" || { echo "$f is empty"; return 1; }
  done
}
