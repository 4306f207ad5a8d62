#!/usr/bin/env bash
# Installs what the tests need (when missing), builds ZOL twice (plain, and
# with AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(binutils-mips-linux-gnu binutils-mipsel-linux-gnu qemu-user clang
          llvm-14-tools mcpp bison ninja-build cmake libgtest-dev g++ python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi

jobs=$(nproc)

# Plain build: every test, execution tests included.  Warnings are errors
# here and in the clang build below: the sources stay warnings-clean with both
# compilers.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOL_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The same sources with clang++, built only.
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOL_WERROR=ON >/dev/null
cmake --build build-clang -j "$jobs"

# Sanitizer build: unit and compile tests.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOL_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -LE e2e)
