# libogg: autoconf.  `make check`: the self tests of bitwise.c (bit
# packing and unpacking, both bit orders, every width, against tables) and
# framing.c (page and packet framing, checksums, lacing, continued and
# lost pages, against expected pages).
VERSION="1.3.5-3"

build() {
  configure_cross
  make -j"$JOBS"
  make -j"$JOBS" -C src test_bitwise test_framing
}

check() {
  make check
}

install() {
  make install >/dev/null
}
