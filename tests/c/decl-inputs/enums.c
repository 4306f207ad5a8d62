// Enumerations.
enum e { a, b, c };
enum e { d };
// CHECK: enums.c:[[@LINE-1]]: redeclaration of `enum e'
enum f { x = 1.5 };
// CHECK: enums.c:[[@LINE-1]]: enumerator value for `x' not integer constant
enum g { m = 0x7fffffff, n };
// CHECK: enums.c:[[@LINE-1]]: overflow in enumeration values
enum h { p, q, };
enum e2 *ep;
