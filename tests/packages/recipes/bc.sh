# bc: autoconf.  The build runs the bc it builds first (fbc) to compile
# the math library into libmath.h: that step runs here under qemu, then
# make goes on.  Tests: the package's Test/checklib.b (every library
# function, s, c, a, l, e and j, at scales 10 and 20 against the same
# function at a larger scale), the Test programs
# (arrays, exp, ln, sine, atan, jn, mul, div, raise, sqrt, fact), two
# Examples, expressions for bc and dc, each output compared with the clang
# build's.
VERSION="1.07.1-3"

build() {
  configure_cross --without-readline --without-libedit
  make -C lib
  cd bc
  make main.o bc.o scan.o execute.o load.o storage.o util.o warranty.o
  echo '{0}' >libmath.h
  make global.o
  $CC $CFLAGS -o fbc main.o bc.o scan.o execute.o load.o storage.o util.o warranty.o \
    global.o ../lib/libbc.a -lm
  $QEMU ./fbc -c libmath.b </dev/null >libmath.h
  ./fix-libmath_h
  rm -f fbc global.o
  cd ..
  make -C bc -j"$JOBS"
  make -C dc -j"$JOBS"
}

check() {
  mkdir -p test-out
  # Scales 10 and 20 (checklib.b takes the first b, limit l and step i).  Its
  # "Failed" lines report the last digit of a value at the lower scale
  # (the same in the clang build): the output must be the clang build's,
  # with every function checked.
  { echo "b = 10; l = 21; i = 10"; cat Test/checklib.b; } >test-out/checklib.b
  ./bc/bc -l test-out/checklib.b </dev/null >test-out/checklib.txt 2>&1
  [ "$(grep -c "^Total tests:" test-out/checklib.txt)" = 12 ]
  local b
  for b in array exp ln sine atan jn mul div raise sqrt fact; do
    (cd Test && ../bc/bc -l $b.b </dev/null) >test-out/$b.txt 2>&1
  done
  echo "primes(500)" >test-out/primes.b
  ./bc/bc -l Examples/primes.b test-out/primes.b </dev/null >test-out/primes.txt
  echo "twins(500)" >test-out/twins.b
  ./bc/bc -l Examples/twins.b test-out/twins.b </dev/null >test-out/twins.txt
  echo "scale=60; 4*a(1); e(1); l(2); sqrt(2); s(1); c(1); j(3,1.5); 2^200; 1/7; obase=16; 2^100-1" |
    ./bc/bc -l >test-out/exprs.txt
  echo "2 100 ^ p 3 k 22 7 / p 16 o 255 p" | ./dc/dc >test-out/dc.txt
}

compare() {
  cp test-out/*.txt "$OUT"/
}
