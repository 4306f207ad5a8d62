// OPTIONS: -pedantic
long long ll;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: ANSI C does not support `long long'
typedef int T;
T unsigned ut;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: long, short, signed or unsigned used invalidly for `ut'
int a0[0];
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids zero-size array `a0'
typedef int int_fn(); volatile int_fn *vf;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids const or volatile function types
;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: ANSI C does not allow extra `;' outside of a function
x = 1;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: ANSI C forbids data definition with no type or storage class
volatile int qv;
int qv;
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: type qualifiers for `qv' conflict with previous decl
int fw(int n; int n);
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids forward parameter declarations
int fun(union uq { int a; } *u);
// CHECK: specifiers-pedantic.c:[[@LINE-1]]: warning: union defined inside parms
// CHECK: specifiers-pedantic.c:[[@LINE-2]]: warning: `union uq' declared inside parameter list
// CHECK: specifiers-pedantic.c:[[@LINE-3]]: warning: its scope is only this definition or declaration,
// CHECK: specifiers-pedantic.c:[[@LINE-4]]: warning: which is probably not what you want.
