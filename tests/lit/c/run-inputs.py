#!/usr/bin/env python3
"""Compiles each C input with zol and compares its diagnostics with the
input's own expectations: "// CHECK: " lines, exactly and in order
([[@LINE-n]] and [[@LINE+n]] name a line relative to the CHECK line), and
the options of an "// OPTIONS: " line.  The inputs are written as source, so
comments are removed first, keeping the lines; a line marker names the file
as the expectations do.

With --no-context, the "In function" and "At top level" lines are left out
of the comparison, for inputs whose expectations were written for the
front end alone.

An input whose whole compilation says more or less than the front end alone
(the include chain, declarations laid out at the end of the file) has its
expectations in "whole/<input's directory>/<input>.whole" beside this
script, one diagnostic a line; they replace the CHECK lines.

usage: run-inputs.py [--no-context] ZOL WORKDIR INPUT...
"""
import os
import re
import subprocess
import sys


def expand(text, number):
    def repl(m):
        return str(number + int(m.group(1) or 0))
    return re.sub(r"\[\[@LINE([+-]\d+)?\]\]", repl, text)


CONTEXT = re.compile(r"^[^:]*: (In function `.*'|At top level):$")


def run(zol, work, path, no_context):
    name = os.path.basename(path)
    expected, options, source = [], [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().split("\n"), 1):
            at = line.find("// CHECK: ")
            if at >= 0:
                expected.append(expand(line[at + 10:], number))
            at = line.find("// OPTIONS: ")
            if at >= 0:
                options += line[at + 12:].split()
            at = line.find("//")
            source.append(line if at < 0 else line[:at])
    whole = os.path.join(os.path.dirname(os.path.abspath(__file__)), "whole",
                         os.path.basename(os.path.dirname(os.path.abspath(path))), name + ".whole")
    if os.path.exists(whole):
        with open(whole, encoding="utf-8") as f:
            expected = [l for l in f.read().split("\n") if l]
    ii = os.path.join(work, name + ".i")
    with open(ii, "w", encoding="utf-8") as f:
        f.write('# 1 "%s"\n' % name)
        f.write("\n".join(source))
    p = subprocess.run([zol, "-quiet", "-fsyntax-only"] + options + [ii, "-o", os.devnull],
                       stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    got = [l for l in p.stderr.split("\n") if l and not (no_context and CONTEXT.match(l))]
    if p.returncode not in (0, 33) or "internal error" in p.stderr:
        return "%s: zol ended with status %d:\n%s" % (name, p.returncode, p.stderr)
    if got != expected:
        lines = ["%s: the diagnostics differ" % name, "  expected:"]
        lines += ["    " + e for e in expected] + ["  got:"] + ["    " + g for g in got]
        return "\n".join(lines)
    return None


def main(argv):
    no_context = len(argv) > 1 and argv[1] == "--no-context"
    if no_context:
        argv = argv[1:]
    zol, work, inputs = argv[1], argv[2], argv[3:]
    os.makedirs(work, exist_ok=True)
    failures = [msg for msg in (run(zol, work, p, no_context) for p in inputs) if msg]
    for msg in failures:
        print(msg)
    print("%d inputs, %d differ" % (len(inputs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
