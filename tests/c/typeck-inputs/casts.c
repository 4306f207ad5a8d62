// Casts, conditional expressions and member references.
// OPTIONS: -pedantic
union u { int i; double d; };
struct s { int x; int bits : 3; } sv;
int i;
int *p;
void *vp;
extern struct undefined ux;
void f(void)
{
  union u x = (union u) i;
// CHECK: casts.c:[[@LINE-1]]: warning: ANSI C forbids casts to union type
  x = (union u) p;
// CHECK: casts.c:[[@LINE-1]]: cast to union type from type not present in union
  i = i ? p : (double *) 0;
// CHECK: casts.c:[[@LINE-1]]: warning: pointer type mismatch in conditional expression
// CHECK: casts.c:[[@LINE-2]]: warning: assignment makes integer from pointer without a cast
  i = i ? : 2;
// CHECK: casts.c:[[@LINE-1]]: warning: ANSI C forbids omitting the middle term of a ?: expression
  i = sv.y;
// CHECK: casts.c:[[@LINE-1]]: structure has no member named `y'
  p = &sv.bits;
// CHECK: casts.c:[[@LINE-1]]: attempt to take address of bit-field structure member `bits'
  i = *vp;
// CHECK: casts.c:[[@LINE-1]]: warning: dereferencing `void *' pointer
// CHECK: casts.c:[[@LINE-2]]: void value not ignored as it ought to be
  i = sizeof (void);
// CHECK: casts.c:[[@LINE-1]]: warning: sizeof applied to a void type
  ux;
// CHECK: casts.c:[[@LINE-1]]: expression statement has incomplete type
}
