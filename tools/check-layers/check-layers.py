#!/usr/bin/env python3
"""Fails when a low layer calls into a layer above it.

The libraries are given from the bottom up, each as NAME=ARCHIVE, with the
word "--" after the last layer that must look down only; archives given under
one NAME form one layer, whose parts may call each other.  For each library
before the "--", every symbol it leaves undefined must be defined in itself,
in a library below it, or nowhere among the given libraries (the C and C++
runtime); a symbol defined only in a library above it is a call upwards and
is listed with the objects that make it.  The libraries after "--" are the
upper layers, given so that their definitions are known.

usage: check-layers.py NAME=ARCHIVE... -- NAME=ARCHIVE...
"""
import subprocess
import sys

DEFINED = set("TDBRCGVW")


def symbols(path):
    """(undefined symbols with the members that use them, defined symbols)."""
    out = subprocess.run(["nm", "-A", path], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"check-layers: nm failed on {path}: {out.stderr.strip()}")
    undefined, defined = {}, set()
    for line in out.stdout.splitlines():
        # "archive:member:value type name", the value blank when undefined
        fields = line.split()
        if len(fields) != 3:
            continue
        prefix, kind, name = fields
        if kind == "U":
            parts = prefix.split(":")
            member = parts[1] if len(parts) > 2 else parts[0]
            undefined.setdefault(name, set()).add(member)
        elif kind in DEFINED:
            defined.add(name)
    return undefined, defined


def main(argv):
    if "--" not in argv:
        sys.exit(__doc__)
    cut = argv.index("--")
    layers = []
    for arg in argv[1:cut] + argv[cut + 1 :]:
        name, sep, path = arg.partition("=")
        if not sep:
            sys.exit(__doc__)
        layers.append((name, path))
    names = []
    for name, _ in layers:
        if name not in names:
            names.append(name)
    level = [names.index(name) for name, _ in layers]
    checked = {level[i] for i in range(cut - 1)}
    tables = [symbols(path) for _, path in layers]
    where_defined = {}
    for index, (_, defined) in enumerate(tables):
        for sym in defined:
            where_defined.setdefault(sym, set()).add(level[index])
    faults = []
    for index, (undefined, _) in enumerate(tables):
        if level[index] not in checked:
            continue
        for sym, members in sorted(undefined.items()):
            owners = where_defined.get(sym)
            if owners is None or min(owners) <= level[index]:
                continue
            above = ", ".join(names[i] for i in sorted(owners))
            faults.append(f"{layers[index][0]} calls {sym} of {above} (from {', '.join(sorted(members))})")
    if faults:
        demangled = subprocess.run(["c++filt"], input="\n".join(faults), capture_output=True, text=True)
        text = demangled.stdout if demangled.returncode == 0 else "\n".join(faults)
        sys.stderr.write("check-layers: calls to a higher layer:\n" + text.rstrip("\n") + "\n")
        return 1
    print("check-layers: " + ", ".join(names[i] for i in sorted(checked)) + " look down only")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
