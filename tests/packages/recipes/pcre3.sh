# pcre3: autoconf, C library only, with UTF-8 and Unicode properties as
# Debian builds it.  `make check`: RunTest (pcretest over the testdata
# inputs: matching, UTF-8, properties, DFA matching, the compiled form,
# error texts, study data) and RunGrepTest (pcregrep's options over the
# grep inputs), each compared with the expected outputs shipped.
VERSION="2:8.39-15"

build() {
  # Large-file interfaces: without them glibc's 32-bit readdir fails under
  # qemu-user on a 64-bit host's file system (pcregrep's recursive tests).
  EXTRA_CPPFLAGS=-D_FILE_OFFSET_BITS=64 configure_cross --disable-cpp --enable-utf8 --enable-unicode-properties --disable-jit \
    --disable-pcregrep-libz --disable-pcregrep-libbz2 --disable-pcretest-libreadline
  make -j"$JOBS"
}

check() {
  make check
}
