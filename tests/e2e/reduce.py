#!/usr/bin/env python3
"""Reduces a C program on which ZOL and the clang oracle disagree, by
removing lines (delta debugging over chunks of lines, halving the chunk size
down to single lines) while the program still shows the difference.

  reduce.py --zol ZOL --options "-O1" --endian eb prog.c [-o small.c]
  reduce.py --zol ZOL --options "-O1" --match mem_for_modifier prog.c

A candidate is kept only when it compiles with clang without warnings of
undefined behaviour, clang -O0 and clang -O2 builds print the same (a guard
against reductions that introduce undefined behaviour), and ZOL's build
prints something else or fails to build.
"""
import argparse
import os
import shlex
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csmith  # noqa: E402
import e2e  # noqa: E402

UB_WARNINGS = ["-Werror=uninitialized", "-Werror=return-type", "-Werror=implicit-function-declaration",
               "-Werror=array-bounds", "-Werror=shift-count-overflow", "-Werror=division-by-zero",
               "-Werror=sometimes-uninitialized", "-Werror=incompatible-pointer-types",
               "-Werror=int-conversion", "-Werror=null-dereference", "-Werror=return-stack-address"]


def run_clang(src, d, endian, opt, work):
    obj = os.path.join(d, "clang%s.o" % opt)
    e2e.compile_c(src, obj, endian, opt, csmith.CSMITH_DEFINES + UB_WARNINGS)
    e2e.link([obj], obj[:-2], endian, work)
    return e2e.run_program(obj[:-2], endian, [])[:2]


def interesting(text, a, work):
    with tempfile.TemporaryDirectory(dir=work) as d:
        src = os.path.join(d, "t.c")
        with open(src, "w") as fh:
            fh.write(text)
        try:
            want = run_clang(src, d, a.endian, "-O0", work)
            if run_clang(src, d, a.endian, "-O2", work) != want:
                return False
            ii = os.path.join(d, "t.i")
            csmith.preprocess(src, ii, a.endian)
        except e2e.Failure:
            return False
        try:
            got = csmith.build_run_zol(ii, d, a.endian, work, a.zol, shlex.split(a.options))
        except e2e.Failure as f:
            if a.match:
                return a.match in str(f)
            return a.crash_ok or "internal error" in str(f)
        return got != want


def reduce(lines, test):
    chunk = max(1, len(lines) // 2)
    while chunk >= 1:
        i = 0
        changed = False
        while i < len(lines):
            candidate = lines[:i] + lines[i + chunk:]
            if candidate and test(candidate):
                lines = candidate
                changed = True
                print("reduce: %d lines" % len(lines), flush=True)
            else:
                i += chunk
        if not changed:
            chunk //= 2
    return lines


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("program")
    p.add_argument("--zol", required=True)
    p.add_argument("--options", default="-O0")
    p.add_argument("--endian", choices=sorted(e2e.ENDIANS), default="eb")
    p.add_argument("--work", default=os.path.join(os.getcwd(), "e2e-work"))
    p.add_argument("--crash-ok", action="store_true",
                   help="any ZOL build failure counts, not only internal errors")
    p.add_argument("--match", metavar="TEXT",
                   help="a ZOL build failure counts only when its report contains TEXT "
                        "(a function name of the sanitizer's stack, say)")
    p.add_argument("-o", dest="output")
    a = p.parse_args()
    a.zol = os.path.abspath(a.zol)
    work = os.path.abspath(a.work)
    os.makedirs(work, exist_ok=True)
    e2e.build_runtime(work)
    lines = open(a.program).read().splitlines(keepends=True)
    if not interesting("".join(lines), a, work):
        print("reduce: the program does not show the difference")
        return 1
    lines = reduce(lines, lambda ls: interesting("".join(ls), a, work))
    out = a.output or os.path.splitext(a.program)[0] + "-reduced.c"
    with open(out, "w") as fh:
        fh.write("".join(lines))
    print("reduce: %d lines in %s" % (len(lines), out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
