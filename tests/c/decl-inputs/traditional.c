// OPTIONS: -traditional
typedef int T;
typedef int T;
x = 1;
float f();
long float lf;
// CHECK: traditional.c:[[@LINE-1]]: long, short, signed or unsigned invalid for `lf'
