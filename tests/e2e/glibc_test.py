#!/usr/bin/env python3
"""Builds the multi-file program in glibc/ against the cross glibc with
scripts/zol-cc at each level, and with clang (the oracle, same headers and
C library), runs them under qemu and compares with glibc/main.expected
(standard output) and exit status 3; glibc/traditional.c (<varargs.h>,
which clang does not build) against glibc/traditional.expected; and checks
that zol-cc passes odd file names through whole and fails with the status
of the failing tool, and predefines the target's macros only; and compiles glibc/sizes.c, which checks the
headers' sizes against the compiler's, under each size option.

    glibc_test.py --work DIR --zol-cc BUILD/zol-cc --endian eb|el [--levels "-O0 | -O2"]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "glibc")
SOURCES = ["main.c", "records.c"]
TOP = os.path.dirname(os.path.dirname(HERE))
EXPECT_EXIT = 3

ORDERS = {
    "eb": ("mips-linux-gnu", "-EB", "qemu-mips", "-EB"),
    "el": ("mipsel-linux-gnu", "-EL", "qemu-mipsel", "-EL"),
}
PACKAGES = {"clang": "clang", "mips-linux-gnu-as": "binutils-mips-linux-gnu",
            "mips-linux-gnu-ld": "binutils-mips-linux-gnu", "qemu-mips": "qemu-user",
            "qemu-mipsel": "qemu-user"}


# The time limits are e2e.py's (ZOL_E2E_BUILD_TIMEOUT, ZOL_E2E_RUN_TIMEOUT).
def step(cmd):
    try:
        p = e2e.run_limited(cmd, e2e.BUILD_TIMEOUT, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except subprocess.TimeoutExpired:
        sys.exit("FAIL: %s" % e2e.timeout_text(" ".join(cmd), e2e.BUILD_TIMEOUT))
    if p.returncode != 0:
        sys.exit("FAIL: %s (status %d)\n%s" % (" ".join(cmd), p.returncode,
                                                p.stdout.decode(errors="replace")))


def run(exe, endian):
    """(stdout, status) of EXE under qemu; None for the status when it did
    not finish in time."""
    try:
        p = e2e.run_limited([ORDERS[endian][2], exe], e2e.RUN_TIMEOUT,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    except subprocess.TimeoutExpired as e:
        return e.stdout or b"", None
    return p.stdout, p.returncode


def clang_build(endian, out_dir, libdir):
    target, order = ORDERS[endian][0], ORDERS[endian][1]
    sysroot = "/usr/%s" % target
    objs = []
    for src in SOURCES:
        asm = os.path.join(out_dir, src[:-2] + ".s")
        obj = asm[:-2] + ".o"
        step(["clang", "--target=" + target, "-O2", "-march=mips2", "-G0", "-fno-pic",
              "-mno-abicalls", "-fno-addrsig", "-nostdinc", "-isystem", os.path.join(TOP, "include"),
              "-isystem", sysroot + "/include",
              '-D__ZOL_LIBC_LIMITS_H="%s/include/limits.h"' % sysroot,
              "-S", os.path.join(PROGRAM, src), "-o", asm])
        step(["mips-linux-gnu-as", order, "-32", "-mips2", "-G", "0", asm, "-o", obj])
        objs.append(obj)
    lib = sysroot + "/lib"
    exe = os.path.join(out_dir, "main")
    step(["mips-linux-gnu-ld", order, "-static", "-o", exe, lib + "/crt1.o", lib + "/crti.o"]
         + objs + ["-L" + lib, "--start-group", "-lm", "-lc",
                   os.path.join(libdir, endian, "libzolsupport.a"), "--end-group",
                   lib + "/crtn.o"])
    return exe


def check_driver(zol_cc, work, endian):
    """zol-cc passes awkward names through whole and ends with the status
    of the tool that failed."""
    failures = []
    d = os.path.join(work, "driver")
    os.makedirs(d, exist_ok=True)
    odd = os.path.join(d, "it's a $(touch pwned); name.c")
    with open(odd, "w") as fh:
        fh.write("#include <stdio.h>\nint main(void) { return puts(\"odd\") < 0; }\n")
    asm = os.path.join(d, "out put.s")
    for f in (asm, os.path.join(d, "pwned")):
        if os.path.exists(f):
            os.remove(f)
    p = subprocess.run([zol_cc, ORDERS[endian][3], "-S", odd, "-o", asm], cwd=d,
                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode != 0 or not os.path.exists(asm):
        failures.append("zol-cc -S on an odd name: status %d\n%s" % (p.returncode, p.stdout.decode()))
    if os.path.exists(os.path.join(d, "pwned")):
        failures.append("zol-cc ran part of a file name as a command")
    bad = os.path.join(d, "bad.c")
    with open(bad, "w") as fh:
        fh.write("int main(void) { return 1 +; }\n")
    p = subprocess.run([zol_cc, ORDERS[endian][3], "-c", bad, "-o", os.path.join(d, "bad.o")],
                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode != 33:
        failures.append("zol-cc on a syntax error: status %d, want zol's 33" % p.returncode)
    missing = os.path.join(d, "no such file.c")
    p = subprocess.run([zol_cc, missing], stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=d)
    if p.returncode == 0 or p.stdout.decode() != "zol-cc: %s: No such file or directory\n" % missing:
        failures.append("zol-cc on a missing file: status %d\n%s" % (p.returncode, p.stdout.decode()))
    # A step that fails leaves no output behind, whichever step it is.
    for stop, out in (("-S", "bad.s"), ("-c", "bad.o"), ("-E", "bad.i")):
        out = os.path.join(d, out)
        with open(out, "w") as fh:
            fh.write("stale\n")
        src = bad if stop != "-E" else os.path.join(d, "bad-include.c")
        with open(os.path.join(d, "bad-include.c"), "w") as fh:
            fh.write("#include <no-such-header.h>\n")
        p = subprocess.run([zol_cc, ORDERS[endian][3], stop, src, "-o", out],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)
        if p.returncode == 0 or os.path.exists(out):
            failures.append("zol-cc %s on bad input: status %d, output %s"
                            % (stop, p.returncode, "left" if os.path.exists(out) else "removed"))
    # Options that a build system passes and that change nothing here, and
    # those that must be refused with a reason.
    ok = os.path.join(d, "ok.c")
    with open(ok, "w") as fh:
        fh.write("#if defined WANT_REENTRANT && !defined _REENTRANT\n#error no _REENTRANT\n#endif\n"
                 "static int unused_inline(int x);\nint main(void) { return 0; }\n")
    cases = [
        (["-std=c89", "-static", "-pipe", "-Wextra", "-c"], 0, ""),
        (["-std=gnu89", "-ansi", "-pedantic", "-c"], 0, ""),
        (["-pthread", "-DWANT_REENTRANT", "-c"], 0, ""),
        (["-pthread"], 0, ""),
        (["-std=c99", "-c"], 1, "zol-cc: -std=c99: ZOL compiles C89"),
        (["-std=gnu11", "-c"], 1, "zol-cc: -std=gnu11: ZOL compiles C89"),
        (["--help"], 0, "zol-cc: compile C programs"),
    ]
    for options, status, text in cases:
        p = subprocess.run([zol_cc, ORDERS[endian][3]] + options + [ok, "-o",
                            os.path.join(d, "ok.o")], cwd=d, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        out = p.stdout.decode(errors="replace")
        if p.returncode != status or not out.startswith(text) or (not text and out):
            failures.append("zol-cc %s: status %d, want %d and %r\n%s"
                            % (" ".join(options), p.returncode, status, text, out))
    # -E of a preprocessed file copies it; -E into a closed pipe is quiet.
    ii = os.path.join(d, "pre.i")
    with open(ii, "w") as fh:
        fh.write("int x;\n" * 3)
    p = subprocess.run([zol_cc, "-E", ii], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT)
    if p.returncode != 0 or p.stdout != b"int x;\n" * 3:
        failures.append("zol-cc -E of a .i: status %d\n%s" % (p.returncode, p.stdout.decode()))
    p = subprocess.run("'%s' -E '%s' | head -n 1 >/dev/null" % (zol_cc, odd.replace("'", "'\\''")),
                       shell=True, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT)
    if p.stdout:
        failures.append("zol-cc -E | head: %s" % p.stdout.decode(errors="replace"))
    return failures


def check_dependencies(zol_cc, work, endian):
    """The make rules of -M, -MM, -MD and -MMD: the target is the object
    file (or the -MT names), the rule goes to standard output, -o, -MF or
    beside the object, -MM and -MMD leave the system headers out, and
    -MD/-MMD still compile."""
    failures = []
    d = os.path.join(work, "deps")
    if os.path.exists(d):
        shutil.rmtree(d)
    os.makedirs(os.path.join(d, "sub"))
    with open(os.path.join(d, "local.h"), "w") as fh:
        fh.write("#define LOCAL 7\n")
    with open(os.path.join(d, "m.c"), "w") as fh:
        fh.write('#include "local.h"\n#include <stdio.h>\n'
                 "int main(void) { return puts(\"m\") < 0 || LOCAL != 7; }\n")
    stdio = os.path.join("/usr", ORDERS[endian][0], "include", "stdio.h")
    # options, the rule's file (None: standard output), its start, whether
    # stdio.h is in it, the object built (None: none).
    cases = [
        (["-M"], None, "m.o: m.c local.h ", True, None),
        (["-MM"], None, "m.o: m.c local.h\n", False, None),
        (["-MM", "-MT", "a b", "-MT", "c"], None, "a b c: m.c local.h\n", False, None),
        (["-MM", "-MP"], None, "m.o: m.c local.h\n\nlocal.h:\n", False, None),
        (["-MM", "-o", "rule"], "rule", "m.o: m.c local.h\n", False, None),
        (["-MM", "-MF", "rule.mf"], "rule.mf", "m.o: m.c local.h\n", False, None),
        (["-c", "-MMD"], "m.d", "m.o: m.c local.h\n", False, "m.o"),
        (["-c", "-MD", "-o", "sub/x.o"], "sub/x.d", "sub/x.o: m.c local.h ", True, "sub/x.o"),
        (["-c", "-MMD", "-MP", "-MF", "sub/y.dep", "-MT", "obj/y.o", "-o", "sub/y.o"],
         "sub/y.dep", "obj/y.o: m.c local.h\n\nlocal.h:\n", False, "sub/y.o"),
        (["-MMD", "-o", "prog"], "m.d", "m.o: m.c local.h\n", False, "prog"),
    ]
    for options, rule, start, system, obj in cases:
        for f in ("m.o", "m.d", "rule", "rule.mf", "sub/x.o", "sub/x.d", "sub/y.o", "sub/y.dep",
                  "prog"):
            if os.path.exists(os.path.join(d, f)):
                os.remove(os.path.join(d, f))
        p = subprocess.run([zol_cc, ORDERS[endian][3]] + options + ["m.c"], cwd=d,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
        what = "zol-cc %s m.c" % " ".join(options)
        if p.returncode != 0:
            failures.append("%s: status %d\n%s" % (what, p.returncode, p.stderr.decode()))
            continue
        if rule is None:
            text = p.stdout.decode()
        elif not os.path.exists(os.path.join(d, rule)):
            failures.append("%s: no %s" % (what, rule))
            continue
        else:
            with open(os.path.join(d, rule)) as fh:
                text = fh.read()
        if not text.startswith(start) or (stdio in text) != system:
            failures.append("%s: rule %r, want it to start %r, %s stdio.h"
                            % (what, text, start, "with" if system else "without"))
        made = [f for f in ("m.o", "sub/x.o", "sub/y.o", "prog") if os.path.exists(os.path.join(d, f))]
        if made != ([obj] if obj else []):
            failures.append("%s: made %s, want %s" % (what, made or "nothing", obj or "nothing"))
    p = subprocess.run([zol_cc, "-MM", "-MF", "two.d", "m.c", "m.c"], cwd=d,
                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode == 0 or p.stdout.decode() != "zol-cc: -MF with more than one input\n":
        failures.append("zol-cc -MM -MF of two inputs: status %d\n%s"
                        % (p.returncode, p.stdout.decode()))
    return failures


# Size options under which the headers must match the compiler (sizes.c is
# compiled only: 64-bit code does not link with the o32 C library).
SIZE_OPTIONS = ["", "-funsigned-char", "-fshort-double", "-mips3 -mgp64",
                "-mips3 -mgp64 -mlong64", "-mips3 -mgp64 -mint64"]


def check_sizes(zol_cc, work, endian):
    failures = []
    d = os.path.join(work, "sizes")
    os.makedirs(d, exist_ok=True)
    for n, options in enumerate(SIZE_OPTIONS):
        asm = os.path.join(d, "sizes%d.s" % n)
        p = subprocess.run([zol_cc, ORDERS[endian][3]] + options.split()
                           + ["-S", os.path.join(PROGRAM, "sizes.c"), "-o", asm],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)
        if p.returncode != 0:
            failures.append("sizes.c with '%s': status %d\n%s"
                            % (options, p.returncode, p.stdout.decode(errors="replace")))
    # The first load of each function reads the argument: its offset from
    # the aligned argument pointer.
    asm = os.path.join(d, "va64.s")
    p = subprocess.run([zol_cc, ORDERS[endian][3], "-O2", "-mips3", "-mgp64", "-S",
                        os.path.join(PROGRAM, "va64.c"), "-o", asm], stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    text = open(asm).read() if p.returncode == 0 else ""
    want = {"take_int": ("lw", 4 if endian == "eb" else 0), "take_struct": ("lb", 0)}
    for fn, (op, offset) in want.items():
        body = re.search(r"^%s:\n(.*?)^\s*j\s+\$31" % fn, text, re.M | re.S)
        load = body and re.search(r"^\s*%s\s+\$\d+,(\d+)\(" % op, body.group(1), re.M)
        if not load or int(load.group(1)) != offset:
            failures.append("va64.c -mgp64 %s: want %s at offset %d of the argument word:\n%s"
                            % (fn, op, offset, body.group(0) if body else p.stdout.decode()))
    return failures


def check_macros(zol_cc, work, endian):
    """zol-cc predefines the target's macros and none of the host's or the
    preprocessor's: both byte-order spellings (glibc's endian.h reads
    __MIPSEB/__MIPSEL), the plain spellings outside strict ISO C, the types
    of sizeof, pointer difference and wide characters, __OPTIMIZE__ when
    optimizing, and no macro of a compiler ZOL is not."""
    order = "EB" if endian == "eb" else "EL"
    sysroot = "/usr/%s/include" % ORDERS[endian][0]
    base = {"__mips__": "1", "__mips": "1", "_mips": "1", "mips": "1",
            "_MIPS_ISA": "_MIPS_ISA_MIPS1", "_MIPS_ISA_MIPS1": "1",
            "_MIPS_ISA_MIPS2": "2", "_MIPS_ISA_MIPS3": "3", "_MIPS_ISA_MIPS4": "4",
            "__MIPS%s__" % order: "1", "__MIPS%s" % order: "1", "_MIPS%s" % order: "1",
            "MIPS%s" % order: "1", "_ABIO32": "1", "_ABIO64": "4",
            "_MIPS_SIM": "_ABIO32", "_MIPS_SZINT": "32", "_MIPS_SZLONG": "32",
            "_MIPS_SZPTR": "32", "__linux__": "1", "__linux": "1", "linux": "1", "__unix__": "1",
            "__unix": "1", "unix": "1", "__ELF__": "1", "__ZOL__": "1", "__mips_hard_float": "1",
            "__CHAR_BIT__": "8", "__SIZE_TYPE__": "unsigned int", "__PTRDIFF_TYPE__": "int",
            "__WCHAR_TYPE__": "long int", "__WINT_TYPE__": "unsigned int",
            "__ZOL_LIBC_LIMITS_H": '"%s/limits.h"' % sysroot,
            "__ZOL_LIBC_CDEFS_H": '"%s/sys/cdefs.h"' % sysroot, "__STDC_HOSTED__": "1",
            "__STDC__": "1"}
    strict = {"mips": None, "MIPS%s" % order: None, "linux": None, "unix": None,
              "__STRICT_ANSI__": "1"}
    cases = [
        ([], {}),
        (["-mips3", "-mgp64", "-mint64", "-funsigned-char", "-ansi"],
         dict(strict, __mips="3", _MIPS_ISA="_MIPS_ISA_MIPS3", _MIPS_SIM="_ABIO64", __mips64="1",
              _MIPS_SZINT="64", _MIPS_SZLONG="64", _MIPS_SZPTR="64", __CHAR_UNSIGNED__="1")),
        (["-std=c89", "-mips2"], dict(strict, __mips="2", _MIPS_ISA="_MIPS_ISA_MIPS2")),
        (["-std=gnu89", "-mips3", "-mgp64", "-mlong64"],
         {"__mips": "3", "_MIPS_ISA": "_MIPS_ISA_MIPS3", "_MIPS_SIM": "_ABIO64", "__mips64": "1",
          "_MIPS_SZLONG": "64", "_MIPS_SZPTR": "64"}),
        # __OPTIMIZE__ follows the level zol takes: the last -O option.
        (["-O2"], {"__OPTIMIZE__": "1"}),
        (["-O0", "-O"], {"__OPTIMIZE__": "1"}),
        (["-O3", "-O0"], {}),
        (["-ffreestanding", "-msoft-float"],
         {"__ZOL_LIBC_LIMITS_H": None, "__ZOL_LIBC_CDEFS_H": None, "__STDC_HOSTED__": "0",
          "__mips_hard_float": None,
          "__mips_soft_float": "1"}),
    ]
    d = os.path.join(work, "macros")
    os.makedirs(d, exist_ok=True)
    probe = os.path.join(d, "empty.c")
    with open(probe, "w") as fh:
        fh.write("")
    failures = []
    for options, changes in cases:
        want = dict(base)
        want.update(changes)
        want = {k: v for k, v in want.items() if v is not None}
        p = subprocess.run([zol_cc, ORDERS[endian][3], "-E", "-dM"] + options + [probe],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        have = dict(re.findall(r"^#define (\w+) (.*)$", p.stdout, re.M))
        if p.returncode != 0 or have != want:
            failures.append("zol-cc -E %s: predefined macros differ:\n  extra %s\n  missing %s"
                            % (" ".join(options),
                               sorted("%s=%s" % kv for kv in have.items() if want.get(kv[0]) != kv[1]),
                               sorted("%s=%s" % kv for kv in want.items() if have.get(kv[0]) != kv[1])))
    # Glibc's byte order follows the predefined macros.
    src = os.path.join(d, "order.c")
    with open(src, "w") as fh:
        fh.write("#include <endian.h>\nint order = __BYTE_ORDER;\n")
    p = subprocess.run([zol_cc, ORDERS[endian][3], "-E", src], stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, text=True)
    want_order = "4321" if endian == "eb" else "1234"
    if "int order = %s;" % want_order not in p.stdout:
        failures.append("zol-cc -E: <endian.h> does not give __BYTE_ORDER %s" % want_order)
    # The main file's name and the depth of inclusion are the dialect's
    # preprocessor's too (in a header as in the main file); clang's counter
    # is not.
    with open(os.path.join(d, "level.h"), "w") as fh:
        fh.write("const char *in_header = __BASE_FILE__; int header_level = __INCLUDE_LEVEL__;\n")
    src = os.path.join(d, "base.c")
    with open(src, "w") as fh:
        fh.write('#include "level.h"\nconst char *in_main = __BASE_FILE__;\n'
                 "int main_level = __INCLUDE_LEVEL__;\n"
                 "#ifdef __COUNTER__\nint counter;\n#endif\n")
    p = subprocess.run([zol_cc, ORDERS[endian][3], "-E", "base.c"], cwd=d,
                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
    for want in ('in_header = "base.c"', "header_level = 1", 'in_main = "base.c"',
                 "main_level = 0"):
        if p.returncode != 0 or want not in p.stdout:
            failures.append("zol-cc -E: __BASE_FILE__ or __INCLUDE_LEVEL__: no `%s'" % want)
    if "int counter" in p.stdout:
        failures.append("zol-cc -E: __COUNTER__ is defined")
    return failures


def check_programs(zol_cc, work, endian, levels, libdir):
    """Each program of glibc/programs/ (programs that met faults with glibc's
    headers and library) built by zol-cc at each level and by clang: the
    same output and exit status.  A werror-*.c program builds with -Wall
    -Werror; a "zol-levels:" line in the first comment narrows the levels."""
    failures = []
    d = os.path.join(work, "programs")
    os.makedirs(d, exist_ok=True)
    target, order = ORDERS[endian][0], ORDERS[endian][1]
    sysroot = "/usr/%s" % target
    lib = sysroot + "/lib"
    folder = os.path.join(PROGRAM, "programs")
    for name in sorted(f for f in os.listdir(folder) if f.endswith(".c")):
        src = os.path.join(folder, name)
        stem = name[:-2]
        asm = os.path.join(d, stem + ".clang.s")
        step(["clang", "--target=" + target, "-O2", "-march=mips2", "-G0", "-fno-pic",
              "-mno-abicalls", "-fno-addrsig", "-std=gnu89", "-w", "-nostdinc",
              "-isystem", os.path.join(TOP, "include"), "-isystem", sysroot + "/include",
              '-D__ZOL_LIBC_LIMITS_H="%s/include/limits.h"' % sysroot, "-S", src, "-o", asm])
        step(["mips-linux-gnu-as", order, "-32", "-mips2", "-G", "0", asm, "-o", asm[:-2] + ".o"])
        exe = os.path.join(d, stem + ".clang")
        step(["mips-linux-gnu-ld", order, "-static", "-o", exe, lib + "/crt1.o", lib + "/crti.o",
              asm[:-2] + ".o", "-L" + lib, "--start-group", "-lm", "-lc",
              os.path.join(libdir, endian, "libzolsupport.a"), "--end-group", lib + "/crtn.o"])
        want = run(exe, endian)
        with open(src) as fh:
            narrowed = re.search(r"zol-levels:\s*(.*?)\s*(?:\(|\*/|$)", fh.read(200), re.M)
        extra = ["-Wall", "-Werror"] if stem.startswith("werror-") else []
        for level in ([narrowed.group(1).split()] if narrowed else levels):
            exe = os.path.join(d, stem + "".join(level))
            p = subprocess.run([zol_cc, order] + level + extra + [src, "-o", exe],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
            if p.returncode != 0 or p.stdout:
                failures.append("%s %s: zol-cc status %d\n%s" % (name, " ".join(level), p.returncode,
                                                                 p.stdout.decode(errors="replace")))
                continue
            got = run(exe, endian)
            if got != want:
                failures.append("%s %s: status %d, output %r; clang: status %d, output %r"
                                % (name, " ".join(level), got[1], got[0], want[1], want[0]))
    return failures


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--zol-cc", required=True)
    p.add_argument("--endian", choices=sorted(ORDERS), required=True)
    p.add_argument("--levels", default="-O0 | -O2",
                   help='option sets for zol-cc, separated by "|"')
    a = p.parse_args()
    tools = ["clang", "mips-linux-gnu-as", "mips-linux-gnu-ld", ORDERS[a.endian][2]]
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        sys.exit("FAIL: missing %s (install %s; scripts/test.sh does)"
                 % (", ".join(missing), " ".join(sorted({PACKAGES[t] for t in missing}))))
    sysroot = "/usr/%s/lib/libc.a" % ORDERS[a.endian][0]
    if not os.path.exists(sysroot):
        sys.exit("FAIL: no %s (install libc6-dev-%s-cross)"
                 % (sysroot, "mips" if a.endian == "eb" else "mipsel"))
    zol_cc = os.path.abspath(a.zol_cc)
    libdir = os.path.join(os.path.dirname(zol_cc), "lib", "zol")
    with open(os.path.join(PROGRAM, "main.expected"), "rb") as fh:
        want = fh.read()
    work = os.path.join(os.path.abspath(a.work), "glibc-" + a.endian)
    builds = {}
    d = os.path.join(work, "clang")
    os.makedirs(d, exist_ok=True)
    builds["clang -O2"] = clang_build(a.endian, d, libdir)
    levels = [x.split() for x in a.levels.split("|")]
    for level in levels:
        # A folder with a space in its name: zol-cc must pass it through whole.
        d = os.path.join(work, "zol %s" % "".join(level))
        os.makedirs(d, exist_ok=True)
        exe = os.path.join(d, "main")
        step([zol_cc, ORDERS[a.endian][3]] + level + ["-o", exe, "-lm"]
             + [os.path.join(PROGRAM, s) for s in SOURCES])
        builds["zol-cc " + " ".join(level)] = exe
    failures = (check_driver(zol_cc, work, a.endian) + check_dependencies(zol_cc, work, a.endian)
                + check_sizes(zol_cc, work, a.endian)
                + check_macros(zol_cc, work, a.endian)
                + check_programs(zol_cc, work, a.endian, levels, libdir))
    # The traditional <varargs.h> is ZOL's alone: no oracle, its own output.
    d = os.path.join(work, "traditional")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(PROGRAM, "traditional.expected"), "rb") as fh:
        traditional_want = fh.read()
    for level in levels:
        exe = os.path.join(d, "traditional" + "".join(level))
        step([zol_cc, ORDERS[a.endian][3]] + level + ["-o", exe,
              os.path.join(PROGRAM, "traditional.c")])
        out, status = run(exe, a.endian)
        if status is None:
            failures.append(e2e.timeout_text("traditional.c %s" % " ".join(level),
                                             e2e.RUN_TIMEOUT))
        elif out != traditional_want or status != 0:
            failures.append("traditional.c %s: status %d, output differs from "
                            "traditional.expected:\n%s" % (" ".join(level), status, out.decode(errors="replace")))
    for name, exe in builds.items():
        out, status = run(exe, a.endian)
        if status is None:
            failures.append(e2e.timeout_text(name, e2e.RUN_TIMEOUT))
            continue
        if out != want:
            failures.append("%s: output differs from main.expected:\n%s"
                            % (name, out.decode(errors="replace")))
        if status != EXPECT_EXIT:
            failures.append("%s: exit status %d, want %d" % (name, status, EXPECT_EXIT))
        print("%s %s: status %d, %d bytes of output" % (name, a.endian, status, len(out)))
    if failures:
        sys.exit("FAIL:\n" + "\n".join(failures))
    print("glibc program %s: every build agrees with main.expected" % a.endian)


if __name__ == "__main__":
    main()
