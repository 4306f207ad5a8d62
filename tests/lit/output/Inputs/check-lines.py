"""Builds lines.c with zol at each level, with and without -G 0, in both byte
orders, and checks the line table as binutils reads it: addr2line maps each
function's first address to a line of that function, and objdump -dl shows
the statement inside the loop.  Prints one line per build."""
import os
import re
import subprocess
import sys

zol, src, work = sys.argv[1:4]
# name: (first line, last line) of each function in lines.c
FUNCTIONS = {"f": (1, 4), "g": (6, 12), "h": (14, 17), "main": (19, 22)}
LOOP_LINE = 10

def run(cmd):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE, text=True).stdout

for level in ("-O0", "-O1", "-O2", "-O3"):
    for g0 in ([], ["-G", "0"]):
        for endian, mel in (("EB", []), ("EL", ["-mel"])):
            tag = "%s%s %s" % (level, " -G 0" if g0 else "", endian)
            asm = os.path.join(work, "lines.s")
            obj = os.path.join(work, "lines.o")
            run([zol, "-quiet", "-g", level, src, "-o", asm] + g0 + mel)
            run(["mips-linux-gnu-as", "-32", "-" + endian, asm, "-o", obj])
            syms = {}
            for line in run(["mips-linux-gnu-nm", obj]).splitlines():
                addr, kind, name = line.split()
                if kind in "tT" and name in FUNCTIONS:
                    syms[name] = addr
            problems = []
            for name, (first, last) in FUNCTIONS.items():
                if name not in syms:
                    continue  # inlined away
                where = run(["mips-linux-gnu-addr2line", "-e", obj, syms[name]]).strip()
                m = re.fullmatch(r".*lines\.c:(\d+)", where)
                if not m or not first <= int(m.group(1)) <= last:
                    problems.append("%s at %s maps to %s" % (name, syms[name], where))
            listing = run(["mips-linux-gnu-objdump", "-dl", obj])
            if not re.search(r"lines\.c:%d\b" % LOOP_LINE, listing):
                problems.append("objdump -dl shows no line %d" % LOOP_LINE)
            print("%s: %s" % (tag, "; ".join(problems) if problems else "ok"))
