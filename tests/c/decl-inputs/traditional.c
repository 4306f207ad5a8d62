// OPTIONS: -traditional
typedef int T;
typedef int T;
x = 1;
float f();
long float lf;
// CHECK: traditional.c:[[@LINE-1]]: long, short, signed or unsigned invalid for `lf'
int abort;
// CHECK: traditional.c:[[@LINE-1]]: warning: library function `abort' declared as non-function
// CHECK: traditional.c:[[@LINE-2]]: warning: type mismatch with previous external decl
// CHECK: traditional.c:0: warning: previous external decl of `abort'
