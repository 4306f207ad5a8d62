#!/usr/bin/env python3
"""Code quality of ZOL against clang for MIPS: for each execution-test
program, the instructions it executes under qemu (counted by a small TCG
plugin, bench/insn-count-plugin.c) and the size of its .text, built by ZOL
and by clang at each level.  Prints a table and the ratios; not a test.

  bench/code-quality.py [--zol build-rel/zol] [--levels "-O0 -O2"] [--endian eb]
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import e2e  # noqa: E402


def build_plugin(work):
    so = os.path.join(work, "insn-count.so")
    src = os.path.join(HERE, "insn-count-plugin.c")
    if not os.path.exists(so) or os.path.getmtime(so) < os.path.getmtime(src):
        e2e.run_step(["clang", "-shared", "-fPIC", "-O2", "-o", so, src], "building the plugin")
    return so


def text_size(obj):
    out = e2e.run_step(["mips-linux-gnu-size", "-A", obj], "size")
    m = re.search(r"^\.text\s+(\d+)", out, re.M)
    return int(m.group(1)) if m else 0


def count(exe, endian, plugin):
    qemu = e2e.ENDIANS[endian][2]
    p = subprocess.run([qemu, "-plugin", plugin, "-d", "plugin", exe], stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    m = re.search(rb"insns: (\d+)", p.stderr)
    if m is None and b"insns:" not in p.stderr and b"plugin" in p.stderr.lower():
        # qemu ran without the plugin: no row can be counted.
        raise e2e.Failure("%s cannot load the counting plugin (a qemu-user built with plugin "
                          "support is needed):\n%s" % (qemu, p.stderr.decode(errors="replace")[-1000:]))
    return int(m.group(1)) if m else None


def check_tools(zol, endian):
    """Stops, saying what to install or build, when a tool the table needs is missing."""
    if not os.access(zol, os.X_OK):
        sys.exit("code-quality: no zol binary at %s (build one: cmake -S . -B build-rel -G Ninja "
                 "-DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build-rel)" % zol)
    e2e.PACKAGES.setdefault("mips-linux-gnu-size", "binutils-mips-linux-gnu")
    try:
        e2e.need_tools("clang", "mcpp", e2e.AS, e2e.LD, e2e.AR, "mips-linux-gnu-size",
                       e2e.ENDIANS[endian][2])
    except e2e.Failure as f:
        sys.exit("code-quality: %s" % f)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zol", default=os.path.join(ROOT, "build-rel", "zol"))
    p.add_argument("--levels", default="-O0 -O2")
    p.add_argument("--endian", default="eb", choices=sorted(e2e.ENDIANS))
    p.add_argument("--work", default="/tmp/zol-code-quality")
    a = p.parse_args()
    work = os.path.abspath(a.work)
    zol = os.path.abspath(a.zol)
    check_tools(zol, a.endian)
    os.makedirs(work, exist_ok=True)
    try:
        plugin = build_plugin(work)
        e2e.build_runtime(work)
    except e2e.Failure as f:
        sys.exit("code-quality: %s" % f)
    levels = a.levels.split()
    ready = e2e.read_ready_list()
    failures = []
    print("%-20s %5s %14s %14s %7s %9s %9s %7s" % ("program", "level", "zol insns", "clang insns",
                                                 "ratio", "zol text", "clang text", "ratio"))
    for name in sorted(ready):
        prog = e2e.Program(os.path.join(ROOT, "tests", "e2e", "programs", name + ".c"))
        if prog.no_oracle:
            continue
        d = e2e.out_dir(work, prog, a.endian, "quality")
        ii = os.path.join(d, name + ".i")
        e2e.preprocess(prog.path, ii, a.endian)
        for level in levels:
            row = []
            for who in ("zol", "clang"):
                obj = os.path.join(d, "%s%s.o" % (who, level))
                try:
                    if who == "zol":
                        asm = obj[:-2] + ".s"
                        e2e.run_step([zol, ii, "-o", asm, "-quiet", level] + e2e.ENDIANS[a.endian][3],
                                     "zol")
                        e2e.assemble(asm, obj, a.endian, "-mips1")
                    else:
                        e2e.compile_c(prog.path, obj, a.endian, level)
                    e2e.link([obj], obj[:-2], a.endian, work)
                    row.append((count(obj[:-2], a.endian, plugin), text_size(obj)))
                except e2e.Failure as f:
                    failures.append("%s %s %s: %s" % (name, level, who, str(f).splitlines()[0]))
                    row.append((None, None))
            (zi, zt), (ci, ct) = row
            ratio = lambda x, y: "%.2f" % (x / y) if x and y else "-"
            show = lambda v: str(v) if v is not None else "failed"
            print("%-20s %5s %14s %14s %7s %9s %9s %7s" % (name, level, show(zi), show(ci),
                                                         ratio(zi, ci), show(zt), show(ct),
                                                         ratio(zt, ct)))
    if failures:
        sys.stderr.write("code-quality: %d builds or runs failed:\n  %s\n"
                         % (len(failures), "\n  ".join(failures)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
