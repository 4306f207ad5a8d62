#!/usr/bin/env python3
"""The static MIPS I hazard check of the execution tests finds each hazard
qemu would let pass, and nothing in code that keeps its distances."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402

HAZARDS = """00000000 <f>:
   0:\t8c820000 \tlw\t$2,0($4)
   4:\t00431021 \taddu\t$2,$2,$3
   8:\t8c860000 \tlw\t$6,0($4)
   c:\tac860000 \tsw\t$6,0($4)
  10:\t00001010 \tmfhi\t$2
  14:\t00a30018 \tmult\t$5,$3
  18:\t46001032 \tc.eq.s\t$f2,$f0
  1c:\t45010003 \tbc1t\t2c
  20:\t44021000 \tmfc1\t$2,$f2
  24:\t10400002 \tbeqz\t$2,30
"""

SAFE = """00000000 <g>:
   0:\t8c820000 \tlw\t$2,0($4)
   4:\t00000000 \tnop
   8:\t00431021 \taddu\t$2,$2,$3
   c:\t8c850000 \tlw\t$5,0($4)
  10:\t00c33021 \taddu\t$6,$6,$3
  14:\t00001010 \tmfhi\t$2
  18:\t00000000 \tnop
  1c:\t00000000 \tnop
  20:\t00a30018 \tmult\t$5,$3
  24:\t8c820000 \tlw\t$2,0($4)
00000028 <h>:
  28:\t00431021 \taddu\t$2,$2,$3
"""


def main():
    found = e2e.hazards(HAZARDS)
    want = ["0: lw", "8: lw", "10: mfhi", "18: c.eq.s", "20: mfc1"]
    ok = True
    for w in want:
        if not any(f.startswith(w) for f in found):
            print("missed hazard:", w)
            ok = False
    if len(found) != len(want):
        print("unexpected findings:", found)
        ok = False
    safe = e2e.hazards(SAFE)
    if safe:
        print("false hazards:", safe)
        ok = False
    print("hazard check: ok" if ok else "hazard check: FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
