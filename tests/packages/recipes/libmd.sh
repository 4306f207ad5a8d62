# libmd: autoconf.  `make check`: the package's tests of MD2, MD4, MD5,
# RIPEMD-160, SHA-1 and the SHA-2 family (known digests through each
# interface: Init/Update/Final, Data, End, File).
VERSION="1.0.4-2"

build() {
  configure_cross
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

check() {
  make check
}
