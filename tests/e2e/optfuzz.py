#!/usr/bin/env python3
"""Option fuzzing: the programs of zol-ready.txt, preprocessed for each byte
order, are compiled under random combinations of ZOL's options.  Every
compile must either exit with status 0 and write assembly that the MIPS
assembler accepts (with the ISA level, ABI and byte order the options ask
for), or be refused by the option check: status 33 with a message that names
no place in the program.  A signal, another status, a sanitizer report, an
internal error or a hang is a finding.

  optfuzz.py --zol ZOL --seed 1 --count 300       as CI runs it
  optfuzz.py --zol ZOL --seed 7 --count 5000      a longer campaign

The cases come from the seed alone, so a finding is reproduced by the same
seed and count; each finding prints the command that shows it.  Combinations
that fail for a known reason being mended are in KNOWN below: they are run,
and reported, but do not fail the run.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shlex
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402

# A compile that does not end within e2e.py's build limit
# (ZOL_E2E_BUILD_TIMEOUT) is a finding, reported as a time-out.

# The documented switches: the "-m" table (src/target/mips-switches.def, with
# -mips and -mcpu= from mips-options.cpp) and the "-f" table of toplev.cpp,
# with the other options a compile takes.
M_SWITCHES = ["-mint64", "-mlong64", "-mrnames", "-mno-rnames", "-mgpOPT", "-mno-gpopt",
              "-mstats", "-mmemcpy", "-mno-memcpy", "-mvorlix", "-msoft-float", "-mhard-float",
              "-mfp64", "-mfp32", "-mgp64", "-mgp32", "-mabicalls", "-mno-abicalls",
              "-mhalf-pic", "-mno-half-pic", "-mlong-calls", "-mno-long-calls",
              "-membedded-pic", "-mno-embedded-pic", "-membedded-data", "-mno-embedded-data",
              "-msingle-float", "-mdouble-float", "-mmad", "-mno-mad", "-m4650",
              "-mdebug", "-mdebuga", "-mdebugb", "-mdebugc", "-mdebugd", "-mdebuge",
              "-mdebugf", "-mdebugg", "-mdebugh", "-mdebugi", "-mdebugj",
              "-mcpu=r3000", "-mcpu=r6000", "-mcpu=r4000", "-mcpu=r4600", "-mcpu=r4650",
              "-mcpu=r8000", "-mcpu=orion", "-mcpu=default"]
# -mmips-as writes for the MIPS assembler, not GNU as: left out.
F_FLAGS = ["float-store", "volatile", "volatile-global", "defer-pop", "omit-frame-pointer",
           "cse-follow-jumps", "cse-skip-blocks", "expensive-optimizations", "thread-jumps",
           "strength-reduce", "unroll-loops", "unroll-all-loops", "writable-strings",
           "peephole", "force-mem", "force-addr", "function-cse", "inline-functions",
           "keep-inline-functions", "inline", "syntax-only", "shared-data", "caller-saves",
           "pcc-struct-return", "reg-struct-return", "delayed-branch", "rerun-cse-after-loop",
           "pretend-float", "schedule-insns", "schedule-insns2", "pic", "PIC", "fast-math",
           "common", "inhibit-size-directive", "verbose-asm", "pack-struct", "bytecode"]
OTHER = ["-g", "-g0", "-g1", "-g2", "-g3", "-gdwarf", "-p", "-a", "-pedantic", "-w", "-W",
         "-Wall", "-Wunused", "-Wshadow", "-Wuninitialized", "-version",
         "-ffixed-$s1", "-fcall-used-$s2", "-fcall-saved-$t3", "-ffixed-$20"]
G_VALUES = ["0", "1", "4", "8", "64"]
DUMP_LETTERS = "rjsLtfcSlgRJd"

# Combinations that fail for a known reason being mended elsewhere: (reason,
# predicate over the program's name and the option list).  Empty this list as
# the faults are mended.
KNOWN = []


def last_of(options, on, off):
    found = None
    for o in options:
        if o in (on, off):
            found = o
    return found


def isa_level(options):
    return int(e2e.isa_option(options)[-1])


def gp64(options):
    return last_of(options, "-mgp64", "-mgp32") == "-mgp64"


def fp64(options):
    return last_of(options, "-mfp64", "-mfp32") == "-mfp64"


def endian_of(options):
    return "el" if last_of(options, "-mel", "-meb") == "-mel" else "eb"


def random_options(rng, tmp):
    opts = [rng.choice(["-O0", "-O1", "-O2", "-O3", "-O", "-O2", "-O3"])]
    if rng.random() < 0.7:
        opts.append(rng.choice(["-mips1", "-mips2", "-mips3", "-mips4", "-mips3", "-mips4"]))
    if rng.random() < 0.35:
        opts.append("-mgp64")
    if rng.random() < 0.5:
        opts.append("-mel")
    for _ in range(rng.randrange(0, 6)):
        r = rng.random()
        if r < 0.4:
            opts.append(rng.choice(M_SWITCHES))
        elif r < 0.75:
            opts.append("-f" + rng.choice(["", "no-"]) + rng.choice(F_FLAGS))
        elif r < 0.9:
            opts.append(rng.choice(OTHER))
        elif r < 0.95:
            opts += ["-G", rng.choice(G_VALUES)]
        elif r < 0.98:
            opts += ["-dumpbase", os.path.join(tmp, "dump"), "-d" + rng.choice(DUMP_LETTERS)]
        else:
            opts += ["-aux-info", os.path.join(tmp, "aux.txt")]
    return opts


def switched_on(options, on, off):
    """Whether the last of the options naming a switch (any of ON sets it,
    any of OFF clears it) sets it; off when none names it."""
    state = False
    for o in options:
        if o in on:
            state = True
        elif o in off:
            state = False
    return state


def mad(options):
    return switched_on(options, ("-mmad", "-m4650"), ("-mno-mad",))


def fewer_fp_registers(options):
    """Soft float, or single float (-m4650 implies it): an asm operand
    that asks for a floating-point register of a mode the options take away
    is refused, rightly, at its line."""
    soft = last_of(options, "-msoft-float", "-mhard-float") == "-msoft-float"
    return soft or switched_on(options, ("-msingle-float", "-m4650"), ("-mdouble-float",))


IMPOSSIBLE_ASM = re.compile(r"^[^:\s]+:\d+: (impossible register constraint in `asm'"
                            r"|inconsistent operand constraints in an `asm')$")


def refused_for_fp_asm(err, options):
    """The program's own asm needs the floating-point registers the options
    remove: every located message says the asm's constraints cannot be met."""
    if not fewer_fp_registers(options):
        return False
    located = [line for line in err.splitlines() if LOCATED.search(line)]
    return bool(located) and all(IMPOSSIBLE_ASM.match(line) for line in located)


# Output the assembler at hand cannot check: compiled (which must succeed or
# be refused), not assembled.  (reason, predicate over the option list)
UNASSEMBLED = [
    ("embedded PIC: GNU as 2.40 has no -membedded-pic (cross-section differences)",
     lambda o: last_of(o, "-membedded-pic", "-mno-embedded-pic") == "-membedded-pic"),
    ("mad with MIPS IV: no assembler CPU has both",
     lambda o: mad(o) and isa_level(o) >= 4),
]


def assembler_flags(options):
    isa = e2e.isa_option(options)
    if mad(options):
        # The R4650's multiply-add, a MIPS III core.
        isa = "-march=4650"
    endian = ["-EL" if endian_of(options) == "el" else "-EB"]
    if gp64(options):
        abi = ["-mabi=o64", isa if isa_level(options) >= 3 or mad(options) else "-mips3"]
    else:
        abi = ["-32", isa]
        if fp64(options):
            abi.append("-mfp64")
    return endian + abi + ["-G", "0"]


LOCATED = re.compile(r"^[^:\s]+:\d+: (?!warning:)", re.M)
INTERNAL = re.compile(r"internal|confused by earlier|ERROR: AddressSanitizer|runtime error:"
                      r"|LeakSanitizer", re.I)


def check_case(case, zol, work):
    """Returns None when the case behaves, else the text of the finding; the
    files of a finding stay in the work folder under optfuzz/N/."""
    found = run_case(case, zol, work)
    if found is None:
        shutil.rmtree(os.path.join(work, "optfuzz", str(case[0])), ignore_errors=True)
    return found


def run_case(case, zol, work):
    n, prog, options = case
    tmp = os.path.join(work, "optfuzz", str(n))
    os.makedirs(tmp, exist_ok=True)
    options = [o.replace("@TMP@", tmp) for o in options]
    ii = prog[endian_of(options)]
    asm = os.path.join(tmp, "out.s")
    if os.path.exists(asm):
        os.remove(asm)
    cmd = [zol, ii, "-o", asm, "-quiet"] + options
    shown = "zol %s %s" % (os.path.basename(ii), shlex.join(options))
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:handle_abort=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    try:
        p = e2e.run_limited(cmd, e2e.BUILD_TIMEOUT, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, cwd=tmp)
    except subprocess.TimeoutExpired:
        return e2e.timeout_text(shown, e2e.BUILD_TIMEOUT)
    err = p.stderr.decode(errors="replace")
    if INTERNAL.search(err):
        m = INTERNAL.search(err)
        line = err[max(0, err.rfind("\n", 0, m.start()) + 1):].splitlines()[0]
        frame = re.search(r"#\d+ 0x[0-9a-f]+ in ((?!__|abort|fatal|internal_error|chain_fault|fancy_abort)\S+) (\S*src/\S+)",
                          err)
        return "%s: status %d, %s%s" % (shown, p.returncode, line.strip()[:200],
                                        "; at %s %s" % frame.groups() if frame else "")
    if p.returncode == 33:
        if not err.strip():
            return "%s: status 33 without a message" % shown
        if LOCATED.search(err) and not refused_for_fp_asm(err, options):
            return "%s: refused with a message about the program:\n    %s" % (
                shown, "\n    ".join(err.strip().splitlines()[:4]))
        return None
    if p.returncode != 0:
        return "%s: %s\n    %s" % (shown, e2e.describe_status(p.returncode),
                                   "\n    ".join(err.strip().splitlines()[-4:]))
    if "-fsyntax-only" in options and last_of(options, "-fsyntax-only",
                                              "-fno-syntax-only") == "-fsyntax-only":
        return None
    if not os.path.exists(asm) or not re.search(r"^main:", open(asm, errors="replace").read(),
                                                re.M):
        return "%s: status 0 without code for main" % shown
    if any(pred(options) for _, pred in UNASSEMBLED):
        return None
    a = subprocess.run([e2e.AS] + assembler_flags(options) + [asm, "-o", asm[:-2] + ".o"],
                       stdin=subprocess.DEVNULL, capture_output=True)
    if a.returncode != 0:
        lines = a.stderr.decode(errors="replace").strip().splitlines()
        return "%s: the assembler (%s) refuses the output:\n    %s" % (
            shown, " ".join(assembler_flags(options)), "\n    ".join(lines[:4]))
    return None


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zol", required=True)
    p.add_argument("--work", default=os.path.join(os.getcwd(), "e2e-work"))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--count", type=int, default=300)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    a = p.parse_args()
    e2e.need_tools("mcpp", e2e.AS)
    zol = os.path.abspath(a.zol)
    work = os.path.abspath(a.work)
    names = e2e.read_ready_list()
    progs = []
    for name in sorted(names):
        src = os.path.join(e2e.HERE, "programs", name + ".c")
        d = os.path.join(work, "optfuzz", "inputs")
        os.makedirs(d, exist_ok=True)
        pp = {}
        for endian in e2e.ENDIANS:
            pp[endian] = os.path.join(d, "%s-%s.i" % (name, endian))
            e2e.preprocess(src, pp[endian], endian)
        progs.append(pp)
    rng = random.Random(a.seed)
    cases = [(n, rng.choice(progs), random_options(rng, "@TMP@")) for n in range(a.count)]
    findings, known = [], {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for case, found in zip(cases, pool.map(lambda c: check_case(c, zol, work), cases)):
            if found is None:
                continue
            name = os.path.basename(case[1]["eb"])[:-len("-eb.i")]
            reason = next((r for r, pred in KNOWN if pred(name, case[2])), None)
            if reason is not None:
                known.setdefault(reason, []).append(found)
            else:
                findings.append(found)
    for reason, found in known.items():
        print("known (%s): %d case(s), first: %s" % (reason, len(found),
                                                      found[0].splitlines()[0]))
    for f in findings:
        print("FINDING " + f)
    print("optfuzz: seed %d, %d cases, %d findings, %d known failures"
          % (a.seed, a.count, len(findings), sum(len(v) for v in known.values())))
    return 1 if findings else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except e2e.Failure as e:
        print("FAIL: %s" % e)
        sys.exit(1)
