#!/usr/bin/env python3
"""Compile cost against input size: zol and clang for MIPS on generated shapes.

For each shape it generates an input at size N and at 4N, compiles each with
zol and with clang (--target=mips-linux-gnu -march=mips2, clang having no
MIPS I code generator) at each level, and prints per shape and level: zol's
CPU time at N and 4N (the least of --runs runs, per process) and its growth
for the x4 input (4 is linear), the growth of the instructions zol executes
(valgrind's callgrind, one run at each size), zol/clang CPU time at 4N and
zol/clang peak memory at 4N.  The CPU time and the peak resident size are
those of the compiler process alone (wait4).

  bench/scale-bench.py --zol build-rel/zol [--levels "-O0 -O2"] [--runs 5]
                       [--scale 1.0] [--shapes function,switch] [--jobs 4]

Each shape is measured at its own levels (most at -O0 and -O2) unless
--levels names the levels for all (a level of several options joins them
by '+': -O2+-funroll-loops).  Both growths are held to 4.5: the
instruction count does not move with the machine's load, but a walk that
chases pointers through a chain too big for the caches costs far more time
than instructions, so CPU time is held too.  CPU time on a loaded machine is
noisy: a shape whose CPU growth misses is measured again before it counts.
Instructions are counted after all the timing, --jobs callgrind runs at a
time.

It exits 1 when a growth misses the target, naming each, and 2, saying why,
when it cannot measure: a compiler or valgrind missing, a compile failing,
callgrind printing no count, or a compile at N too quick for its CPU time to
mean anything (raise --scale).  It never prints a row for a failed build.
The ratios to clang (below 1 is the aim) are shown, not held."""

import argparse
import concurrent.futures
import math
import os
import resource
import signal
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
    """Blocks and conditionals nested N deep, in each of twenty functions (one
    alone compiles too fast to time)."""
    out = []
    for f in range(20):
        out += ["int f%d(int a)" % f, "{", "  int r = 0;"]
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


def gen_gotos(n):
    """N conditional forward gotos, then their N labels, each before a call."""
    return ("int g(int);\nint f(int x) {\n"
            + "".join("  if (x == %d) goto L%d;\n" % (i, i) for i in range(n))
            + "  return -1;\n" + "".join(" L%d: x = g(x + %d);\n" % (i, i) for i in range(n))
            + "  return x;\n}\n")


def gen_labels(n):
    """N labels, each followed by a call and a conditional backward goto."""
    return ("int g(int);\nint f(int x) {\n  int s = 0;\n"
            + "".join(" L%d: s += g(x); if (s < %d) goto L%d;\n" % (i, i, i) for i in range(n))
            + "  return s;\n}\n")


def gen_statements(n):
    """One function of N statements with a branch every third line."""
    body = []
    for i in range(n):
        k = i % 3
        if k == 0:
            body.append("  if (a > %d) b += a * %d;" % (i, i % 17 + 1))
        elif k == 1:
            body.append("  a = a ^ (b >> %d);" % (i % 29))
        else:
            body.append("  c[%d] = a + b;" % (i % 64))
    return "int c[64];\nint f(int a, int b) {\n" + "\n".join(body) + "\n  return a + b;\n}\n"


def gen_switch_return(n):
    """One switch of N cases, each returning: N jumps to one return label."""
    return ("int f(int x) {\n  switch (x) {\n"
            + "".join("  case %d: return %d;\n" % (3 * i, i) for i in range(n))
            + "  }\n  return 0;\n}\n")


def gen_andor(n):
    """One condition of N short-circuit terms, && over ||."""
    return ("int f(int x) {\n  return "
            + " && ".join("(x != %d || x > %d)" % (i, i) for i in range(n)) + ";\n}\n")


def gen_cond_chain(n):
    """One ?: chain of N arms, each nested in the false arm of the last
    (x == 0 ? 0 : x == 1 ? 1 : ...): a long stretch of tests with no label
    between them.  The parser's stack holds one level a term, so N stays
    below its limit of about 10,000 under an 8 MiB stack."""
    return ("int f(int x) {\n  return "
            + " : ".join("x == %d ? %d" % (i, i) for i in range(n)) + " : 0;\n}\n")


def gen_same_value_chain(n):
    """A ?: chain of N arms that all give one value (x == 0 ? 7 : x == 1 ? 7 :
    ...): the arms' jumps go to one load of 7, which each branch's slot asks
    about while the test of x == 7 loads the same value far before."""
    return ("int f(int x) {\n  return "
            + " : ".join("x == %d ? 7" % i for i in range(n)) + " : 0;\n}\n")


def gen_else_if(n):
    """One if-else chain of N tests, each if in the else arm of the last
    (if (x == 0) r = g(0); else if (x == 1) ...): like cond-chain, a long
    stretch of tests with no label between them, built by statements."""
    return ("int g(int);\nint f(int x) {\n  int r;\n  "
            + "\n  else ".join("if (x == %d) r = g(%d);" % (i, i) for i in range(n))
            + "\n  else r = -1;\n  return r;\n}\n")


def gen_comma(n):
    """One comma expression of N assignments (return (a += 1, a ^= 2, ..., a);).
    The constants stay below 4,096, so that every term takes the same insns."""
    return ("int f(int a) {\n  return ("
            + ", ".join(("a += %d" if i % 2 == 0 else "a ^= %d") % (i % 4093 + 1)
                        for i in range(n))
            + ", a);\n}\n")


def gen_members(n):
    """A structure of N members, two declared together on every other line,
    an initialised variable of it and a use of its last."""
    lines = []
    for i in range(0, n - 1, 3):
        lines.append("  int m%d;\n  short m%d, m%d;" % (i, i + 1, i + 2))
    m = len(lines) * 3
    return ("struct big {\n" + "\n".join(lines) + "\n};\nstruct big v = {\n"
            + ",\n".join("  %d" % (i % 1000) for i in range(m)) + "\n};\n"
            "int f(struct big *p) { return p->m0 + p->m%d; }\n" % (m - 1))


def gen_enumerators(n):
    """An enumeration of N enumerators, every tenth with its own value."""
    return ("enum many {\n"
            + ",\n".join("  E%d = %d" % (i, i * 2) if i % 10 == 0 else "  E%d" % i
                          for i in range(n))
            + "\n};\nint f(void) { return E%d; }\n" % (n - 1))


def gen_string_pieces(n):
    """One string literal of N concatenated pieces."""
    return ("char s[] =\n" + "\n".join('  "piece %d;"' % (i % 1000) for i in range(n))
            + ";\n")


def gen_parameters(n):
    """A prototype of N parameters, and a definition of N old-style
    parameters declared in the reverse order."""
    return ("int p(" + ", ".join("int a%d" % i for i in range(n)) + ");\n"
            + "int f(" + ", ".join("a%d" % i for i in range(n)) + ")\n"
            + "".join("  int a%d;\n" % i for i in reversed(range(n)))
            + "{ return a0 + a%d; }\n" % (n - 1))


def gen_unrolled_loops(n):
    """N small counted loops in one function, measured with their unrolling."""
    out = ["int a[100], b[100];", "int f(int k) {", "  int s = 0, i;"]
    for j in range(n):
        out.append("  for (i = 0; i < 8; i++) s += a[i] * %d + b[i + %d];" % (j % 7 + 1, j % 50))
    out += ["  return s;", "}"]
    return "\n".join(out) + "\n"


def gen_attribute_clauses(n):
    """One declaration with a run of N attribute clauses."""
    return ("char v\n" + "".join("  __attribute__((aligned(%d)))\n" % (2 << (i % 4)) for i in range(n))
            + "  ;\nint f(void) { return v; }\n")


def gen_initialised_locals(n):
    """One declaration of N initialised locals (int a0 = 0, a1 = 1, ...;)."""
    return ("int f(void) {\n  int " + ", ".join("a%d = %d" % (i, i % 1000) for i in range(n))
            + ";\n  return a0 + a%d;\n}\n" % (n - 1))


# name: (generator, N, levels it is measured at unless --levels names them).
# N is chosen so that zol takes a good part of a second at N where it can:
# shorter runs drown in the noise of a loaded machine.
DEFAULT_LEVELS = "-O0 -O2"
SHAPES = {
    "function": (gen_function, 2500, DEFAULT_LEVELS),
    "switch": (gen_switch, 5000, DEFAULT_LEVELS),
    "switch-unordered": (gen_switch_unordered, 5000, DEFAULT_LEVELS),
    "expression": (gen_expression, 2000, DEFAULT_LEVELS),
    "loop": (gen_loop, 3000, DEFAULT_LEVELS),
    "loop-stores": (gen_loop_stores, 3000, DEFAULT_LEVELS),
    "declarations": (gen_declarations, 20000, DEFAULT_LEVELS),
    "small-functions": (gen_small_functions, 1000, DEFAULT_LEVELS),
    "nesting": (gen_nesting, 200, DEFAULT_LEVELS),
    "initializer": (gen_initializer, 20000, DEFAULT_LEVELS),
    # Shapes that once cost the square of N: the delay-slot filler's block
    # search (gotos, labels, statements), the jump chains and the if-else
    # exchange of the jump optimiser (switch-return), and the relinking of
    # each operand of a short-circuit condition (andor).
    "gotos": (gen_gotos, 1000, "-O2"),
    "labels": (gen_labels, 1500, "-O2"),
    "statements": (gen_statements, 2500, "-O2"),
    # Up to 4N = 50,000 every returned value loads in one insn: past 65,535
    # each case grows by one, which is not the compiler's cost.
    "switch-return": (gen_switch_return, 12500, "-O2"),
    "andor": (gen_andor, 20000, "-O0"),
    # The delay-slot filler's search for an earlier insn that does the same
    # (redundant_insn) once walked back to the last label on every query.
    # Still quadratic here: the jump optimiser's rewriting loop, whose
    # follow_jumps gives up after ten jumps, shortens the chain of the arms'
    # jumps to jumps by nine a walk, and each walk covers the whole function.
    "cond-chain": (gen_cond_chain, 1000, "-O2"),
    "else-if": (gen_else_if, 1000, "-O2"),
    # The delay-slot filler's search for an equal pattern walked to the
    # function's start for every branch.  The jump optimiser's walks, as in
    # cond-chain, are still quadratic here.
    "same-value-chain": (gen_same_value_chain, 1000, "-O2"),
    # The parser once appended each term by walking the list built so far.
    "comma": (gen_comma, 50000, DEFAULT_LEVELS),
    # Likewise each member, enumerator and string piece; the members were
    # also checked for duplicates against every earlier one, and prototype
    # and old-style parameters against every other.  The members' sorted
    # table costs N log N, and a smaller structure fits the caches at N and
    # not at 4N: their N keeps both sizes out of the caches.
    "members": (gen_members, 250000, "-O0"),
    "enumerators": (gen_enumerators, 80000, "-O0"),
    "string-pieces": (gen_string_pieces, 400000, "-O0"),
    "parameters": (gen_parameters, 25000, "-O0"),
    # Each initialiser pushed and popped a level of temporary slots, and the
    # pop walked the slots of every variable declared before it.
    "initialised-locals": (gen_initialised_locals, 50000, "-O0"),
    # Each clause of the run was chained on after a walk of those before it.
    "attribute-clauses": (gen_attribute_clauses, 250000, "-O0"),
    # Each loop note made the scheduler walk and then set every register of
    # the function; the loop optimiser's, the unroller's and the exit-test
    # copy's tables were sized and cleared by the function's registers for
    # each loop (now reset at the cost of the entries the last loop wrote).
    "unrolled-loops": (gen_unrolled_loops, 250, "-O2+-funroll-loops"),
}

TARGET = 4.5
# A compile at N quicker than this tells nothing by its CPU time.
MIN_CPU_SECONDS = 0.05
# clang's CPU seconds at 4N before its figure is given up.
CLANG_CPU_LIMIT = 60


def die(message):
    """Stops the bench: it cannot measure what it was asked to."""
    sys.stderr.write("scale-bench: %s\n" % message)
    sys.exit(2)


class BenchError(Exception):
    pass


def measure(cmd, what, cpu_limit=None):
    """(CPU seconds, peak RSS in MB) of one compiler process; with cpu_limit
    the process is stopped after that many CPU seconds (and fails)."""
    def limit():
        resource.setrlimit(resource.RLIMIT_CPU, (cpu_limit, cpu_limit + 5))
    p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, preexec_fn=limit if cpu_limit else None)
    err = p.stderr.read().decode(errors="replace")
    p.stderr.close()
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    code = p.returncode
    if cpu_limit and code == -signal.SIGXCPU:
        raise BenchError("%s ran past %d CPU seconds" % (what, cpu_limit))
    if code != 0:
        raise BenchError("%s failed (status %d):\n  %s\n%s" % (what, code, " ".join(cmd),
                                                               err[-2000:]))
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def count_instructions(cmd, what):
    """The instructions one zol process executes, counted by callgrind."""
    # zol lifts its stack limit for deep nesting; under valgrind the main
    # stack is fixed when the program starts, so it is given room there.
    full = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.devnull,
            "--main-stacksize=%d" % (1 << 30)] + cmd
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


def least_run(cmd, what, runs, cpu_limit=None):
    """The least CPU time of RUNS runs (load only ever adds to it) and the
    largest peak memory."""
    times, rss = [], []
    for _ in range(runs):
        t, m = measure(cmd, what, cpu_limit)
        times.append(t)
        rss.append(m)
    return min(times), max(rss)


def level_options(level):
    """The options of a level: one word, or several joined by '+'."""
    return level.split("+")


def zol_cmd(zol, level, path):
    return [zol, "-quiet"] + level_options(level) + [path, "-o", os.devnull]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zol", required=True, help="the zol binary (an optimised build)")
    p.add_argument("--clang", default="clang")
    p.add_argument("--levels", default=None,
                   help="the levels for every shape (default: each shape's own)")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--scale", type=float, default=1.0, help="multiplies every N")
    p.add_argument("--shapes", default=",".join(SHAPES))
    p.add_argument("--jobs", type=int, default=4, help="callgrind runs at a time")
    p.add_argument("--instructions", action="store_true",
                   help="(instructions are always counted; kept for old command lines)")
    a = p.parse_args()
    if not os.access(a.zol, os.X_OK):
        die("no zol binary at %s (build one: cmake -S . -B build-rel -G Ninja "
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build-rel)" % a.zol)
    try:
        subprocess.run([a.clang, "--version"], stdout=subprocess.DEVNULL, check=True)
    except (OSError, subprocess.CalledProcessError):
        die("no clang at %s (apt-get install clang)" % a.clang)
    try:
        subprocess.run(["valgrind", "--version"], stdout=subprocess.DEVNULL, check=True)
    except (OSError, subprocess.CalledProcessError):
        die("the instruction counts need valgrind (apt-get install valgrind)")
    if a.runs < 1 or a.jobs < 1:
        die("--runs and --jobs must be at least 1")
    shapes = [s for s in a.shapes.split(",") if s]
    if not shapes:
        die("no shapes given")
    for s in shapes:
        if s not in SHAPES:
            die("no shape %s (shapes: %s)" % (s, ", ".join(SHAPES)))

    rows = []  # [name, level, n, files, zol times, clang (t, M) or None]
    no_clang = []
    with tempfile.TemporaryDirectory(prefix="zol-scale-") as d:
        try:
            for name in shapes:
                gen, base, levels = SHAPES[name]
                n = max(1, int(base * a.scale))
                files = {}
                for size in (n, 4 * n):
                    path = os.path.join(d, "%s-%d.c" % (name, size))
                    with open(path, "w") as fh:
                        fh.write(gen(size))
                    files[size] = path
                for level in (a.levels or levels).split():
                    what = "zol %s %s" % (level, name)
                    zt = {size: least_run(zol_cmd(a.zol, level, path), what, a.runs)
                          for size, path in files.items()}
                    if zt[n][0] < MIN_CPU_SECONDS:
                        raise BenchError("%s at N=%d takes %.3fs, too little to time: raise "
                                         "--scale" % (what, n, zt[n][0]))
                    if zt[4 * n][0] / zt[n][0] > TARGET:
                        # A load spike on a shared machine: measure again, keep the least.
                        for size, path in files.items():
                            t, m = least_run(zol_cmd(a.zol, level, path), what, a.runs)
                            zt[size] = (min(t, zt[size][0]), max(m, zt[size][1]))
                    # clang is the yardstick, not what is measured: where it
                    # fails or runs past a minute there is no ratio.  The
                    # nesting shape goes deeper than its default limit of 256
                    # brackets.
                    try:
                        ct = least_run([a.clang, "--target=mips-linux-gnu", "-march=mips2",
                                        "-S"] + level_options(level) + ["-w", "-fbracket-depth=100000",
                                        files[4 * n], "-o", os.devnull],
                                       "clang %s %s" % (level, name), a.runs, CLANG_CPU_LIMIT)
                    except BenchError as e:
                        ct = None
                        no_clang.append("%s %s: %s" % (name, level, str(e).splitlines()[0]))
                    rows.append([name, level, n, files, zt, ct])
                    print("timed %-16s %-4s N=%d: %.3fs, 4N: %.3fs" %
                          (name, level, n, zt[n][0], zt[4 * n][0]), file=sys.stderr, flush=True)

            # Callgrind runs last, several at a time, so that they do not
            # disturb the timing above.
            with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
                counts = [{size: pool.submit(count_instructions, zol_cmd(a.zol, level, path),
                                             "zol %s %s" % (level, name))
                           for size, path in files.items()}
                          for name, level, n, files, zt, ct in rows]
                counts = [{size: f.result() for size, f in c.items()} for c in counts]
        except BenchError as e:
            die("%s" % e)

    print("%-16s %-4s %7s %9s %9s %8s %8s %11s %11s" %
          ("shape", "lvl", "N", "zol t(N)", "zol t(4N)", "t growth", "i growth", "zol/clang t",
           "zol/clang M"))
    misses, aims = [], []
    for (name, level, n, files, zt, ct), c in zip(rows, counts):
        t_small, t_big = zt[n][0], zt[4 * n][0]
        growth = t_big / t_small
        igrowth = c[4 * n] / c[n]
        tr = t_big / ct[0] if ct and ct[0] > 0 else math.nan
        mr = zt[4 * n][1] / ct[1] if ct and ct[1] > 0 else math.nan
        print("%-16s %-4s %7d %8.3fs %8.3fs %8.2f %8.2f %11.2f %11.2f" %
              (name, level, n, t_small, t_big, growth, igrowth, tr, mr), flush=True)
        if not growth <= TARGET:
            misses.append("%s %s: CPU time grows %.2fx for 4x input" % (name, level, growth))
        if not igrowth <= TARGET:
            misses.append("%s %s: instructions grow %.2fx for 4x input" % (name, level, igrowth))
        if ct and not tr < 1:
            aims.append("%s %s takes %.2fx clang's time" % (name, level, tr))
        if ct and not mr <= 1:
            aims.append("%s %s takes %.2fx clang's memory" % (name, level, mr))
    aims += ["no clang figure for " + m for m in no_clang]
    if aims:
        print("\nshown, not held (time and memory below clang's):")
        for m in aims:
            print("  " + m)
    if misses:
        print("\nFAILED: growth past %.1f:" % TARGET)
        for m in misses:
            print("  " + m)
        return 1
    print("\nevery growth within %.1f" % TARGET)
    return 0


if __name__ == "__main__":
    sys.exit(main())
