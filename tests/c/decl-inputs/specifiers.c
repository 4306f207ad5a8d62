// Combinations of type specifiers.
long long long x;
// CHECK: specifiers.c:[[@LINE-1]]: `long long long' is too long for ZOL
long float y;
// CHECK: specifiers.c:[[@LINE-1]]: long, short, signed or unsigned invalid for `y'
long short z;
// CHECK: specifiers.c:[[@LINE-1]]: long and short specified together for `z'
long char w;
// CHECK: specifiers.c:[[@LINE-1]]: long or short specified with char for `w'
signed unsigned u;
// CHECK: specifiers.c:[[@LINE-1]]: signed and unsigned given together for `u'
int char v;
// CHECK: specifiers.c:[[@LINE-1]]: two or more data types in declaration of `v'
const const int cc;
// CHECK: specifiers.c:[[@LINE-1]]: warning: duplicate `const'
unsigned unsigned uu;
// CHECK: specifiers.c:[[@LINE-1]]: warning: duplicate `unsigned'
__complex__ void *cp;
// CHECK: specifiers.c:[[@LINE-1]]: complex invalid for `cp'
typedef double D;
D long ld;
__complex__ cx;
__complex__ short cs;
long long ll;
unsigned char uc;
signed char sc;
short unsigned su;
long double xd;
