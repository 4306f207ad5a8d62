// Redeclarations in one scope that cannot be the same entity.
int f();
int f(int, ...);
// CHECK: redeclarations.c:3: conflicting types for `f'
// CHECK: redeclarations.c:3: A parameter list with an ellipsis can't match
// CHECK: redeclarations.c:3: an empty parameter name list declaration.
// CHECK: redeclarations.c:2: previous declaration of `f'
int p();
int p(char);
// CHECK: redeclarations.c:9: conflicting types for `p'
// CHECK: redeclarations.c:9: An argument type that has a default promotion
// CHECK: redeclarations.c:9: can't match an empty parameter name list declaration.
// CHECK: redeclarations.c:8: previous declaration of `p'
int g;
float g;
// CHECK: redeclarations.c:15: conflicting types for `g'
// CHECK: redeclarations.c:14: previous declaration of `g'
int h = 1;
int h = 2;
// CHECK: redeclarations.c:19: redefinition of `h'
// CHECK: redeclarations.c:18: `h' previously defined here
static int k;
int k;
// CHECK: redeclarations.c:23: conflicting declarations of `k'
// CHECK: redeclarations.c:22: `k' previously declared here
int v;
int v();
// CHECK: redeclarations.c:27: `v' redeclared as different kind of symbol
// CHECK: redeclarations.c:26: previous declaration of `v'
typedef int t;
typedef int t;
// CHECK: redeclarations.c:31: redefinition of `t'
// CHECK: redeclarations.c:30: `t' previously declared here
int c;
const int c;
// CHECK: redeclarations.c:35: warning: const declaration for `c' follows non-const
int s1();
static int s1();
// CHECK: redeclarations.c:38: warning: static declaration for `s1' follows non-static
// Compatible redeclarations merge silently.
extern int m;
int m;
int m = 3;
int q(int);
int q();
int q(int);
extern int a[];
int a[10];
