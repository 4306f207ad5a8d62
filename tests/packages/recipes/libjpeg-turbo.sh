# libjpeg-turbo: CMake, cross, static, C only (no SIMD, no Java), plain
# `inline` (not the forced-inline attribute form, which ZOL lacks).  ctest
# runs the package's tests: tjunittest (the TurboJPEG API: compression and
# decompression of every subsampling, YUV planes, padding, bottom-up),
# then cjpeg, djpeg and jpegtran over the test images with each option
# (DCT methods, progressive and arithmetic coding, smoothing, scaling,
# cropping, transforms), every output checked against its MD5 sum.
VERSION="1:2.1.5-2"

build() {
  mkdir -p build
  cd build
  cmake .. -G "Unix Makefiles" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=mips \
    -DCMAKE_C_COMPILER="${CC%% *}" -DCMAKE_C_FLAGS="${CC#* } $CFLAGS" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_AR="$(command -v "$AR")" -DCMAKE_RANLIB="$(command -v "$RANLIB")" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_JAVA=OFF -DWITH_TURBOJPEG=ON \
    -DFORCE_INLINE=OFF
  make -j"$JOBS"
}

check() {
  cd build
  ctest -j"$JOBS" --output-on-failure
}
