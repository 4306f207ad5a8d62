// Initializer values and the brace machine: each message names the element.
// OPTIONS: -Wmissing-braces
char s3[3] = "abc";
char s2[2] = "abc";
// CHECK: initializers.c:[[@LINE-1]]: warning: initializer-string for array of chars `s2' is too long
int *ip = 5;
// CHECK: initializers.c:[[@LINE-1]]: warning: initialization makes pointer from integer without a cast
int m[2][2] = { 1, 2, 3, 4 };
// CHECK: initializers.c:[[@LINE-1]]: warning: missing braces around initializer for `m[0]'
int n[2][2] = { 1, 2, 3, 4 };
// CHECK: initializers.c:[[@LINE-1]]: warning: missing braces around initializer for `n[0]'
int o[2][2] = { { 1, 2 }, { 3, 4 } };
int one = { 1, 2 };
// CHECK: initializers.c:[[@LINE-1]]: warning: excess elements in scalar initializer after `one'
static int a[5] = { [3] = 7, [3] = 8 };
// CHECK: initializers.c:[[@LINE-1]]: duplicate initializer for `a[3]'
static int b[5] = { 0, 1, 2, 3, [3] = 8 };
// CHECK: initializers.c:[[@LINE-1]]: duplicate array index in initializer for `b'
struct pt { int x, y; } pt1 = { .x = 1, .x = 2 };
// CHECK: initializers.c:[[@LINE-1]]: field `x' already initialized
struct pt pt2 = { .z = 1 };
// CHECK: initializers.c:[[@LINE-1]]: unknown field `z' specified in initializer
char t[] = { "abc", 1 };
// CHECK: initializers.c:[[@LINE-1]]: excess elements in struct initializer after `t'
static int e = { };
// CHECK: initializers.c:[[@LINE-1]]: empty scalar initializer for `e'
int x;
int *px = &x + 1;
int ix = (int) &x;
short sx = (short) &x;
// CHECK: initializers.c:[[@LINE-1]]: initializer element for `sx' is not computable at load time
int g(void);
int notconst = g();
// CHECK: initializers.c:[[@LINE-1]]: initializer element for `notconst' is not constant
