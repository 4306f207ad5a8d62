// Calls: argument counts and the conversions of prototyped arguments.
// OPTIONS: -Wconversion
int one(int);
void takes_ptr(int *);
void takes_float(float);
void f(void)
{
  one(1, 2);
// CHECK: calls.c:[[@LINE-1]]: too many arguments to function `one'
  one();
// CHECK: calls.c:[[@LINE-1]]: too few arguments to function `one'
  takes_ptr(3);
// CHECK: calls.c:[[@LINE-1]]: warning: passing arg 1 of `takes_ptr' makes pointer from integer without a cast
  takes_ptr(1.5);
// CHECK: calls.c:[[@LINE-1]]: incompatible type for argument 1 of `takes_ptr'
  one(2.5);
// CHECK: calls.c:[[@LINE-1]]: warning: passing arg 1 of `one' as integer rather than floating due to prototype
  takes_float(1);
// CHECK: calls.c:[[@LINE-1]]: warning: passing arg 1 of `takes_float' as floating rather than integer due to prototype
  f(1);
// CHECK: calls.c:[[@LINE-1]]: too many arguments to function `f'
}
