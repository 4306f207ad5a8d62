// Array sizes.
int bad[1.5];
// CHECK: arrays.c:[[@LINE-1]]: size of array `bad' has non-integer type
int ax[];
static int sa[];
extern int ea[];
char str[] = "abc";
int a3[3];
