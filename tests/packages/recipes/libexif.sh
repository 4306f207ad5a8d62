# libexif: Debian's source has no configure script (it needs the
# autotools), so the library and its test programs are built here by
# hand: config.h names the package, and the generated libexif/_stdint.h
# is the C library's <stdint.h>.  The tests of test/Makefile.am: the
# memory, value, integer, tag table, sorting, null-argument and GPS tests,
# test-parse, test-parse-from-data and test-fuzzer over the shipped
# images (Canon, Fuji, Olympus, Pentax and Apple maker notes), and the
# scripts that compare the parse of each image with the shipped one (as
# read, read with the byte order swapped, and the EXIF block extracted
# and parsed again).  Beyond them, every image's parse, test-mnote's
# maker-note dump and each swapped image's parse as clang's.
VERSION="0.6.24-1+deb12u1"

build() {
  printf '%s\n' '#define GETTEXT_PACKAGE "libexif-12"' '#define PACKAGE "libexif"' \
    '#define VERSION "0.6.24"' '#define HAVE_LOCALTIME_R 1' >config.h
  echo '#include <stdint.h>' >libexif/_stdint.h
  find libexif -name '*.c' | sort >lib.list
  xargs -P "$JOBS" -I{} sh -c '$CC $CFLAGS -DHAVE_CONFIG_H -I. -Ilibexif -c {} -o {}.o' <lib.list
  sed 's/$/.o/' lib.list | xargs "$AR" rc libexif/libexif.a
  "$RANLIB" libexif/libexif.a
  local t
  for t in test-mem test-mnote test-value test-integers test-parse test-parse-from-data \
    test-tagtable test-sorted test-fuzzer test-extract test-null test-gps; do
    $CC $CFLAGS -DHAVE_CONFIG_H -I. -o test/$t test/$t.c libexif/libexif.a -lm
  done
}

check() {
  cd test
  local t
  for t in test-mem test-value test-integers test-tagtable test-sorted test-null test-gps; do
    echo "== $t"
    ./$t >/dev/null
  done
  ./test-parse testdata/*.jpg >/dev/null
  ./test-parse-from-data testdata/*.jpg >/dev/null
  ./test-fuzzer testdata/*.jpg >/dev/null
  for t in parse-regression.sh swap-byte-order.sh extract-parse.sh; do
    echo "== $t"
    DIFF_U="diff -u" srcdir=. sh ./$t
  done
}

compare() {
  cd test
  local f b
  for f in testdata/*.jpg; do
    b=$(basename "$f" .jpg)
    ./test-parse "$f" >"$OUT/$b.parse"
    ./test-parse --swap-byte-order "$f" >"$OUT/$b.swapped"
    ./test-mnote "$f" >"$OUT/$b.mnote" 2>&1 || true
    ./test-extract -o "$OUT/$b.exif" "$f"
  done
  # A new DateTime entry takes the time of day.
  ./test-value | sed -E "s/^Full: '[0-9]{4}(:[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2}'$/Full: 'NOW'/" \
    >"$OUT/test-value.out"
  ./test-gps >"$OUT/test-gps.out"
}
