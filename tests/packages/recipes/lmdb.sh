# lmdb: its own Makefile (the library, the mdb_* tools, the test programs;
# the shared library is left out).  Each of mtest..mtest5 (random puts,
# deletes, cursors, sorted duplicates, nested transactions; each aborts on
# an unexpected result) runs on a fresh database and mdb_stat reads it
# back.  The library takes its reader slots through thread-specific data
# and its locks from process-shared mutexes in the lock file.  A database
# loaded with mdb_load from a fixed text dump (a main tree and two named
# ones, one with duplicates), its dump, its statistics and the dump of a
# compacted mdb_copy are compared with the clang build.  mtest6 needs the
# library's debugging build and is not built.
VERSION="0.9.24-1"

TOOLS="mdb_stat mdb_copy mdb_dump mdb_load mtest mtest2 mtest3 mtest4 mtest5"

build() {
  make -j"$JOBS" -C libraries/liblmdb CC="$CC" OPT="$CFLAGS" W="-W -Wall" AR="$AR" \
    liblmdb.a $TOOLS
}

check() {
  local t
  cd libraries/liblmdb
  for t in mtest mtest2 mtest3 mtest4 mtest5; do
    rm -rf testdb && mkdir testdb
    ./$t >/dev/null
    ./mdb_stat -ef testdb
  done
}

# dump_text DUPS: a text dump in mdb_load's printable format (with DUPS,
# three sorted duplicates a key).  Keys and data are whole words long:
# the library reads the words of a page of duplicates in place, and MIPS
# traps on a misaligned word.
dump_text() {
  awk -v dups="$1" 'BEGIN {
    print "VERSION=3"; print "format=print"; print "type=btree"
    if (dups) print "dupsort=1"
    print "HEADER=END"
    for (i = 0; i < 1000; i++) {
      k = sprintf("key-%04d", (i * 7919) % 1000)
      for (j = 0; j < (dups ? 3 : 1); j++) {
        d = sprintf("%s:%d:%s", k, 2 - j, substr("abcdefghijklmnopqrstuvwxyz", 1 + i % 26))
        while (length(d) % 4)
          d = d "."
        printf " %s\n %s\n", k, d
      }
    }
    print "DATA=END" }'
}

compare() {
  cd libraries/liblmdb
  rm -rf cmpdb copydb && mkdir cmpdb copydb
  dump_text 0 | ./mdb_load -n cmpdb/db
  dump_text 0 | ./mdb_load -n -s one cmpdb/db
  dump_text 1 | ./mdb_load -n -s many cmpdb/db
  ./mdb_dump -n -a cmpdb/db >"$OUT/dump.txt"
  ./mdb_stat -n -a cmpdb/db >"$OUT/stat.txt"
  ./mdb_copy -n -c cmpdb/db copydb/db
  ./mdb_dump -n -a copydb/db >"$OUT/copy-dump.txt"
  cmp "$OUT/dump.txt" "$OUT/copy-dump.txt"
}
