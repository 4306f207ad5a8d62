# flac: autoconf, the C library and tools only (no Ogg, no C++ library).
# `make -C test check`: test_libFLAC (bit reader and writer, CRCs, the
# metadata objects, chains and iterators, every encoder and decoder
# interface), test_grabbag (cuesheets, pictures), and the scripts that
# drive flac and metaflac (encoding and decoding at every setting,
# replay gain, seeking, the generated test streams, compression levels).
VERSION="1.4.2+ds-2"

TEST_PROGRAMS="test_libFLAC:test_libFLAC test_seeking:test_seeking test_streams:test_streams
  test_grabbag/cuesheet:test_cuesheet test_grabbag/picture:test_picture"

build() {
  configure_cross --disable-ogg --disable-cpplibs --disable-doxygen-docs --disable-xmms-plugin \
    --disable-examples
  make -j"$JOBS"
  local t
  for t in $TEST_PROGRAMS; do
    make -j"$JOBS" -C "src/${t%%:*}" "${t#*:}"
  done
}

# The metadata tests make a file read-only and expect writing it to fail,
# which it does not for root: run as nobody then.
check() {
  if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup .
    setpriv --reuid=nobody --regid=nogroup --clear-groups make -C test check
  else
    make -C test check
  fi
}
