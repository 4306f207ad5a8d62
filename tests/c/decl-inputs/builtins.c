// User declarations of predeclared functions.
// OPTIONS: -Wshadow
static int abs(int);
// CHECK: builtins.c:3: warning: shadowing built-in function `abs'
int ffs(long);
double sin(int);
// CHECK: builtins.c:6: warning: conflicting types for built-in function `sin'
int alloca;
// CHECK: builtins.c:8: warning: built-in function `alloca' declared as non-function
static int _exit;
// CHECK: builtins.c:10: warning: shadowing library function `_exit'
int strlen(const char *);
unsigned int memcmp(const void *, const void *, unsigned int);
