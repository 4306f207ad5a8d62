// Binary operators: parentheses, shift counts, comparisons decided by range.
// OPTIONS: -Wparentheses -W
int a, b, c;
unsigned u;
signed char sc;
unsigned char uc;
int *p;
struct s { int x; } s1, s2;
void f(void)
{
  c = a + b << c;
// CHECK: operators.c:[[@LINE-1]]: warning: suggest parentheses around + or - inside shift
  c = (a + b) << c;
  c = a < b < c;
// CHECK: operators.c:[[@LINE-1]]: warning: comparisons like X<=Y<=Z do not have their mathematical meaning
  c = a & b == c;
// CHECK: operators.c:[[@LINE-1]]: warning: suggest parentheses around comparison in operand of &
  c = a >> 40;
// CHECK: operators.c:[[@LINE-1]]: warning: right shift count >= width of type
  c = a << -1;
// CHECK: operators.c:[[@LINE-1]]: warning: left shift count is negative
  c = sc == 200;
// CHECK: operators.c:[[@LINE-1]]: warning: comparison is always 0 due to limited range of data type
  c = uc < 0;
// CHECK: operators.c:[[@LINE-1]]: warning: comparison is always 0 due to limited range of data type
  c = u >= 0;
// CHECK: operators.c:[[@LINE-1]]: warning: unsigned value >= 0 is always 1
  c = a == u;
// CHECK: operators.c:[[@LINE-1]]: warning: comparison between signed and unsigned
  c = u == 5;
  c = p < 0;
// CHECK: operators.c:[[@LINE-1]]: warning: ordered comparison of pointer with integer zero
  c = s1 + s2;
// CHECK: operators.c:[[@LINE-1]]: invalid operands to binary +
  if (a = b)
// CHECK: operators.c:[[@LINE-1]]: warning: suggest parentheses around assignment used as truth value
    c = 1;
  if ((a = b))
    c = 2;
}
