# cmocka: CMake, cross, the static library and its unit tests.  ctest runs
# the package's own test programs: allocation checks (leaks, buffer
# overruns and underflows caught by guard bytes), the assertion macros
# that must pass and those that must fail, fixtures and group setup and
# teardown (and their failures), mocked returns and parameter checks in
# and out of order, skips and name filters, wildcard matching, and the
# exception handler, which catches a test's SIGSEGV and longjmps out of
# it; each test's expected pass, failure count or message, in the plain,
# TAP, subunit and XML forms.  Beyond them, every test program's report
# (the messages of its failures: values, file and line, the mocks left
# over) in the plain, TAP and subunit forms, as clang's.
VERSION="1.1.5-2.1"

build() {
  # Its defaults ask for position-independent code, which the static
  # programs here do not need (and clang gives only with -mabicalls).
  sed -i 's/^set(CMAKE_POSITION_INDEPENDENT_CODE ON)$/set(CMAKE_POSITION_INDEPENDENT_CODE OFF)/' \
    cmake/Modules/DefineCMakeDefaults.cmake
  # The exception handler's test stores through a null pointer to raise
  # SIGSEGV; clang, optimising, drops the store it knows to be undefined
  # and the test reports a skip instead of the signal, so the pointer is
  # read through a volatile object and the store is made.
  sed -i 's/^    struct test_segv \*s = NULL;$/    struct test_segv *volatile s = NULL;/' \
    tests/test_exception_handler.c
  # The mocking macros name the calling function with `__func__`, which
  # cmocka.h itself maps to `__FUNCTION__` for a compiler without it.
  mkdir -p build
  cd build
  cmake .. -G "Unix Makefiles" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=mips \
    -DCMAKE_C_COMPILER="${CC%% *}" -DCMAKE_C_FLAGS="${CC#* } $CFLAGS -D__func__=__FUNCTION__" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_AR="$(command -v "$AR")" -DCMAKE_RANLIB="$(command -v "$RANLIB")" \
    -DUNIT_TESTING=ON -DWITH_EXAMPLES=OFF -DPICKY_DEVELOPER=OFF
  make -j"$JOBS" cmocka-static
  make -j"$JOBS" -C tests
}

check() {
  cd build
  ctest --output-on-failure
}

compare() {
  cd build/tests
  local src t form
  src=$(cd ../.. && pwd)
  for t in test_*; do
    test -f ".$t.mips" || continue
    for form in stdout tap subunit; do
      # The exit status is the number of failed tests.
      CMOCKA_MESSAGE_OUTPUT=$form ./$t >"$OUT/$t.$form.out" 2>"$OUT/$t.$form.err" || true
      sed -i "s|$src|SRC|g" "$OUT/$t.$form.out" "$OUT/$t.$form.err"
    done
  done
}
