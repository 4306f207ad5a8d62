// OPTIONS: -pedantic
static int sp[];
// CHECK: arrays-pedantic.c:[[@LINE-1]]: array size missing in `sp'
int z[0];
// CHECK: arrays-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids zero-size array `z'
