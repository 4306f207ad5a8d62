# Helpers for the package recipes (sourced by run.py before the recipe).
#
# The environment run.py sets:
#   CC        the compiler driver with its byte-order option (zol-cc or clang-cc)
#   CFLAGS    the optimisation level (and -g where asked)
#   HOST      mips-linux-gnu or mipsel-linux-gnu (configure's --host)
#   AR RANLIB STRIP  the cross binutils of HOST
#   QEMU      qemu-mips or qemu-mipsel
#   JOBS      make's -j for this build
#   PREFIX    where the dependencies of this build are installed (include/, lib/)
#   PKGDIR    tests/packages (the recipes' own files are in PKGDIR/files/NAME/)
#   OUT       a folder whose files are compared with the clang build's

# configure_cross [configure options...]: an autoconf configure for the
# cross target, static only, without dependency tracking.
configure_cross() {
  autotools_timestamps
  ./configure --host="$HOST" --build="$(uname -m)-linux-gnu" --prefix="$PREFIX" \
    --disable-shared --enable-static --disable-dependency-tracking \
    CC="$CC" CFLAGS="$CFLAGS" CPPFLAGS="-I$PREFIX/include${EXTRA_CPPFLAGS:+ $EXTRA_CPPFLAGS}" LDFLAGS="-L$PREFIX/lib" \
    AR="$AR" RANLIB="$RANLIB" "$@"
}

# autotools_timestamps: Debian's patches touch configure.ac and Makefile.am;
# the generated files are made newer than their inputs again so that make
# does not ask for the autotools (the package's generated files are used).
autotools_timestamps() {
  local t=$(($(date +%s) - 100)) f
  find . -type f -exec touch -d @$t {} +
  for f in aclocal.m4 configure config.h.in autoconf.h.in Makefile.in; do
    t=$((t + 1))
    find . -name "$f" -exec touch -d @$t {} +
  done
}

# is_mips_exe FILE: FILE is a MIPS ELF executable (not an object or archive).
is_mips_exe() {
  local head
  head=$(od -An -tx1 -N20 "$1" 2>/dev/null | tr -d ' \n')
  case ${head:0:12}/${head:32:8} in
    7f454c460102/00020008) return 0 ;;   # ELF32 big endian, ET_EXEC, EM_MIPS
    7f454c460101/02000800) return 0 ;;   # ELF32 little endian, ET_EXEC, EM_MIPS
  esac
  return 1
}

# wrap_mips [DIR...]: every MIPS executable under DIR (default .) becomes a
# shell script that runs the real program (kept beside it as .NAME.mips)
# under qemu with the name it was called by (messages that name the
# program stay the same, and a symbolic link to it runs it under the
# link's name), so that the package's own test scripts and Makefiles run
# it as they would a native one.  Idempotent.
wrap_mips() {
  local f d b n=0
  while IFS= read -r -d '' f; do
    is_mips_exe "$f" || continue
    d=$(dirname "$f")
    b=$(basename "$f")
    mv -f "$f" "$d/.$b.mips"
    printf '#!/bin/sh\nexec %s -0 "$0" "$(dirname "$(readlink -f "$0")")/.%s.mips" "$@"\n' \
      "$QEMU" "$b" >"$f"
    chmod +x "$f"
    touch -r "$d/.$b.mips" "$f"
    n=$((n + 1))
  done < <(find "${@:-.}" -type f -perm -u+x ! -name '.*.mips' -print0)
  echo "wrap_mips: $n MIPS programs run under $QEMU"
}

# keep_output FILE...: copies FILEs into OUT (compared with the clang build).
keep_output() {
  cp -- "$@" "$OUT"/
}
