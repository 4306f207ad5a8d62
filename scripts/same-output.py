#!/usr/bin/env python3
"""Checks that two zol binaries write byte-identical output.

Compiles the execution-test programs (preprocessed as the execution tests
preprocess them), the compile tests' C inputs and a fixed set of csmith
programs at each level with every pass dump and the prototype file, once with
each binary, and compares the assembly, every dump, the -aux-info file, the
messages and the exit status.  A refactoring or a speed-up of a pass must
leave all of them unchanged.

  same-output.py --old build-old/zol --new build/zol
  same-output.py --old build/zol --new build/zol      (determinism)
  same-output.py --old OLD --new NEW --extra big-switch.i   (also these inputs)

Exits 0 when every output agrees, 1 with the first differences otherwise, 2
when a tool it needs is missing."""

import argparse
import concurrent.futures
import filecmp
import glob
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import e2e  # noqa: E402

CSMITH_INCLUDE = "/usr/include/csmith"
# Seconds for one compilation: the assertion and sanitizer builds compile the
# long-branch program (several functions of 40,000 insns) with every dump in
# about a minute on a quiet machine and several times that under load.
TIMEOUT = 1200


def fail_missing(what):
    sys.stderr.write("same-output: %s\n" % what)
    sys.exit(2)


def collect_inputs(work, csmith_seeds):
    """The .i files to compile: (name, path)."""
    inputs = []
    pre = os.path.join(work, "inputs")
    os.makedirs(pre, exist_ok=True)
    for src in sorted(glob.glob(os.path.join(ROOT, "tests", "e2e", "programs", "*.c"))):
        out = os.path.join(pre, "e2e-" + os.path.basename(src)[:-2] + ".i")
        e2e.preprocess(src, out, "eb")
        inputs.append((os.path.basename(out)[:-2], out))
    for src in sorted(glob.glob(os.path.join(ROOT, "tests", "lit", "**", "*.[ci]"), recursive=True)):
        rel = os.path.relpath(src, os.path.join(ROOT, "tests", "lit"))
        inputs.append(("lit-" + rel.replace("/", "-")[:-2], src))
    if csmith_seeds:
        if not shutil.which("csmith") or not os.path.isdir(CSMITH_INCLUDE):
            fail_missing("csmith and its headers are needed (apt-get install csmith libcsmith-dev)")
        for seed in range(1, csmith_seeds + 1):
            d = os.path.join(pre, "csmith-%d" % seed)
            os.makedirs(d, exist_ok=True)
            c = os.path.join(d, "csmith.c")
            subprocess.run(["csmith", "--seed", str(seed), "-o", c], cwd=d, check=True,
                           stdout=subprocess.DEVNULL, timeout=TIMEOUT)
            # Lines the dialect does not have are left out for both binaries alike.
            text = open(c).read().replace("#pragma pack(push)", "").replace("#pragma pack(pop)", "")
            open(c, "w").write(text)
            out = os.path.join(pre, "csmith-%d.i" % seed)
            args = e2e.mcpp_args("eb", d) + ["-I", CSMITH_INCLUDE, "-DUNSAFE_FLOAT"]
            subprocess.run(["mcpp"] + args + [c, "-o", out], check=True, env=e2e.MCPP_ENV,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
            inputs.append(("csmith-%d" % seed, out))
    return inputs


def compile_one(zol, src, d, level):
    """Compiles SRC in folder D; returns the folder."""
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    cmd = [os.path.abspath(zol), "-quiet"] + level.split() + ["-da", "-dumpbase", "out",
           "-aux-info", "out.aux", os.path.abspath(src), "-o", "out.s"]
    try:
        p = subprocess.run(cmd, cwd=d, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT)
        status, text = p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        status, text = "timeout", b""
    with open(os.path.join(d, "status"), "w") as fh:
        fh.write("%s\n" % status)
    with open(os.path.join(d, "messages"), "wb") as fh:
        fh.write(text)
    return d


def compile_pair(old, new, src, work, tag, level):
    """Compiles SRC with both binaries in one folder (the debugging output
    names the working directory), keeping each side's files apart; returns
    the differences, and removes both sides' files when there are none (the
    dumps are large)."""
    d = os.path.join(work, "run", tag)
    dests = []
    for side, zol in (("old", old), ("new", new)):
        compile_one(zol, src, d, level)
        dest = os.path.join(work, side, tag)
        shutil.rmtree(dest, ignore_errors=True)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        os.rename(d, dest)
        dests.append(dest)
    bad = compare_dirs(*dests)
    if not bad:
        for dest in dests:
            shutil.rmtree(dest, ignore_errors=True)
    return bad


def compare_dirs(a, b):
    """The differing or missing files of two output folders."""
    names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
    bad = []
    for n in names:
        pa, pb = os.path.join(a, n), os.path.join(b, n)
        if not os.path.exists(pa) or not os.path.exists(pb):
            bad.append("%s only in %s" % (n, "old" if os.path.exists(pa) else "new"))
        elif not filecmp.cmp(pa, pb, shallow=False):
            bad.append("%s differs" % n)
    return bad


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--old", required=True, help="the zol binary to compare against")
    p.add_argument("--new", required=True, help="the zol binary being checked")
    p.add_argument("--work", default="same-output-work")
    p.add_argument("--levels", default="-O0,-O2,-O3,-O2 -g",
                   help="option sets, separated by commas")
    p.add_argument("--csmith-seeds", type=int, default=20, help="csmith seeds 1..N (0: none)")
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--extra", nargs="*", default=[],
                   help="more preprocessed inputs compiled beside the corpus")
    a = p.parse_args()
    for z in (a.old, a.new):
        if not os.access(z, os.X_OK):
            fail_missing("no zol binary at %s" % z)
    if not shutil.which("mcpp"):
        fail_missing("mcpp is needed (apt-get install mcpp)")
    work = os.path.abspath(a.work)
    levels = [l.strip() for l in a.levels.split(",") if l.strip()]
    inputs = collect_inputs(work, a.csmith_seeds)
    for src in a.extra:
        if not os.path.isfile(src):
            fail_missing("no input %s" % src)
        inputs.append(("extra-" + os.path.splitext(os.path.basename(src))[0], src))
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for name, src in inputs:
            for level in levels:
                tag = name + level.replace(" ", "")
                jobs.append((name, level,
                             pool.submit(compile_pair, a.old, a.new, src, work, tag, level)))
        differences = []
        for name, level, j in jobs:
            bad = j.result()
            if bad:
                differences.append("%s %s: %s" % (name, level, ", ".join(bad)))
    count = len(inputs) * len(levels)
    if differences:
        print("same-output: %d of %d compilations differ (their files are in %s):"
              % (len(differences), count, work))
        for line in differences[:40]:
            print("  " + line)
        return 1
    print("same-output: %d compilations of %d inputs agree byte for byte" % (count, len(inputs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
