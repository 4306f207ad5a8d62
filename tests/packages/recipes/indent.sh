# indent: autoconf.  `make check`: regression/TEST runs indent over some
# 120 inputs (its own sources, examples and bug reports) with the default
# style and with sets of options (K&R, GNU and Linux styles, braces, blank
# lines, comments, line breaking, declarations, preprocessor lines), and
# compares each output with the expected one.  Beyond it, indent's own
# sources in each of the built-in styles, as clang's.
VERSION="2.2.12-4+deb12u3"

build() {
  # src/Makefile builds with -Werror and -Wredundant-decls: glibc's
  # stdlib.h declares reallocarray twice (the second time to name its
  # deallocator), which ZOL reports in a system header too.  -Werror goes.
  sed -i 's/ -Werror / /' src/Makefile.in
  # indent.c includes <locale.h> under HAVE_LOCALE_H, which configure never
  # defines: optimizing, libintl.h includes it (for any compiler that
  # defines __OPTIMIZE__); at -O0 setlocale and LC_ALL are undeclared.
  EXTRA_CPPFLAGS=-DHAVE_LOCALE_H configure_cross
  make -j"$JOBS" -C src
}

check() {
  make -C regression check
}

compare() {
  local style f
  for style in -gnu -kr -linux -orig; do
    for f in src/indent.c src/lexi.c src/output.c; do
      src/indent -npro $style "$f" -o "$OUT/$(basename "$f" .c)$style.c"
    done
  done
}
