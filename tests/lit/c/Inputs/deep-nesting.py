#!/usr/bin/env python3
# deep-nesting.py KIND DEPTH: a translation unit nesting one construct DEPTH
# deep (a ?: chain, parentheses, blocks, initializer braces, casts, unary
# operators, calls) or a left-leaning chain of DEPTH terms (+, &&), which
# the parser holds flat but the tree is as deep.
import sys

kind, n = sys.argv[1], int(sys.argv[2])
shapes = {
    "cond": lambda: "int f(int x) { return %s : 0; }"
    % " : ".join("x == %d ? %d" % (i, i) for i in range(n)),
    "paren": lambda: "int f(int x) { return %sx%s; }" % ("(" * n, ")" * n),
    "block": lambda: "int f(int x) { %s x++; %s return x; }" % ("{" * n, "}" * n),
    "init": lambda: "struct s { int a; } v = %s1%s;" % ("{" * n, "}" * n),
    "cast": lambda: "int f(int x) { return %sx; }" % ("(int)" * n),
    "unary": lambda: "int f(int x) { return %sx; }" % ("- " * n),
    "call": lambda: "int g(int); int f(int x) { return %sx%s; }" % ("g(" * n, ")" * n),
    "plus": lambda: "int f(int x) { return %s; }" % " + ".join(["x"] * n),
    "andand": lambda: "int f(int x) { return %s; }" % " && ".join(["x"] * n),
}
print(shapes[kind]())
