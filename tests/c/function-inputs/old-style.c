// OPTIONS: -W -pedantic
int f(int);
int f(a, b) int a, b; { return a + b; }
int g(a) int a; int b; { return a; }
int h(int x) int x; { return x; }
k(x) { return x; }
int m(char);
int m(c) char c; { return c; }
// CHECK: old-style.c: In function `f':
// CHECK: old-style.c:3: number of arguments doesn't match prototype
// CHECK: old-style.c:2: prototype declaration
// CHECK: old-style.c: In function `g':
// CHECK: old-style.c:4: declaration for parameter `b' but no such parameter
// CHECK: old-style.c: In function `h':
// CHECK: old-style.c:5: parm types given both in parmlist and separately
// CHECK: old-style.c: In function `k':
// CHECK: old-style.c:6: warning: type of `x' defaults to `int'
// CHECK: old-style.c: In function `m':
// CHECK: old-style.c:8: warning: promoted argument `c' doesn't match prototype
// CHECK: old-style.c:7: warning: prototype declaration
