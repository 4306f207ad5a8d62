# cjson: CMake, cross, static.  Unity (the test framework) takes weak
# default setUp/tearDown from `#pragma weak` (UNITY_WEAK_PRAGMA): it
# assumes the weak attribute of undefined functions from any compiler
# but one, which ZOL writes only where a function is defined.  ctest runs
# the package's Unity tests (parsing of numbers, strings, arrays, objects,
# hex escapes, the examples; printing; minify; compare; the JSON Patch
# and Pointer tests of cJSON_Utils).
VERSION="1.7.15-1+deb12u4"

build() {
  mkdir -p build
  cd build
  cmake .. -G "Unix Makefiles" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=mips \
    -DCMAKE_C_COMPILER="${CC%% *}" -DCMAKE_C_FLAGS="${CC#* } $CFLAGS -DUNITY_WEAK_PRAGMA" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_AR="$(command -v "$AR")" -DCMAKE_RANLIB="$(command -v "$RANLIB")" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_SHARED_AND_STATIC_LIBS=OFF \
    -DENABLE_CJSON_TEST=ON -DENABLE_CJSON_UTILS=ON -DENABLE_TARGET_EXPORT=OFF \
    -DENABLE_CUSTOM_COMPILER_FLAGS=OFF -DENABLE_VALGRIND=OFF -DENABLE_SANITIZERS=OFF
  make -j"$JOBS"
}

check() {
  cd build
  ctest --output-on-failure
}
