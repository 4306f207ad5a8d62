// Attribute lists.
int a1 __attribute__ ((bogus));
// CHECK: attributes.c:[[@LINE-1]]: warning: `bogus' attribute directive ignored
struct s1 { int x; } __attribute__ ((noreturn));
// CHECK: attributes.c:[[@LINE-1]]: warning: `noreturn' attribute does not apply to types
int a2 __attribute__ ((aligned (3)));
// CHECK: attributes.c:[[@LINE-1]]: requested alignment is not a power of 2
int a3 __attribute__ ((section ("a", "b")));
// CHECK: attributes.c:[[@LINE-1]]: wrong number of arguments specified for `section' attribute
int a4 __attribute__ ((mode (XY)));
// CHECK: attributes.c:[[@LINE-1]]: unknown machine mode `XY'
typedef int t5 __attribute__ ((noreturn));
// CHECK: attributes.c:[[@LINE-1]]: warning: `noreturn' attribute ignored
int a6 __attribute__ ((format (printf, 1, 2)));
// CHECK: attributes.c:[[@LINE-1]]: argument format specified for non-function `a6'
extern int p7 (void *, const char *, ...) __attribute__ ((format (printf, 2, 3)));
extern int p8 (const char *, ...) __attribute__ ((format (printf, 1, 1)));
// CHECK: attributes.c:[[@LINE-1]]: format string arg follows the args to be formatted
extern int p9 (int, ...) __attribute__ ((format (printf, 1, 2)));
// CHECK: attributes.c:[[@LINE-1]]: format string arg not a string type
extern int p10 (const char *, int, ...) __attribute__ ((format (printf, 1, 2)));
// CHECK: attributes.c:[[@LINE-1]]: args to be formatted is not ...
extern int p11 (const char *, ...) __attribute__ ((format (foo, 1, 2)));
// CHECK: attributes.c:[[@LINE-1]]: unrecognized format specifier for `foo'
int a12 __attribute__ ((alias ("x")));
// CHECK: attributes.c:[[@LINE-1]]: `a12' defined both normally and as an alias
extern int a13 __attribute__ ((alias (1)));
// CHECK: attributes.c:[[@LINE-1]]: alias argument not a string
int a14 __attribute__ ((section (1)));
// CHECK: attributes.c:[[@LINE-1]]: section attribute not allowed for `a14'
int a15 __attribute__ ((aligned (a1)));
// CHECK: attributes.c:[[@LINE-1]]: requested alignment is not a constant
int a16 __attribute__ ((weak));
extern int a17 __attribute__ ((alias ("a16")));
int a18 __attribute__ ((mode (__QI__), unused, nocommon));
int a19 __attribute__ ((unused (1)));
// CHECK: attributes.c:[[@LINE-1]]: wrong number of arguments specified for `unused' attribute
int a20 __attribute__ ((packed));
// CHECK: attributes.c:[[@LINE-1]]: warning: `packed' attribute ignored
union u21 { int i; char *p; } __attribute__ ((transparent_union));
int fa22(void) __attribute__ ((aligned (4)));
// CHECK: attributes.c:[[@LINE-1]]: alignment may not be specified for `fa22'
int a23 __attribute__ ((mode (BLK)));
// CHECK: attributes.c:[[@LINE-1]]: no data type for mode `BLK'
extern int p24 (const char *, ...) __attribute__ ((format (printf, a1, 2)));
// CHECK: attributes.c:[[@LINE-1]]: format string has non-constant operand number
