#!/usr/bin/env python3
"""Fails when a weak definition would shadow a real one.

The stand-ins of entry points not written yet and the test doubles are weak
definitions.  Once the real definition exists in a library that the same
program links, the weak one must go: otherwise whichever the linker meets
first wins, silently.  Given every object file and archive that a program
links, this lists each symbol defined weakly in one of them and strongly in
another, and exits 1 if there is any.  Symbols that every translation unit
emits weakly (inline functions, templates, vtables) are weak everywhere and
never clash.

usage: check-standins.py PROGRAM FILE...
"""
import subprocess
import sys

WEAK = set("WV")
STRONG = set("TDBRCG")


def definitions(path):
    out = subprocess.run(["nm", "-A", "--defined-only", path], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"check-standins: nm failed on {path}: {out.stderr.strip()}")
    for line in out.stdout.splitlines():
        # "file[:member]:value type name"
        fields = line.split()
        if len(fields) < 3:
            continue
        where = fields[0].rsplit(":", 1)[0]
        yield where, fields[1], fields[2]


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    program, files = argv[1], argv[2:]
    weak, strong = {}, {}
    for path in files:
        for where, kind, name in definitions(path):
            if kind in WEAK:
                weak.setdefault(name, where)
            elif kind in STRONG:
                strong.setdefault(name, where)
    clashes = sorted(set(weak) & set(strong))
    for name in clashes:
        print(f"{program}: the weak definition of {name} in {weak[name]} shadows the real one "
              f"in {strong[name]}: delete the stand-in or test double", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
