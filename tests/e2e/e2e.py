#!/usr/bin/env python3
"""Execution-test harness: builds C test programs with clang (the oracle) and
with ZOL, links them against the freestanding runtime in runtime/, runs them
under qemu in either byte order and compares standard output and exit status.

Subcommands (see README.md):
  runtime     build the runtime for both byte orders
  preprocess  check that preprocessing for ZOL lets no host macros through
  oracle      build a program with clang at -O0 and -O2 (or assemble a
              hand-written .s program), run it, check the expected output
  zol         build a program with ZOL for each option set it asks for, run
              it, compare with the oracle; programs not listed in
              zol-ready.txt only report how far ZOL got (exit status 77)
              (--libc glibc: built with ZOL through scripts/zol-cc and with
              clang, both against glibc)
  zol-runtime build the runtime's C files with ZOL, run the programs of
              zol-ready.txt (built by clang) against it and against the
              clang-built runtime, compare
  run         assemble, link and run one ZOL assembly file
"""

import argparse
import ctypes
import difflib
import fcntl
import hashlib
import os
import re
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
RUNTIME_SRC = os.path.join(HERE, "runtime")
INCLUDE = os.path.join(RUNTIME_SRC, "include")
READY_LIST = os.path.join(HERE, "zol-ready.txt")

ENDIANS = {
    # byte order: clang target, assembler/linker flag, qemu, ZOL option
    "eb": ("mips-linux-gnu", "-EB", "qemu-mips", []),
    "el": ("mipsel-linux-gnu", "-EL", "qemu-mipsel", ["-mel"]),
}

CLANG_FLAGS = ["-march=mips2", "-G0", "-fno-pic", "-mno-abicalls", "-ffreestanding",
               "-fno-builtin", "-nostdinc", "-fno-addrsig", "-isystem", INCLUDE]
AS = "mips-linux-gnu-as"
LD = "mips-linux-gnu-ld"
AR = "mips-linux-gnu-ar"
AS_FLAGS = ["-32", "-G", "0"]

RUNTIME_C = ["stdio.c", "string.c", "stdlib.c", "dword.c", "fpconv.c"]
RUNTIME_ASM = ["syscall.S"]


def seconds_setting(variable, default):
    """A time limit in seconds: the environment variable VARIABLE when it is
    set (a positive number), else DEFAULT."""
    text = os.environ.get(variable)
    if not text:
        return default
    try:
        value = float(text)
    except ValueError:
        value = 0
    if value <= 0:
        sys.exit("FAIL: %s=%s is not a number of seconds" % (variable, text))
    return int(value) if value == int(value) else value


# Seconds for one program run under qemu (ZOL_E2E_RUN_TIMEOUT).  Generous: a
# program that takes a second alone, a statically linked glibc program above
# all, takes many times that under qemu on a loaded machine; a program that
# loops is still caught.
RUN_TIMEOUT = seconds_setting("ZOL_E2E_RUN_TIMEOUT", 120)
# Seconds for one compile, assemble or link step (ZOL_E2E_BUILD_TIMEOUT).
# The sanitizer build compiles a large csmith program at -O3, or the
# long-branch program at any level, in tens of seconds on a quiet machine and
# several times that on a loaded one; a compiler that loops is still caught.
BUILD_TIMEOUT = seconds_setting("ZOL_E2E_BUILD_TIMEOUT", 1200)

SKIP = 77            # exit status ctest reports as "skipped"

# Packages that provide the tools, for the message when one is missing.
PACKAGES = {
    "clang": "clang", "mcpp": "mcpp", AS: "binutils-mips-linux-gnu",
    LD: "binutils-mips-linux-gnu", AR: "binutils-mips-linux-gnu",
    "qemu-mips": "qemu-user", "qemu-mipsel": "qemu-user",
}


class Failure(Exception):
    """A step failed; the message says which and why."""


class TimedOut(Failure):
    """A step reached its time limit: neither a wrong result nor a pass."""


def timeout_text(what, limit):
    return "%s: timed out after %s s" % (what, limit)


_LIBC = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def outlive_guard(timeout, then=None):
    """A preexec_fn that ties a child to the harness: it is killed when the
    process that started it dies (ctest stopping a test at its own limit
    kills the harness, not the session its children run in), and every
    process it starts gets a CPU limit of twice TIMEOUT, so that a
    grandchild left behind still ends.  THEN runs after, in the child."""
    parent = os.getpid()
    cpu = 2 * int(timeout) + 30

    def setup():
        _LIBC.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != parent:
            os._exit(125)
        soft, hard = resource.getrlimit(resource.RLIMIT_CPU)
        if soft == resource.RLIM_INFINITY or soft > cpu:
            if hard != resource.RLIM_INFINITY and hard < cpu + 10:
                resource.setrlimit(resource.RLIMIT_CPU, (min(cpu, hard), hard))
            else:
                resource.setrlimit(resource.RLIMIT_CPU, (cpu, cpu + 10))
        if then is not None:
            then()
    return setup


# The process groups of the steps running now.  A harness stopped by
# SIGTERM or SIGHUP (ctest at a test's limit, a closed terminal) kills them
# before it dies; the parent-death signal reaches only each step's first
# process.
running_groups = set()
STOP_SIGNALS = (signal.SIGTERM, signal.SIGHUP)


def end_running_groups(signum, frame):
    for group in list(running_groups):
        try:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
    signal.signal(signum, signal.SIG_DFL)
    os.kill(os.getpid(), signum)


def stop_with_harness():
    """Installs end_running_groups for SIGTERM and SIGHUP where nothing else
    handles them; only the main thread can."""
    if threading.current_thread() is not threading.main_thread():
        return
    for sig in STOP_SIGNALS:
        if signal.getsignal(sig) == signal.SIG_DFL:
            signal.signal(sig, end_running_groups)


stop_with_harness()


def start_step(cmd, timeout, preexec_fn=None, **kwargs):
    """subprocess.Popen(CMD, ...) in a session of its own, under
    outlive_guard, and in running_groups before a SIGTERM or SIGHUP that
    arrives meanwhile is handled: those wait, blocked, until it is listed."""
    guard = outlive_guard(timeout, preexec_fn)
    mask = signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)

    def setup():
        signal.pthread_sigmask(signal.SIG_SETMASK, mask)
        guard()
    try:
        p = subprocess.Popen(cmd, start_new_session=True, preexec_fn=setup, **kwargs)
        running_groups.add(p.pid)
    finally:
        signal.pthread_sigmask(signal.SIG_SETMASK, mask)
    return p


def run_limited(cmd, timeout, preexec_fn=None, **kwargs):
    """subprocess.run(CMD, timeout=TIMEOUT, ...) for a command that may start
    others (zol-cc runs zol, the assembler and the linker): it runs in a
    process group of its own, and at the limit the whole group is killed, so
    that no process left behind keeps the output pipes open.  If the harness
    itself is killed first, outlive_guard ends what it started."""
    with start_step(cmd, timeout, preexec_fn, **kwargs) as p:
        try:
            out, err = p.communicate(timeout=timeout)
        except subprocess.TimeoutExpired as e:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            e.stdout, _ = p.communicate()
            raise e
        finally:
            running_groups.discard(p.pid)
        return subprocess.CompletedProcess(cmd, p.returncode, out, err)


def need_tools(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        pkgs = sorted({PACKAGES.get(t, t) for t in missing})
        raise Failure("missing tool(s): %s (install %s; scripts/test.sh does)"
                      % (", ".join(missing), " ".join(pkgs)))


def run_step(cmd, what, env=None):
    """Runs a build step; raises Failure with its output when it fails."""
    try:
        p = run_limited(cmd, BUILD_TIMEOUT, env=env, stdin=subprocess.DEVNULL,
                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except subprocess.TimeoutExpired:
        raise TimedOut("%s\n  %s" % (timeout_text(what, BUILD_TIMEOUT), shlex.join(cmd)))
    except OSError as e:
        raise Failure("%s: cannot run %s: %s" % (what, cmd[0], e))
    if p.returncode != 0:
        raise Failure("%s failed (%s)\n  %s\n%s" % (what, describe_status(p.returncode),
                                                    shlex.join(cmd), p.stdout.decode(errors="replace")))
    return p.stdout.decode(errors="replace")


def describe_status(code):
    if code < 0:
        try:
            return "killed by %s" % signal.Signals(-code).name
        except ValueError:
            return "killed by signal %d" % -code
    return "exit status %d" % code


def no_core_dumps():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def run_program(exe, endian, args):
    """Runs EXE under qemu; returns (stdout bytes, exit status, stderr text)."""
    qemu = ENDIANS[endian][2]
    cmd = [qemu, exe] + args
    try:
        p = run_limited(cmd, RUN_TIMEOUT, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE, preexec_fn=no_core_dumps)
    except subprocess.TimeoutExpired as e:
        raise TimedOut("%s; output so far:\n%s"
                       % (timeout_text(shlex.join(cmd), RUN_TIMEOUT),
                          (e.stdout or b"").decode(errors="replace")))
    return p.stdout, p.returncode, p.stderr.decode(errors="replace")


# ---- the runtime ----

def runtime_sources():
    files = [os.path.join(RUNTIME_SRC, f) for f in RUNTIME_C + RUNTIME_ASM + ["crt0.S", "rt.h"]]
    files += sorted(os.path.join(INCLUDE, f) for f in os.listdir(INCLUDE))
    return files


def runtime_stamp():
    h = hashlib.sha256()
    for f in runtime_sources() + [os.path.abspath(__file__)]:
        h.update(f.encode())
        with open(f, "rb") as fh:
            h.update(fh.read())
    return h.hexdigest()


# clang builds with ZOL's va_list and va_arg from stdarg.h, which only need
# the address of the first anonymous argument: clang's own va_start gives it.
ZOL_STDARG = ["-D__ZOL__", "-D__builtin_next_arg(last)=({ __builtin_va_list __ap; "
              "__builtin_va_start(__ap, last); (char *)__ap; })"]


def compile_c(src, obj, endian, opt, extra=()):
    """clang -S, then the MIPS assembler (the oracle's code is MIPS II)."""
    target = ENDIANS[endian][0]
    asm = obj[:-2] + ".s"
    run_step(["clang", "--target=" + target, opt] + CLANG_FLAGS + list(extra)
             + ["-S", src, "-o", asm], "clang %s %s" % (opt, os.path.basename(src)))
    assemble(asm, obj, endian, "-mips2")


def assemble(asm, obj, endian, isa):
    run_step([AS, ENDIANS[endian][1], isa] + AS_FLAGS + [asm, "-o", obj],
             "assembling %s (%s)" % (os.path.basename(asm), isa))


def zol_compile_c(zol):
    """A compile_c that builds with ZOL at -O0 instead of clang."""
    def compile_with_zol(src, obj, endian, opt, extra=()):
        ii = obj[:-2] + ".i"
        asm = obj[:-2] + ".s"
        preprocess(src, ii, endian)
        run_step([zol, ii, "-o", asm, "-quiet", "-O0"] + ENDIANS[endian][3],
                 "zol -O0 %s" % os.path.basename(src))
        assemble(asm, obj, endian, "-mips1")
    return compile_with_zol


def build_runtime(work, zol=None):
    """Builds WORK/runtime/<endian>/{crt0.o,libzolrt.a} unless up to date;
    with ZOL, its C files are built by that zol into WORK/runtime-zol."""
    need_tools("clang", AS, AR)
    root = os.path.join(work, "runtime-zol" if zol else "runtime")
    compile_runtime_c = zol_compile_c(zol) if zol else compile_c
    os.makedirs(root, exist_ok=True)
    stamp_file = os.path.join(root, "STAMP")
    stamp = runtime_stamp()
    if zol:
        with open(zol, "rb") as fh:
            stamp += hashlib.sha256(fh.read()).hexdigest()
    with open(os.path.join(root, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(stamp_file) and open(stamp_file).read() == stamp:
            return root
        if os.path.exists(stamp_file):
            os.remove(stamp_file)
        for endian in ENDIANS:
            d = os.path.join(root, endian)
            os.makedirs(d, exist_ok=True)
            objs = []
            for f in RUNTIME_C:
                obj = os.path.join(d, f[:-2] + ".o")
                compile_runtime_c(os.path.join(RUNTIME_SRC, f), obj, endian, "-O2")
                objs.append(obj)
            for f in RUNTIME_ASM + ["crt0.S"]:
                obj = os.path.join(d, f[:-2] + ".o")
                assemble(os.path.join(RUNTIME_SRC, f), obj, endian, "-mips1")
                if f != "crt0.S":
                    objs.append(obj)
            lib = os.path.join(d, "libzolrt.a")
            if os.path.exists(lib):
                os.remove(lib)
            run_step([AR, "rcs", lib] + objs, "archiving the runtime")
        with open(stamp_file, "w") as fh:
            fh.write(stamp)
    return root


def link(objs, exe, endian, work, zol_runtime=None):
    rt = os.path.join(build_runtime(work, zol_runtime), endian)
    run_step([LD, ENDIANS[endian][1], "-static", "-nostdlib", "-e", "_start", "-o", exe,
              os.path.join(rt, "crt0.o")] + objs + [os.path.join(rt, "libzolrt.a")],
             "linking %s" % os.path.basename(exe))


# ---- test programs ----

DIRECTIVE = re.compile(r"^\s*(?://|#)\s*(zol-options|expect-exit|args|oracle):\s*(.*?)\s*$")


class Program:
    def __init__(self, path):
        self.path = os.path.abspath(path)
        self.name, self.ext = os.path.splitext(os.path.basename(path))
        self.zol_options = [["-O0"], ["-O0", "-mips2"]]  # one list of options per ZOL build
        self.expect_exit = 0
        self.args = []
        self.expected = None     # committed standard output, when there is one
        self.no_oracle = False   # clang cannot build it: NAME.expected is the reference
        with open(self.path, encoding="utf-8") as fh:
            for line in fh:
                m = DIRECTIVE.match(line)
                if not m:
                    continue
                key, value = m.groups()
                if key == "zol-options":
                    self.zol_options = [shlex.split(s) for s in value.split("|")]
                elif key == "expect-exit":
                    # A number, or the name of the signal that ends the program.
                    self.expect_exit = (-signal.Signals[value].value if value.startswith("SIG")
                                        else int(value))
                elif key == "oracle":
                    if value != "none":
                        raise Failure("%s: oracle: takes only none" % self.path)
                    self.no_oracle = True
                else:
                    self.args = shlex.split(value)
        exp = os.path.splitext(self.path)[0] + ".expected"
        if os.path.exists(exp):
            with open(exp, "rb") as fh:
                self.expected = fh.read()
        if self.no_oracle and self.expected is None:
            raise Failure("%s has no oracle and no %s.expected" % (self.path, self.name))


def out_dir(work, prog, endian, what):
    d = os.path.join(work, "out", "%s-%s" % (prog.name, endian), what)
    os.makedirs(d, exist_ok=True)
    return d


def show_diff(want, got, want_name, got_name):
    lines = list(difflib.unified_diff(want.decode(errors="replace").splitlines(True),
                                      got.decode(errors="replace").splitlines(True),
                                      want_name, got_name))
    if len(lines) > 60:
        lines = lines[:60] + ["... (diff cut)\n"]
    return "".join(lines)


def compare(want, got, want_name, got_name):
    """WANT and GOT are (stdout, status); returns a message, or None if equal."""
    problems = []
    if want[1] != got[1]:
        problems.append("exit: %s wants %s, %s gave %s"
                        % (want_name, describe_status(want[1]), got_name, describe_status(got[1])))
    if want[0] != got[0]:
        problems.append("stdout differs:\n" + show_diff(want[0], got[0], want_name, got_name))
    return "\n".join(problems) or None


def oracle_build_run(prog, endian, work, opt, folder="oracle", extra=(), zol_runtime=None):
    d = out_dir(work, prog, endian, folder + opt)
    obj = os.path.join(d, prog.name + ".o")
    exe = os.path.join(d, prog.name)
    compile_c(prog.path, obj, endian, opt, extra)
    link([obj], exe, endian, work, zol_runtime)
    out, status, err = run_program(exe, endian, prog.args)
    if err:
        sys.stderr.write("[%s %s stderr]\n%s" % (opt, endian, err))
    return out, status


def cmd_oracle(a):
    prog = Program(a.program)
    need_tools("clang", AS, LD, AR, ENDIANS[a.endian][2])
    results = {}
    if prog.no_oracle:
        # The program uses what clang does not build (nested functions):
        # only ZOL's builds run, against the committed output.
        print("%s %s: no oracle; the ZOL builds are checked against %s.expected"
              % (prog.name, a.endian, prog.name))
        return 0
    if prog.ext == ".s":
        # Hand-written assembly: MIPS I, no compiler involved.
        d = out_dir(a.work, prog, a.endian, "asm")
        obj = os.path.join(d, prog.name + ".o")
        exe = os.path.join(d, prog.name)
        assemble(prog.path, obj, a.endian, "-mips1")
        link([obj], exe, a.endian, a.work)
        out, status, err = run_program(exe, a.endian, prog.args)
        sys.stderr.write(err)
        results["asm"] = (out, status)
    else:
        for opt in ("-O0", "-O2"):
            results["clang" + opt] = oracle_build_run(prog, a.endian, a.work, opt)
        # A program with variable arguments also runs with the va_arg of
        # ZOL's stdarg.h, so that a fault there shows before ZOL runs it.
        if re.search(r"\bva_start\b", open(prog.path).read()):
            for opt in ("-O0", "-O2"):
                results["clang" + opt + "-zol-stdarg"] = oracle_build_run(
                    prog, a.endian, a.work, opt, "oracle-zol-stdarg", ZOL_STDARG)
    failures = []
    names = sorted(results)
    if prog.expected is not None:
        want = (prog.expected, prog.expect_exit)
        for n in names:
            msg = compare(want, results[n], prog.name + ".expected", n)
            if msg:
                failures.append(msg)
    else:
        for n in names:
            if results[n][1] != prog.expect_exit:
                failures.append("%s: %s, expected %s" % (n, describe_status(results[n][1]),
                                                          describe_status(prog.expect_exit)))
        for n in names[1:]:
            msg = compare(results[names[0]], results[n], names[0], n)
            if msg:
                failures.append(msg)
    for n in names:
        print("%s %s: %s, %d bytes of output" % (n, a.endian, describe_status(results[n][1]),
                                                 len(results[n][0])))
    if failures:
        raise Failure("\n".join(failures))
    print("%s %s: oracle agrees%s" % (prog.name, a.endian,
                                       " with %s.expected" % prog.name if prog.expected is not None else ""))
    return 0


# ---- ZOL ----

def target_macros(endian):
    order = "EB" if endian == "eb" else "EL"
    return ["-D__mips__=1", "-D__MIPS%s__=1" % order, "-D_MIPS%s=1" % order, "-D__mips=1",
            "-D_MIPS_SZINT=32", "-D_MIPS_SZLONG=32", "-D_MIPS_SZPTR=32", "-D__ELF__=1",
            "-D__linux__=1", "-D__ZOL__=1"]


# mcpp's "-N" also drops a "-D__linux__" given with it (and so does a
# "-U__linux__", whatever the order), so the harness asks mcpp which macros
# it predefines on this host and undefines those the target does not define.
STANDARD_MACROS = {"__STDC__", "__STDC_VERSION__", "__STDC_HOSTED__", "__FILE__", "__LINE__",
                   "__DATE__", "__TIME__"}
MCPP_ENV = dict(os.environ, LC_ALL="C")
_mcpp_predefined = None


def mcpp_defined(args, work_dir):
    """The macros mcpp has defined before reading a file, with ARGS."""
    probe = os.path.join(work_dir, "put-defines.c")
    with open(probe, "w") as fh:
        fh.write("#pragma MCPP put_defines\n")
    text = run_step(["mcpp"] + args + [probe], "mcpp (listing its macros)", env=MCPP_ENV)
    return dict(re.findall(r"^(?:/\* )?#define (\w+)(?:\s+(.*?))?\s*(?:\*/)?\s*/\*", text, re.M))


def mcpp_args(endian, work_dir):
    global _mcpp_predefined
    if _mcpp_predefined is None:
        _mcpp_predefined = set(mcpp_defined(["-I-"], work_dir)) - STANDARD_MACROS
    ours = target_macros(endian)
    keep = {m[2:].split("=")[0] for m in ours}
    return (["-I-"] + ["-U" + m for m in sorted(_mcpp_predefined - keep)] + ["-I", INCLUDE] + ours)


def preprocess(src, out, endian):
    """Preprocesses SRC for ZOL: no predefined macros but the target's."""
    args = mcpp_args(endian, os.path.dirname(out))
    run_step(["mcpp"] + args + [src, "-o", out], "mcpp " + os.path.basename(src), env=MCPP_ENV)


def cmd_preprocess(a):
    need_tools("mcpp")
    d = os.path.join(a.work, "out", "preprocess")
    os.makedirs(d, exist_ok=True)
    failures = []
    for endian in ENDIANS:
        order = "EB" if endian == "eb" else "EL"
        want = {"__mips__": "1", "__MIPS%s__" % order: "1", "_MIPS%s" % order: "1",
                "__mips": "1", "_MIPS_SZINT": "32", "_MIPS_SZLONG": "32", "_MIPS_SZPTR": "32",
                "__ELF__": "1", "__linux__": "1", "__ZOL__": "1"}
        have = mcpp_defined(mcpp_args(endian, d), d)
        for name in sorted(set(have) - STANDARD_MACROS):
            if name not in want:
                failures.append("%s: %s is predefined" % (endian, name))
            elif have[name] != want[name]:
                failures.append("%s: %s is %s, want %s" % (endian, name, have[name], want[name]))
        for name in sorted(set(want) - set(have)):
            failures.append("%s: %s is not defined" % (endian, name))
        # The runtime's headers must give ZOL its own va_list.
        src = os.path.join(d, "probe.c")
        with open(src, "w") as fh:
            fh.write("#include <stdarg.h>\n#include <stdio.h>\n#include <stdlib.h>\n"
                     "#include <string.h>\n#include <limits.h>\n#include <float.h>\n"
                     "#include <stddef.h>\n")
        out = os.path.join(d, "probe-%s.i" % endian)
        preprocess(src, out, endian)
        if "typedef char *va_list;" not in re.sub(r"\s+", " ", open(out).read()):
            failures.append("%s: stdarg.h did not select the ZOL va_list" % endian)
    if failures:
        raise Failure("preprocessing for ZOL:\n  " + "\n  ".join(failures))
    print("preprocessing for ZOL: only the target's macros are predefined")
    return 0


def read_ready_list():
    """The names of zol-ready.txt; a name with no program is an error."""
    ready = set()
    programs = os.path.join(HERE, "programs")
    for line in open(READY_LIST):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if not os.path.exists(os.path.join(programs, line + ".c")):
            raise Failure("zol-ready.txt names %s, which is not a program of %s"
                          % (line, programs))
        ready.add(line)
    return ready


def isa_option(options):
    isa = "-mips1"
    for o in options:
        if re.fullmatch(r"-mips[1-4]", o):
            isa = o
    return isa


# MIPS I hazards that qemu does not model, so a wrong program would still run:
# a loaded register read by the next instruction, a coprocessor-1 register
# moved to the integer side read by the next instruction, a floating compare
# tested by the next instruction, and HI/LO read by mfhi/mflo within two
# instructions before a multiply or divide writes them again.
LOADS = re.compile(r"^(lb|lbu|lh|lhu|lw|lwl|lwr|mfc1|cfc1)$")
HILO_WRITERS = re.compile(r"^(mult|multu|div|divu|mthi|mtlo)$")
READS_FIRST = re.compile(r"^(sb|sh|sw|swl|swr|swc1|sdc1|beq|bne|beql|bnel|beqz|bnez|beqzl|bnezl|blez|bgtz|bltz|bgez|"
                         r"blezl|bgtzl|bltzl|bgezl|bltzal|bgezal|jr|jalr|mtc1|ctc1|mthi|mtlo|"
                         r"mult|multu|div|divu|teq|tne|tge|tlt)$")
REG = re.compile(r"\$(\w+)")


def hazards(objdump_text):
    """The MIPS I hazards of a disassembly, as messages."""
    insns = []
    for line in objdump_text.splitlines():
        m = re.match(r"^\s*([0-9a-f]+):\s+[0-9a-f]{8}\s+(\S+)\s*(.*)$", line)
        if m:
            insns.append((m.group(1), m.group(2), [r for r in m.group(3).split(",")]))
        elif re.match(r"^[0-9a-f]+ <", line):
            insns.append(None)  # a new function: no hazard crosses it
    found = []
    for i, cur in enumerate(insns):
        if cur is None or i + 1 >= len(insns) or insns[i + 1] is None:
            continue
        addr, op, args = cur
        nxt = insns[i + 1]
        nregs = [REG.findall(a) for a in nxt[2]]
        nread = [r for k, rs in enumerate(nregs) for r in rs
                 if k > 0 or READS_FIRST.match(nxt[1])]
        if LOADS.match(op) and args:
            dest = REG.findall(args[0])
            if dest and dest[0] != "0" and dest[0] in nread:
                found.append("%s: %s result read by the next instruction (%s)" % (addr, op, nxt[1]))
        if op.startswith("c.") and nxt[1] in ("bc1t", "bc1f", "bc1tl", "bc1fl"):
            found.append("%s: %s tested by the next instruction" % (addr, op))
        if op in ("mfhi", "mflo"):
            for k in (1, 2):
                if i + k < len(insns) and insns[i + k] and HILO_WRITERS.match(insns[i + k][1]):
                    found.append("%s: %s followed by %s within two instructions"
                                 % (addr, op, insns[i + k][1]))
    return found


def check_hazards(obj, endian):
    # -z: objdump would otherwise fold a run of nops into "...", hiding the
    # very distance the check measures.
    return hazards(run_step(["mips-linux-gnu-objdump", "-d", "-z",
                             "-M", "gpr-names=numeric,fpr-names=numeric", obj],
                            "objdump of %s" % os.path.basename(obj)))


def zol_build_run(prog, endian, work, zol, options, ii, group="zol", dwarf_check=None):
    tag = group + "".join(options).replace("/", "_")
    d = out_dir(work, prog, endian, tag)
    asm = os.path.join(d, prog.name + ".s")
    obj = os.path.join(d, prog.name + ".o")
    exe = os.path.join(d, prog.name)
    if os.path.exists(asm):
        os.remove(asm)
    run_step([zol, ii, "-o", asm, "-quiet"] + ENDIANS[endian][3] + options,
             "zol %s" % shlex.join(options))
    if not os.path.exists(asm):
        raise Failure("zol %s wrote no assembly file" % shlex.join(options))
    if not re.search(r"^main:", open(asm, errors="replace").read(), re.M):
        raise Failure("zol %s wrote no code for main" % shlex.join(options))
    if "-mgp64" in options:
        # 64-bit registers: the o64 code is assembled, not run (the runtime
        # and qemu-mips are o32).
        run_step([AS, ENDIANS[endian][1], "-mabi=o64", "-mips3", "-G", "0", asm, "-o", obj],
                 "assembling %s (o64)" % os.path.basename(asm))
        return None
    assemble(asm, obj, endian, isa_option(options))
    if dwarf_check and any(o.startswith("-g") for o in options):
        run_step([dwarf_check, asm, obj], "checking the debugging information of %s"
                 % os.path.basename(asm))
    if isa_option(options) == "-mips1":
        found = check_hazards(obj, endian)
        if found:
            raise Failure("zol %s: MIPS I hazards in the object code:\n  %s"
                          % (shlex.join(options), "\n  ".join(found[:20])))
    link([obj], exe, endian, work)
    out, status, err = run_program(exe, endian, prog.args)
    if err:
        sys.stderr.write("[zol %s %s stderr]\n%s" % (shlex.join(options), endian, err))
    return out, status


def check_result(prog, endian, label, want, got, reference, failures):
    """Records a difference of GOT from WANT in FAILURES, or says they agree."""
    msg = compare(want, got, reference, label)
    if msg:
        failures.append("%s: %s" % (label, msg))
    else:
        print("%s %s: %s agrees with %s" % (prog.name, endian, label, reference))


def cmd_zol(a):
    prog = Program(a.program)
    ready = prog.name in read_ready_list()
    if a.options is not None:
        # Option sets given on the command line replace the program's own,
        # and every failure counts whether or not the program is listed.
        prog.zol_options = [shlex.split(s) for s in a.options.split("|")]
        ready = True
    failures = []
    # A missing tool, a missing zol or an oracle that cannot build the
    # program is a failure of the test itself, never a skip.
    need_tools("clang", "mcpp", AS, LD, AR, ENDIANS[a.endian][2])
    if not os.access(a.zol, os.X_OK):
        raise Failure("no zol binary at %s" % a.zol)
    # Its own folder: the oracle test of the same program may run at the
    # same time.
    # Option sets from the command line get folders of their own (their
    # reference build too): another test may build the same program at the
    # same time.
    group = "zol"
    if a.options is not None:
        group = "zol-" + hashlib.sha256(a.options.encode()).hexdigest()[:10]
    if prog.no_oracle:
        want = (prog.expected, prog.expect_exit)
    else:
        want = oracle_build_run(prog, a.endian, a.work, "-O0", group + "-reference")
    ii = os.path.join(out_dir(a.work, prog, a.endian, group), prog.name + ".i")
    preprocess(prog.path, ii, a.endian)
    for options in prog.zol_options:
        label = "zol " + shlex.join(options)
        try:
            got = zol_build_run(prog, a.endian, a.work, a.zol, options, ii, group,
                                a.dwarf_check)
            if got is None:
                print("%s %s: %s assembles" % (prog.name, a.endian, label))
                continue
            reference = prog.name + ".expected" if prog.no_oracle else "the oracle"
            check_result(prog, a.endian, label, want, got, reference, failures)
        except Failure as e:
            failures.append(str(e))
    if ready:
        if failures:
            raise Failure("\n".join(failures))
        return 0
    if failures:
        print("%s is not in zol-ready.txt; ZOL does not pass it yet:" % prog.name)
        print("  " + "\n  ".join("\n".join(failures).splitlines()[:20]))
        return SKIP
    print("%s passes with ZOL but is not in zol-ready.txt: add it there" % prog.name)
    return 0


def cmd_run(a):
    """Assembles a ZOL output file, links it with the runtime and runs it."""
    obj = os.path.join(a.work, "run-" + os.path.basename(a.program) + ".o")
    exe = obj[:-2]
    os.makedirs(a.work, exist_ok=True)
    assemble(a.program, obj, a.endian, "-mips1")
    link([obj], exe, a.endian, a.work)
    out, status, err = run_program(exe, a.endian, [])
    sys.stdout.write(out.decode("utf-8", errors="replace"))
    sys.stderr.write(err)
    return status


def cmd_zol_runtime(a):
    """The runtime built by ZOL: every program of zol-ready.txt, built by
    clang, behaves the same linked with it as with the clang-built one."""
    need_tools("clang", "mcpp", AS, LD, AR, ENDIANS[a.endian][2])
    if not os.access(a.zol, os.X_OK):
        raise Failure("no zol binary at %s" % a.zol)
    failures = []
    for name in sorted(read_ready_list()):
        prog = Program(os.path.join(HERE, "programs", name + ".c"))
        if prog.no_oracle:
            continue
        want = oracle_build_run(prog, a.endian, a.work, "-O0", "runtime-clang")
        got = oracle_build_run(prog, a.endian, a.work, "-O0", "runtime-zol",
                               zol_runtime=a.zol)
        msg = compare(want, got, "clang-built runtime", "ZOL-built runtime")
        if msg:
            failures.append("%s: %s" % (name, msg))
    if failures:
        raise Failure("\n".join(failures))
    print("%s: the ZOL-built runtime agrees with the clang-built one" % a.endian)
    return 0


# ---- against glibc ----
# The same programs linked statically against the Debian cross glibc:
# ZOL's builds go through scripts/zol-cc (beside the zol binary in the build
# tree), clang's through the same headers (include/ at the top, then
# glibc's) and the same support library.

TOP = os.path.dirname(os.path.dirname(HERE))
GLIBC = {"eb": "/usr/mips-linux-gnu", "el": "/usr/mipsel-linux-gnu"}


def glibc_link(objs, exe, endian, libdir):
    lib = GLIBC[endian] + "/lib"
    run_step([LD, ENDIANS[endian][1], "-static", "-o", exe, lib + "/crt1.o", lib + "/crti.o"]
             + objs + ["-L" + lib, "--start-group", "-lm", "-lc",
                       os.path.join(libdir, endian, "libzolsupport.a"), "--end-group",
                       lib + "/crtn.o"], "linking %s against glibc" % os.path.basename(exe))


def glibc_clang_compile(src, obj, endian, opt="-O0", extra=()):
    """clang -S for MIPS against glibc's headers (ZOL's include/ first, as
    zol-cc reads them), then the MIPS assembler."""
    asm = obj[:-2] + ".s"
    sysroot = GLIBC[endian]
    run_step(["clang", "--target=" + ENDIANS[endian][0], opt, "-march=mips2", "-G0",
              "-fno-pic", "-mno-abicalls", "-fno-addrsig", "-nostdinc",
              "-isystem", os.path.join(TOP, "include"), "-isystem", sysroot + "/include",
              '-D__ZOL_LIBC_LIMITS_H="%s/include/limits.h"' % sysroot] + list(extra)
             + ["-S", src, "-o", asm], "clang %s %s (glibc)" % (opt, os.path.basename(src)))
    assemble(asm, obj, endian, "-mips2")


def glibc_clang_build_run(prog, endian, work, libdir):
    d = out_dir(work, prog, endian, "glibc-clang")
    obj = os.path.join(d, prog.name + ".o")
    exe = os.path.join(d, prog.name)
    glibc_clang_compile(prog.path, obj, endian)
    glibc_link([obj], exe, endian, libdir)
    out, status, err = run_program(exe, endian, prog.args)
    if err:
        sys.stderr.write("[clang glibc %s stderr]\n%s" % (endian, err))
    return out, status


class ZolCC:
    """scripts/zol-cc as the build tree has it beside ZOL: the driver, the
    folder of ZOL's headers and support library, and the environment that
    points the driver at that zol."""

    def __init__(self, zol):
        zol = os.path.abspath(zol)
        self.path = os.path.join(os.path.dirname(zol), "zol-cc")
        self.libdir = os.path.join(os.path.dirname(self.path), "lib", "zol")
        self.env = dict(os.environ, ZOL=zol, ZOL_LIBDIR=self.libdir)
        if not os.access(self.path, os.X_OK):
            raise Failure("no zol-cc beside %s" % zol)

    def run(self, endian, options, args, label):
        run_step([self.path, ENDIANS[endian][1]] + list(options) + list(args), label,
                 env=self.env)


def need_glibc(*endians):
    for endian in endians:
        if not os.path.exists(GLIBC[endian] + "/lib/libc.a"):
            raise Failure("no glibc in %s (install libc6-dev-%s-cross; scripts/test.sh does)"
                          % (GLIBC[endian], "mips" if endian == "eb" else "mipsel"))


def cmd_zol_glibc(a):
    """A program built by ZOL (through zol-cc) and by clang, both against
    glibc, for each option set: same output and exit status."""
    prog = Program(a.program)
    need_tools("clang", "mcpp", AS, LD, ENDIANS[a.endian][2])
    cc = ZolCC(a.zol)
    need_glibc(a.endian)
    option_sets = [shlex.split(x) for x in (a.options or "-O0").split("|")]
    if prog.no_oracle:
        want, reference = (prog.expected, prog.expect_exit), prog.name + ".expected"
    else:
        want, reference = glibc_clang_build_run(prog, a.endian, a.work, cc.libdir), "clang (glibc)"
    failures = []
    for options in option_sets:
        label = "zol-cc %s (glibc)" % shlex.join(options)
        d = out_dir(a.work, prog, a.endian,
                    "glibc-zol" + "".join(options).replace("/", "_"))
        exe = os.path.join(d, prog.name)
        try:
            cc.run(a.endian, options, ["-o", exe, prog.path, "-lm"], label)
            out, status, err = run_program(exe, a.endian, prog.args)
            if err:
                sys.stderr.write("[%s %s stderr]\n%s" % (label, a.endian, err))
            check_result(prog, a.endian, label, want, (out, status), reference, failures)
        except Failure as e:
            failures.append(str(e))
    if failures:
        raise Failure("\n".join(failures))
    return 0


def cmd_runtime(a):
    build_runtime(a.work)
    print("runtime built in %s" % os.path.join(a.work, "runtime"))
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--work", default=os.path.join(os.getcwd(), "e2e-work"),
                   help="directory for the runtime and the build outputs")
    sub = p.add_subparsers(dest="cmd", required=True)
    sub.add_parser("runtime")
    sub.add_parser("preprocess")
    o = sub.add_parser("oracle")
    o.add_argument("program")
    o.add_argument("--endian", choices=sorted(ENDIANS), required=True)
    z = sub.add_parser("zol")
    z.add_argument("program")
    z.add_argument("--endian", choices=sorted(ENDIANS), required=True)
    z.add_argument("--zol", required=True, help="the zol binary")
    z.add_argument("--dwarf-check", help="the checker run on the objects of -g builds")
    z.add_argument("--options", help='option sets to build with instead of the program\'s own, '
                   'separated by "|"; any failure fails')
    z.add_argument("--libc", choices=["own", "glibc"], default="own",
                   help="glibc: build with scripts/zol-cc and with clang against glibc "
                   "(-O0 unless --options) and compare")
    zr = sub.add_parser("zol-runtime", help="build the runtime with ZOL and compare")
    zr.add_argument("--endian", choices=sorted(ENDIANS), required=True)
    zr.add_argument("--zol", required=True, help="the zol binary")
    r = sub.add_parser("run", help="assemble, link and run one ZOL assembly file")
    r.add_argument("program")
    r.add_argument("--endian", choices=sorted(ENDIANS), default="eb")
    a = p.parse_args()
    a.libc = getattr(a, "libc", "own")
    a.work = os.path.abspath(a.work)
    try:
        return {"runtime": cmd_runtime, "preprocess": cmd_preprocess,
                "oracle": cmd_oracle, "zol": cmd_zol if a.libc == "own" else cmd_zol_glibc,
                "zol-runtime": cmd_zol_runtime,
                "run": cmd_run}[a.cmd](a)
    except Failure as e:
        print("FAIL: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
