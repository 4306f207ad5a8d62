# gmp: autoconf, the generic C code (--disable-assembly: no MIPS assembly,
# and longlong.h takes its C forms for a compiler it does not know), the
# table generators built for the host by clang.  `make check`: the test
# programs of tests/ (mpn, mpz, mpq, mpf, rand, misc: arithmetic,
# division, roots, gcd, powers, conversions, formatted input and output
# against reference code and known values), with the fixed default seed
# and, unless PKG_FULL, a tenth of the repetitions.  Beyond them, the
# factorial, Fibonacci and power results of a small program, as clang's.
VERSION="2:6.2.1+dfsg1-1.1"

build() {
  # Debian's source drops doc/ (its patch takes doc out of configure.ac and
  # Makefile.am, not of the generated files): an empty doc/Makefile.in
  # answers every target.
  mkdir -p doc
  printf 'all:\n.DEFAULT:\n\t@:\n' >doc/Makefile.in
  configure_cross --disable-assembly --disable-cxx CC_FOR_BUILD=clang
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  if [ -z "$PKG_FULL" ]; then export GMP_CHECK_REPFACTOR=0.1; fi
  make check
}

compare() {
  cat >calc.c <<'C'
#include <stdio.h>
#include "gmp.h"
int main(void)
{
  mpz_t a, b, q, r;
  mpq_t x;
  mpf_t f;
  mpz_inits(a, b, q, r, NULL);
  mpz_fac_ui(a, 300);
  gmp_printf("300! = %Zd\n", a);
  mpz_fib_ui(b, 500);
  gmp_printf("fib(500) = %Zx\n", b);
  mpz_tdiv_qr(q, r, a, b);
  gmp_printf("q = %Zd\nr = %Zd\n", q, r);
  mpz_ui_pow_ui(a, 3, 1000);
  mpz_sqrt(b, a);
  gmp_printf("isqrt(3^1000) = %Zd\n", b);
  mpz_nextprime(a, b);
  gmp_printf("nextprime = %Zd, gcd = ", a);
  mpz_gcd(r, a, b);
  gmp_printf("%Zd\n", r);
  mpz_powm_ui(r, b, 65537, a);
  gmp_printf("powm = %Zd\n", r);
  mpq_init(x);
  mpq_set_str(x, "-123456789012345678901234567890/987654321098765432", 10);
  mpq_canonicalize(x);
  gmp_printf("x = %Qd\n", x);
  mpf_init2(f, 512);
  mpf_set_q(f, x);
  mpf_sqrt_ui(f, 2);
  gmp_printf("sqrt(2) = %.120Ff\n", f);
  return 0;
}
C
  $CC $CFLAGS -I. calc.c .libs/libgmp.a -o calc
  "$QEMU" ./calc >"$OUT/calc.txt"
}
