// User declarations of predeclared functions.
// OPTIONS: -Wshadow
static int abs(int);
// CHECK: builtins.c:[[@LINE-1]]: warning: shadowing built-in function `abs'
int ffs(long);
double sin(int);
// CHECK: builtins.c:[[@LINE-1]]: warning: conflicting types for built-in function `sin'
int alloca;
// CHECK: builtins.c:[[@LINE-1]]: warning: built-in function `alloca' declared as non-function
static int _exit;
// CHECK: builtins.c:[[@LINE-1]]: warning: shadowing library function `_exit'
int strlen(const char *);
unsigned int memcmp(const void *, const void *, unsigned int);
static int labs;
// CHECK: builtins.c:[[@LINE-1]]: warning: shadowing built-in function `labs'
