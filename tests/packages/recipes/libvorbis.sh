# libvorbis: autoconf, against libogg built by the same compiler.  `make
# check`: test/test encodes a sine sweep at several sample rates, channel
# counts and qualities, decodes it and checks the error against limits.
VERSION="1.3.7-1"
DEPENDS="libogg"

build() {
  configure_cross --with-ogg="$PREFIX" --disable-docs --disable-examples
  make -j"$JOBS"
  make -j"$JOBS" -C test test
}

check() {
  make check
}

install() {
  make install >/dev/null
}
