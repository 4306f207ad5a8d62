#!/usr/bin/env python3
"""Runs zol over every input that once made it crash (fuzz findings), with
each option set; every run must end with status 0 or 33, never a signal, a
sanitizer report or a hang."""
import glob
import os
import subprocess
import sys
import tempfile

OPTION_SETS = [["-fsyntax-only"], ["-O0"], ["-O0", "-g"], ["-O1"], ["-O2"], ["-O2", "-g"],
               ["-O2", "-traditional"], ["-O2", "-membedded-pic"], ["-O3"]]


def main():
    zol = sys.argv[1]
    inputs = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "regressions", "*.i")))
    failures = []
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "out.s")
        for path in inputs:
            for options in OPTION_SETS:
                cmd = [zol, path, "-o", out, "-quiet", "-w"] + options
                try:
                    p = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True,
                                       timeout=60)
                except subprocess.TimeoutExpired:
                    failures.append("%s: no exit within 60 s" % " ".join(cmd))
                    continue
                if p.returncode not in (0, 33):
                    failures.append("%s: status %d\n%s" % (" ".join(cmd), p.returncode,
                                                            p.stderr.decode(errors="replace")[-2000:]))
    for f in failures:
        print(f)
    print("%d inputs, %d failures" % (len(inputs), len(failures)))
    return 1 if failures or not inputs else 0


if __name__ == "__main__":
    sys.exit(main())
