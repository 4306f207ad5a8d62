// Redeclarations in one scope that cannot be the same entity.
int f();
int f(int, ...);
// CHECK: redeclarations.c:[[@LINE-1]]: conflicting types for `f'
// CHECK: redeclarations.c:[[@LINE-2]]: A parameter list with an ellipsis can't match
// CHECK: redeclarations.c:[[@LINE-3]]: an empty parameter name list declaration.
// CHECK: redeclarations.c:[[@LINE-5]]: previous declaration of `f'
int p();
int p(char);
// CHECK: redeclarations.c:[[@LINE-1]]: conflicting types for `p'
// CHECK: redeclarations.c:[[@LINE-2]]: An argument type that has a default promotion
// CHECK: redeclarations.c:[[@LINE-3]]: can't match an empty parameter name list declaration.
// CHECK: redeclarations.c:[[@LINE-5]]: previous declaration of `p'
int g;
float g;
// CHECK: redeclarations.c:[[@LINE-1]]: conflicting types for `g'
// CHECK: redeclarations.c:[[@LINE-3]]: previous declaration of `g'
int h = 1;
int h = 2;
// CHECK: redeclarations.c:[[@LINE-1]]: redefinition of `h'
// CHECK: redeclarations.c:[[@LINE-3]]: `h' previously defined here
static int k;
int k;
// CHECK: redeclarations.c:[[@LINE-1]]: conflicting declarations of `k'
// CHECK: redeclarations.c:[[@LINE-3]]: `k' previously declared here
int v;
int v();
// CHECK: redeclarations.c:[[@LINE-1]]: `v' redeclared as different kind of symbol
// CHECK: redeclarations.c:[[@LINE-3]]: previous declaration of `v'
typedef int t;
typedef int t;
// CHECK: redeclarations.c:[[@LINE-1]]: redefinition of `t'
// CHECK: redeclarations.c:[[@LINE-3]]: `t' previously declared here
int c;
const int c;
// CHECK: redeclarations.c:[[@LINE-1]]: warning: const declaration for `c' follows non-const
int s1();
static int s1();
// CHECK: redeclarations.c:[[@LINE-1]]: warning: static declaration for `s1' follows non-static
// Compatible redeclarations merge silently.
extern int m;
int m;
int m = 3;
int q(int);
int q();
int q(int);
extern int a[];
int a[10];
