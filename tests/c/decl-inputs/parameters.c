// Parameter lists.
void fv(void);
void fw(int, void);
// CHECK: parameters.c:[[@LINE-1]]: `void' in parameter list must be the entire list
int fn(a, b);
// CHECK: parameters.c:[[@LINE-1]]: warning: parameter names (without types) in function declaration
int fe(...);
// CHECK: parameters.c:[[@LINE-1]]: ANSI C requires a named argument before `...'
int fs(struct ps *);
// CHECK: parameters.c:[[@LINE-1]]: warning: `struct ps' declared inside parameter list
// CHECK: parameters.c:[[@LINE-2]]: warning: its scope is only this definition or declaration,
// CHECK: parameters.c:[[@LINE-3]]: warning: which is probably not what you want.
int fi(struct inc x);
// CHECK: parameters.c:[[@LINE-1]]: warning: `struct inc' declared inside parameter list
// CHECK: parameters.c:[[@LINE-2]]: warning: parameter has incomplete type
int fu(union pu *);
int fa(enum { A, B } e);
// CHECK: parameters.c:[[@LINE-1]]: warning: enum defined inside parms
// CHECK: parameters.c:[[@LINE-2]]: warning: anonymous enum declared inside parameter list
int fd(int a, int a);
// CHECK: parameters.c:[[@LINE-1]]: redeclaration of `a'
// CHECK: parameters.c:[[@LINE-2]]: `a' previously declared here
int fb(int x; int x);
int fc(int y; int x);
// CHECK: parameters.c:[[@LINE-1]]: parameter `y' has just a forward declaration
int fq(struct q { int a; } *p);
// CHECK: parameters.c:[[@LINE-1]]: warning: structure defined inside parms
// CHECK: parameters.c:[[@LINE-2]]: warning: `struct q' declared inside parameter list
int fun(union { int a; } u);
