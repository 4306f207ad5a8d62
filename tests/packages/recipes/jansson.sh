# jansson: CMake, cross, static.  ctest runs the package's API tests (arrays,
# objects, numbers, strings, packing and unpacking, dumping, loading from
# callbacks, copies, equality, the memory functions, sprintf) and
# json_process over the valid, invalid, invalid-unicode and encoding-flags
# suites, each output compared with the expected one.  The static library
# is built without position-independent code (the CMake file asks for it,
# which the reference build's non-PIC MIPS target refuses): every program
# links statically.
VERSION="2.14-2"

build() {
  sed -i 's/POSITION_INDEPENDENT_CODE true/POSITION_INDEPENDENT_CODE false/' CMakeLists.txt
  mkdir -p build
  cd build
  cmake .. -G "Unix Makefiles" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=mips \
    -DCMAKE_C_COMPILER="${CC%% *}" -DCMAKE_C_FLAGS="${CC#* } $CFLAGS" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_AR="$(command -v "$AR")" -DCMAKE_RANLIB="$(command -v "$RANLIB")" \
    -DJANSSON_BUILD_SHARED_LIBS=OFF -DJANSSON_BUILD_DOCS=OFF -DJANSSON_EXAMPLES=OFF \
    -DJANSSON_WITHOUT_TESTS=OFF -DJANSSON_COVERAGE=OFF
  make -j"$JOBS"
}

check() {
  cd build
  ctest --output-on-failure
}
