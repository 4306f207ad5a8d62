#!/usr/bin/env python3
"""Compile cost against input size: zol and clang for MIPS on generated shapes.

For each shape it generates an input at size N and at 4N, compiles each with
zol and with clang (--target=mips-linux-gnu -march=mips2, clang having no
MIPS I code generator) at each level, several times, and prints per shape
and level: zol's growth in CPU time for the x4 input (4 is linear), zol/clang
CPU time at 4N and zol/clang peak memory at 4N.  The CPU time and the peak
resident size are those of the compiler process alone (wait4).

  bench/scale-bench.py --zol build-rel/zol [--levels "-O0 -O2"] [--runs 3]
                       [--scale 1.0] [--shapes function,switch] [--instructions]

With --instructions it also counts the instructions zol executes at N and 4N
(valgrind's callgrind, one run each) and prints their growth: unlike CPU time
that figure does not move with the machine's load or its caches, and it is
the one checked against the target when given.

It exits non-zero, saying why, when a compiler is missing or a compile fails:
it never prints a row for a failed build.  The targets printed beside the
figures (growth at most 4.5, ratios below 1) are what the compiler aims at;
a figure past them is shown, not an error."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile


def gen_function(n):
    """One long function: statements with branches, calls and locals."""
    out = ["int g(int);", "int f(int a, int b)", "{", "  int x = a, y = b, z = 0;"]
    for i in range(n):
        k = i % 4
        if k == 0:
            out.append("  if (x > %d) y += g(x); else z ^= y;" % i)
        elif k == 1:
            out.append("  x = x * 3 + y - %d;" % i)
        elif k == 2:
            out.append("  { int t = z + %d; z = t < y ? t : y; }" % i)
        else:
            out.append("  y = g(y + %d) & 0xffff;" % i)
    out += ["  return x + y + z;", "}"]
    return "\n".join(out) + "\n"


def gen_switch(n):
    """A switch of N cases, each calling a function."""
    out = ["int g(int);", "int f(int a)", "{", "  int r = 0;", "  switch (a) {"]
    for i in range(n):
        out.append("  case %d: r = g(%d); break;" % (i * 3, i))
    out += ["  default: r = -1;", "  }", "  return r;", "}"]
    return "\n".join(out) + "\n"


def gen_switch_unordered(n):
    """A switch of N cases whose values come in no order."""
    out = ["int g(int);", "int f(int a)", "{", "  int r = 0;", "  switch (a) {"]
    for i in range(n):
        out.append("  case %d: r = g(%d); break;" % ((i * 7919) % n * 3, i))
    out += ["  default: r = -1;", "  }", "  return r;", "}"]
    return "\n".join(out) + "\n"


def gen_expression(n):
    """One long expression chain (a * k ^ b) + ..."""
    terms = ["(a * %d ^ b)" % (i + 1) for i in range(n)]
    return "int f(int a, int b)\n{\n  return " + " + ".join(terms) + ";\n}\n"


def gen_loop(n):
    """One loop whose body has N statements."""
    out = ["int f(int *p, int n)", "{", "  int i, s = 0, t = 1;", "  for (i = 0; i < n; i++) {"]
    for i in range(n):
        out.append("    s += p[i] * %d; t ^= s >> %d;" % (i % 7 + 1, i % 5))
    out += ["  }", "  return s + t;", "}"]
    return "\n".join(out) + "\n"


def gen_loop_stores(n):
    """One loop whose body has N statements: stores, with a call every fifth."""
    out = ["int g(int);", "int f(int *p, int *q, int n)", "{", "  int i, s = 0;",
           "  for (i = 0; i < n; i++) {"]
    for i in range(n):
        if i % 5 == 4:
            out.append("    s += g(s + %d);" % i)
        elif i % 2 == 0:
            out.append("    p[%d] = s + i * %d;" % (i % 64, i % 7 + 1))
        else:
            out.append("    q[i + %d] = p[%d] ^ s;" % (i % 32, (i + 3) % 64))
    out += ["  }", "  return s;", "}"]
    return "\n".join(out) + "\n"


def gen_declarations(n):
    """Many file-scope declarations of several kinds."""
    out = []
    for i in range(n):
        k = i % 4
        if k == 0:
            out.append("int v%d;" % i)
        elif k == 1:
            out.append("static int s%d = %d;" % (i, i))
        elif k == 2:
            out.append("extern int e%d(int, char *);" % i)
        else:
            out.append("struct t%d { int a; char b[%d]; };" % (i, i % 9 + 1))
    out.append("int use(void) { return v0 + s1; }")
    return "\n".join(out) + "\n"


def gen_small_functions(n):
    """Many small functions calling each other."""
    out = ["int f0(int x) { return x + 1; }"]
    for i in range(1, n):
        out.append("int f%d(int x) { if (x > %d) return f%d(x - 1); return x * %d; }"
                   % (i, i, i - 1, i % 13 + 1))
    return "\n".join(out) + "\n"


def gen_nesting(n):
    """Blocks and conditionals nested N deep."""
    out = ["int f(int a)", "{", "  int r = 0;"]
    for i in range(n):
        out.append("  if (a > %d) { int v%d = a - %d; r += v%d;" % (i, i, i, i))
    out.append("  r++;")
    out += ["  }"] * n
    out += ["  return r;", "}"]
    return "\n".join(out) + "\n"


def gen_initializer(n):
    """A big initialised array of structures."""
    rows = ["{%d, \"s%d\", %d.5}" % (i, i % 100, i) for i in range(n)]
    return ("struct row { int k; char *name; double d; };\n"
            "struct row table[] = {\n  " + ",\n  ".join(rows) + "\n};\n")


# name: (generator, N, levels it is measured at when --levels is not given)
SHAPES = {
    "function": (gen_function, 2500),
    "switch": (gen_switch, 1250),
    "switch-unordered": (gen_switch_unordered, 1250),
    "expression": (gen_expression, 500),
    "loop": (gen_loop, 3000),
    "loop-stores": (gen_loop_stores, 1500),
    "declarations": (gen_declarations, 5000),
    "small-functions": (gen_small_functions, 1000),
    "nesting": (gen_nesting, 200),
    "initializer": (gen_initializer, 5000),
}


class BenchError(Exception):
    pass


def measure(cmd, what):
    """(CPU seconds, peak RSS in MB) of one compiler process."""
    p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
    _, status, usage = os.wait4(p.pid, 0)
    err = p.stderr.read().decode(errors="replace")
    p.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise BenchError("%s failed (status %d):\n  %s\n%s" % (what, code, " ".join(cmd),
                                                               err[-2000:]))
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def count_instructions(cmd, what):
    """The instructions one zol process executes, counted by callgrind."""
    full = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.devnull] + cmd
    p = subprocess.run(full, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
    err = p.stderr.decode(errors="replace")
    if p.returncode != 0:
        raise BenchError("%s failed under callgrind (status %d):\n  %s\n%s" %
                         (what, p.returncode, " ".join(full), err[-2000:]))
    for line in err.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1].strip())
    raise BenchError("%s: callgrind printed no instruction count:\n%s" % (what, err[-2000:]))


def median_run(cmd, what, runs):
    times, rss = [], []
    for _ in range(runs):
        t, m = measure(cmd, what)
        times.append(t)
        rss.append(m)
    return statistics.median(times), max(rss)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zol", required=True, help="the zol binary (an optimised build)")
    p.add_argument("--clang", default="clang")
    p.add_argument("--levels", default="-O0 -O2")
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--scale", type=float, default=1.0, help="multiplies every N")
    p.add_argument("--shapes", default=",".join(SHAPES))
    p.add_argument("--instructions", action="store_true",
                   help="also count zol's instructions (valgrind) for a load-free growth")
    a = p.parse_args()
    if not os.access(a.zol, os.X_OK):
        sys.exit("scale-bench: no zol binary at %s (build one: cmake -S . -B build-rel -G Ninja "
                 "-DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build-rel)" % a.zol)
    try:
        subprocess.run([a.clang, "--version"], stdout=subprocess.DEVNULL, check=True)
    except (OSError, subprocess.CalledProcessError):
        sys.exit("scale-bench: no clang at %s (apt-get install clang)" % a.clang)
    if a.instructions:
        try:
            subprocess.run(["valgrind", "--version"], stdout=subprocess.DEVNULL, check=True)
        except (OSError, subprocess.CalledProcessError):
            sys.exit("scale-bench: --instructions needs valgrind (apt-get install valgrind)")
    shapes = [s for s in a.shapes.split(",") if s]
    for s in shapes:
        if s not in SHAPES:
            sys.exit("scale-bench: no shape %s (shapes: %s)" % (s, ", ".join(SHAPES)))

    print("%-16s %-4s %7s %9s %9s %9s %11s %11s%s" %
          ("shape", "lvl", "N", "zol t(N)", "zol t(4N)", "growth", "zol/clang t", "zol/clang M",
           " %12s" % "instr growth" if a.instructions else ""))
    misses = []
    with tempfile.TemporaryDirectory(prefix="zol-scale-") as d:
        try:
            for name in shapes:
                gen, base = SHAPES[name]
                n = max(1, int(base * a.scale))
                files = {}
                for size in (n, 4 * n):
                    path = os.path.join(d, "%s-%d.c" % (name, size))
                    with open(path, "w") as fh:
                        fh.write(gen(size))
                    files[size] = path
                for level in a.levels.split():
                    zt = {}
                    for size, path in files.items():
                        zt[size] = median_run([a.zol, "-quiet", level, path, "-o", os.devnull],
                                              "zol %s %s" % (level, name), a.runs)
                    # The nesting shape goes deeper than clang's default limit of
                    # 256 brackets.
                    ct = median_run([a.clang, "--target=mips-linux-gnu", "-march=mips2", "-S",
                                     level, "-w", "-fbracket-depth=100000", files[4 * n],
                                     "-o", os.devnull],
                                    "clang %s %s" % (level, name), a.runs)
                    t_small, t_big = zt[n][0], zt[4 * n][0]
                    growth = t_big / t_small if t_small > 0.005 else float("nan")
                    tr = t_big / ct[0] if ct[0] > 0 else float("nan")
                    mr = zt[4 * n][1] / ct[1] if ct[1] > 0 else float("nan")
                    extra = ""
                    if a.instructions:
                        counts = [count_instructions([a.zol, "-quiet", level, files[size], "-o",
                                                      os.devnull], "zol %s %s" % (level, name))
                                  for size in (n, 4 * n)]
                        growth = counts[1] / counts[0]
                        extra = " %12.2f" % growth
                    print("%-16s %-4s %7d %8.3fs %8.3fs %9.2f %11.2f %11.2f%s" %
                          (name, level, n, t_small, t_big, t_big / t_small if t_small > 0.005
                           else float("nan"), tr, mr, extra), flush=True)
                    if growth > 4.5:
                        misses.append("%s %s grows %.1fx for 4x input" % (name, level, growth))
                    if tr >= 1:
                        misses.append("%s %s takes %.2fx clang's time" % (name, level, tr))
                    if mr > 1:
                        misses.append("%s %s takes %.2fx clang's memory" % (name, level, mr))
        except BenchError as e:
            sys.exit("scale-bench: %s" % e)
    if misses:
        print("\npast the targets (growth <= 4.5, time and memory below clang's):")
        for m in misses:
            print("  " + m)
    return 0


if __name__ == "__main__":
    sys.exit(main())
