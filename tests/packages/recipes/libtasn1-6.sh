# libtasn1-6: autoconf, the library and its C tests.  `make check` of
# tests/ with the package's 24 C tests: parsing ASN.1 modules, building,
# copying and walking trees, DER encoding and decoding of every type
# (strings, times, object identifiers, integers, sets, choices, indefinite
# lengths, strict DER), overflow and error cases, and the reproducers of
# past faults.  The command-line tools and the test scripts that run them
# are left out: the tools' support library from gnulib (src/gl) is C99.
VERSION="4.19.0-2+deb12u1"

CTESTS="Test_parser Test_tree Test_encoding Test_indefinite Test_errors Test_simple
  Test_overflow Test_strings Test_choice Test_encdec copynode coding-decoding2 strict-der
  Test_choice_ocsp ocsp-basic-response octet-string coding-long-oid object-id-decoding
  spc_pe_image_data setof CVE-2018-1000654 reproducers object-id-encoding version"

build() {
  configure_cross --disable-doc --disable-gtk-doc --disable-valgrind-tests
  make -j"$JOBS" -C lib
  make -j"$JOBS" -C tests $CTESTS
}

check() {
  make -C tests check TESTS="$(echo $CTESTS)"
}
