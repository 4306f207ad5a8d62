// Declarations that refuse their initializer.
typedef int ti = 5;
// CHECK: initializers.c:[[@LINE-1]]: typedef `ti' is initialized
typedef tl = 5;
int fi() = 3;
// CHECK: initializers.c:[[@LINE-1]]: function `fi' is initialized like a variable
struct inc;
struct inc vi = 1;
// CHECK: initializers.c:[[@LINE-1]]: variable `vi' has initializer but incomplete type
struct inc ai[] = 1;
// CHECK: initializers.c:[[@LINE-1]]: elements of array `ai' have incomplete type
char str[] = "abc";
int ok = 1;
int ia[] = 5;
// CHECK: initializers.c:[[@LINE-1]]: invalid initializer for `ia'
