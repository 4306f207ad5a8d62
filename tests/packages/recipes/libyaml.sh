# libyaml: CMake, cross, static.  ctest runs the package's test-version and
# test-reader (UTF-8 and UTF-16 decoding, BOMs, invalid sequences); then
# its run-scanner, run-parser, run-loader, run-emitter and run-dumper
# programs over the shipped examples and regression inputs (tokens,
# events, documents, and each file emitted and read back), and the
# example reformatters and deconstructors, each output compared with the
# clang build's (with their exit status).
VERSION="0.2.5-1"

build() {
  mkdir -p build
  cd build
  cmake .. -G "Unix Makefiles" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=mips \
    -DCMAKE_C_COMPILER="${CC%% *}" -DCMAKE_C_FLAGS="${CC#* } $CFLAGS" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_AR="$(command -v "$AR")" -DCMAKE_RANLIB="$(command -v "$RANLIB")" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=ON
  make -j"$JOBS"
}

# status OUT COMMAND...: COMMAND's output and exit status into OUT (an
# invalid regression input makes the programs fail, as it should).
status() {
  local out=$1 rc=0
  shift
  "$@" >"$out" 2>&1 || rc=$?
  echo "exit $rc" >>"$out"
  [ $rc -lt 126 ] || { cat "$out"; return 1; }
}

check() {
  (cd build && ctest --output-on-failure)
  mkdir -p test-out
  local f p name
  for f in examples/*.yaml regression-inputs/*; do
    name=$(basename "$f")
    for p in run-scanner run-parser run-loader run-emitter run-dumper; do
      status "test-out/$name.$p.txt" ./build/$p "$f"
    done
    for p in example-reformatter example-reformatter-alt example-deconstructor \
             example-deconstructor-alt; do
      status "test-out/$name.$p.txt" sh -c "./build/$p <$f"
    done
  done
}

compare() {
  cp test-out/*.txt "$OUT"/
}
