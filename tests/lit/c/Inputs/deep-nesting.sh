#!/bin/sh
# deep-nesting.sh ZOL STACK-KIB LEVEL DEPTH KIND...: in the current folder,
# for each kind, writes the input nesting it DEPTH deep (deep-nesting.py)
# and compiles it at LEVEL under a stack of STACK-KIB; prints the kind's status, its first message
# (less the per-level initializer diagnostics) and whether the assembly
# file is left.
zol=$1
stack=$2
level=$3
depth=$4
shift 4
here=$(dirname "$0")
for k in "$@"; do
  python3 "$here/deep-nesting.py" "$k" "$depth" > "$k.c"
  (ulimit -s "$stack" && "$zol" -quiet "$level" "$k.c" -o "$k.s" 2> "$k.err")
  echo "$k status $?"
  grep -v -e 'In function' -e 'braces around scalar' -e 'extra brace group' "$k.err" | head -1
  if [ -e "$k.s" ]; then echo "$k.s written"; else echo "no output"; fi
done
