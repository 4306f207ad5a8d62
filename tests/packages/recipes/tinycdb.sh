# tinycdb: its own Makefile.  `make check`: tests.sh drives the cdb tool
# (creating databases from records, queries, dumps, statistics, repeated
# keys, bad input, updates of an existing file) and its output must be
# tests.ok's.
VERSION="0.78"

build() {
  make -j"$JOBS" CC="$CC" CFLAGS="$CFLAGS" AR="$AR" RANLIB="$RANLIB" cdb
}

check() {
  make -o cdb check
}
