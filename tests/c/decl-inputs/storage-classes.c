// Storage classes by context.
static extern int se;
// CHECK: storage-classes.c:[[@LINE-1]]: multiple storage classes in declaration of `se'
auto int ai;
// CHECK: storage-classes.c:[[@LINE-1]]: top-level declaration of `ai' specifies `auto'
extern int ei = 1;
// CHECK: storage-classes.c:[[@LINE-1]]: warning: `ei' initialized and declared `extern'
int fp(register int r, static int s);
// CHECK: storage-classes.c:[[@LINE-1]]: storage class specified for parameter `s'
register int fr();
// CHECK: storage-classes.c:[[@LINE-1]]: invalid storage class for function `fr'
// CHECK: storage-classes.c:[[@LINE-2]]: register name not specified for `fr'
inline int main();
// CHECK: storage-classes.c:[[@LINE-1]]: warning: cannot inline function `main'
inline int iv;
// CHECK: storage-classes.c:[[@LINE-1]]: warning: variable `iv' declared `inline'
inline int ie(int, ...);
// CHECK: storage-classes.c:[[@LINE-1]]: warning: inline declaration ignored for function with `...'
typedef int int_fn(); volatile int_fn vf;
// CHECK: storage-classes.c:[[@LINE-1]]: warning: `noreturn' function returns non-void value
volatile void fatal();
x = 1;
// CHECK: storage-classes.c:[[@LINE-1]]: warning: data definition has no type or storage class
