# libtommath: its own makefile.  `make test` builds demo/test, the
# package's test program: every function of the library (arithmetic,
# division, modular exponentiation, roots, primality, radix conversion,
# bit operations, random values checked against identities).
VERSION="1.2.0-6+deb12u1"
# The library chooses its random source with tests such as
# `if (err != MP_OKAY && MP_HAS(S_READ_WINCSP)) err = s_read_wincsp(...)`
# whose constant-false half leaves a call to a function that is not
# compiled in: ZOL drops such a dead call when optimising only.
SKIP_LEVELS="-O0"

build() {
  make -j"$JOBS" CC="$CC" CFLAGS="$CFLAGS" AR="$AR" ARFLAGS=r RANLIB="$RANLIB" \
    IGNORE_SPEED=1 LTM_CFLAGS="$CFLAGS -I." libtommath.a
  $RANLIB libtommath.a
  make CC="$CC" CFLAGS="$CFLAGS" AR="$AR" RANLIB="$RANLIB" IGNORE_SPEED=1 LTM_CFLAGS="$CFLAGS -I." test
}

check() {
  ./test
}
