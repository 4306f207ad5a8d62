#!/usr/bin/env python3
"""Code quality of ZOL against clang for MIPS: for each execution-test
program, the instructions executed in the program's own code under qemu
(counted by a small TCG plugin, bench/insn-count-plugin.c, limited to the
address range of the program's .text in the linked executable, so that the
runtime, built by clang for both, does not count) and the size of that
.text.  Each program is built by ZOL at -O0, -O2, -O3 and -O2 -mips2 and by
clang -march=mips2 at -O0 and -O2.  Prints a table; not a test.  Stops with
the reason when a tool it needs is missing or the plugin counts nothing.

  bench/code-quality.py [--zol build-rel/zol] [--endian eb] [--only NAME,...]
                        [--also "-O2 -funroll-loops"]...

--only kernels selects every kernel_* program of zol-ready.txt; each --also
adds a ZOL build with those options (MIPS I unless they name -mips2..-mips4).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import e2e  # noqa: E402

# (column title, compiler, options, assembler ISA)
BUILDS = [
    ("zol-O0", "zol", ["-O0"], "-mips1"),
    ("zol-O2", "zol", ["-O2"], "-mips1"),
    ("zol-O3", "zol", ["-O3"], "-mips1"),
    ("zol-O2-mips2", "zol", ["-O2", "-mips2"], "-mips2"),
    ("clang-O0", "clang", ["-O0"], "-mips2"),
    ("clang-O2", "clang", ["-O2"], "-mips2"),
]


def die(message):
    sys.stderr.write("code-quality: %s\n" % message)
    sys.exit(1)


def build_plugin(work):
    """The plugin, built with the host C compiler (cc) into WORK."""
    if shutil.which("cc") is None:
        die("no host C compiler 'cc' to build bench/insn-count-plugin.c (install one, e.g. clang)")
    so = os.path.join(work, "insn-count.so")
    src = os.path.join(HERE, "insn-count-plugin.c")
    if not os.path.exists(so) or os.path.getmtime(so) < os.path.getmtime(src):
        try:
            e2e.run_step(["cc", "-shared", "-fPIC", "-O2", "-o", so, src], "building the plugin")
        except e2e.Failure as f:
            die(str(f))
    return so


def link_with_map(obj, exe, endian, work):
    """Links as the execution tests do, with a linker map; returns the
    [start, end) range of OBJ's .text in the executable."""
    rt = os.path.join(e2e.build_runtime(work), endian)
    mapfile = exe + ".map"
    e2e.run_step([e2e.LD, e2e.ENDIANS[endian][1], "-static", "-nostdlib", "-e", "_start",
                  "-Map", mapfile, "-o", exe, os.path.join(rt, "crt0.o"), obj,
                  os.path.join(rt, "libzolrt.a")], "linking %s" % os.path.basename(exe))
    text = open(mapfile).read()
    # " .text  0x00400120  0x5c4 /path/NAME.o", possibly split over two lines.
    m = re.search(r"^ \.text\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+" + re.escape(obj) + r"$",
                  text, re.M)
    if m is None:
        die("no .text of %s in the linker map %s" % (obj, mapfile))
    start = int(m.group(1), 16)
    return start, start + int(m.group(2), 16)


def count(exe, endian, plugin, span):
    qemu = e2e.ENDIANS[endian][2]
    arg = "%s,lo=0x%x,hi=0x%x" % (plugin, span[0], span[1])
    try:
        p = subprocess.run([qemu, "-plugin", arg, "-d", "plugin", exe], stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return None
    m = re.search(rb"insns: (\d+)", p.stderr)
    if m is None:
        die("%s with the plugin printed no count for %s:\n%s"
            % (qemu, exe, p.stderr.decode(errors="replace")[-2000:]))
    return int(m.group(1))


def build(prog, ii, d, build_spec, zol, endian, work):
    title, who, opts, isa = build_spec
    obj = os.path.join(d, title + ".o")
    if who == "zol":
        asm = obj[:-2] + ".s"
        e2e.run_step([zol, ii, "-o", asm, "-quiet"] + opts + e2e.ENDIANS[endian][3],
                     "zol %s" % " ".join(opts))
        e2e.assemble(asm, obj, endian, isa)
    else:
        e2e.compile_c(prog.path, obj, endian, opts[0])
    exe = obj[:-2]
    span = link_with_map(obj, exe, endian, work)
    return exe, span


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zol", default=os.path.join(ROOT, "build-rel", "zol"))
    p.add_argument("--endian", default="eb", choices=sorted(e2e.ENDIANS))
    p.add_argument("--work", default="/tmp/zol-code-quality")
    p.add_argument("--only", default="", help="comma-separated program names, or 'kernels'")
    p.add_argument("--also", action="append", default=[],
                   help="extra ZOL options for one more column (may be repeated)")
    a = p.parse_args()
    builds = list(BUILDS)
    for extra in a.also:
        opts = extra.split()
        isa = next((o for o in opts if re.fullmatch(r"-mips[234]", o)), "-mips1")
        builds.append(("zol" + "".join(opts), "zol", opts, isa))
    work = os.path.abspath(a.work)
    os.makedirs(work, exist_ok=True)
    zol = os.path.abspath(a.zol)
    if not os.access(zol, os.X_OK):
        die("no zol at %s (give --zol)" % zol)
    try:
        e2e.need_tools("clang", "mcpp", e2e.AS, e2e.LD, e2e.AR, e2e.ENDIANS[a.endian][2])
    except e2e.Failure as f:
        die(str(f))
    plugin = build_plugin(work)
    names = sorted(e2e.read_ready_list())
    if a.only == "kernels":
        names = [n for n in names if n.startswith("kernel_")]
    elif a.only:
        wanted = a.only.split(",")
        unknown = [n for n in wanted if n not in names]
        if unknown:
            die("not in zol-ready.txt: %s" % ", ".join(unknown))
        names = wanted
    titles = [b[0] for b in builds]
    print("Instructions executed in the program's own .text (runtime excluded), "
          "then the size of that .text in bytes.")
    widths = [max(14, len(t) + 2) for t in titles]
    print("%-22s" % "program" + "".join("%*s" % (w, t) for w, t in zip(widths, titles))
          + "%9s" % "O2/clang")
    failures = []
    for name in names:
        prog = e2e.Program(os.path.join(ROOT, "tests", "e2e", "programs", name + ".c"))
        if prog.no_oracle:
            continue
        d = e2e.out_dir(work, prog, a.endian, "quality")
        ii = os.path.join(d, name + ".i")
        e2e.preprocess(prog.path, ii, a.endian)
        insns, sizes = [], []
        for spec in builds:
            try:
                exe, span = build(prog, ii, d, spec, zol, a.endian, work)
                insns.append(count(exe, a.endian, plugin, span))
                sizes.append(span[1] - span[0])
            except e2e.Failure as f:
                failures.append("%s %s: %s" % (name, spec[0], str(f).splitlines()[0]))
                insns.append(None)
                sizes.append(None)
        show = lambda w, v: "%*d" % (w, v) if v is not None else "%*s" % (w, "failed")
        zo2, co2 = insns[titles.index("zol-O2")], insns[titles.index("clang-O2")]
        ratio = "%9.2f" % (zo2 / co2) if zo2 and co2 else "%9s" % "-"
        print("%-22s" % name + "".join(show(w, v) for w, v in zip(widths, insns)) + ratio)
        print("%-22s" % "  .text" + "".join(show(w, v) for w, v in zip(widths, sizes)))
    if failures:
        sys.stderr.write("code-quality: %d build(s) failed:\n  %s\n"
                         % (len(failures), "\n  ".join(failures)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
