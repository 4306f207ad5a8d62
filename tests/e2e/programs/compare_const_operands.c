// Comparisons whose operand is an element of a local const array, which the
// optimiser reads as a constant, and whose value lands in a wider or
// double-word result: (a == 0) < d[0] returned as long long, the operand
// tested against zero into a register of its own mode, each comparison
// operator, each width and signedness, the constant on either side.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O1 -mips2
#include <stdio.h>

// Defines, for operand type T and result type R, nine functions that compare against the constants
// 0 and 5, and a NAME_print that runs them on 0, 1 and (T)-2. The comparison of a gives an int 0
// or 1, which is then compared with an element of type T under the usual conversions. That makes
// _lt and _eq return 0 for any a, as 0 or 1 is neither below 0 nor equal to 5. Each line but the
// last must end in a backslash, and a line comment inside would swallow the rest of the macro.
#define SHAPES(NAME, T, R)                                                     \
  R NAME##_lt(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return (a == 0) < d[0];                                                    \
  }                                                                            \
  R NAME##_ne(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return (a == 0) != d[0];                                                   \
  }                                                                            \
  R NAME##_ne_left(T a) {                                                      \
    const T d[2] = {0, 5};                                                     \
    return d[1] != (a == 0);                                                   \
  }                                                                            \
  R NAME##_le(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return (a != 0) <= d[0];                                                   \
  }                                                                            \
  R NAME##_gt(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return d[1] > (a == 0);                                                    \
  }                                                                            \
  R NAME##_ge(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return d[0] >= (a != 0);                                                   \
  }                                                                            \
  R NAME##_eq(T a) {                                                           \
    const T d[2] = {0, 5};                                                     \
    return (a != 0) == d[1];                                                   \
  }                                                                            \
  R NAME##_cond(T a) {                                                         \
    const T d[2] = {0, 5};                                                     \
    return a ? (d[0] != 0) : (d[1] != 0);                                      \
  }                                                                            \
  R NAME##_sum(T a) {                                                          \
    const T d[2] = {0, 5};                                                     \
    R r = a;                                                                   \
    r += (d[0] != 0) + ((a != 0) < d[1]) + ((a == 0) != d[0]);                 \
    return r;                                                                  \
  }                                                                            \
  void NAME##_print(void) {                                                    \
    static const T args[3] = {0, 1, (T)-2};                                    \
    int i;                                                                     \
    printf("%-20s", #NAME);                                                    \
    for (i = 0; i < 3; i++)                                                    \
      printf(" %d%d%d%d%d%d%d%d:%lld", (int)NAME##_lt(args[i]),                \
             (int)NAME##_ne(args[i]), (int)NAME##_ne_left(args[i]),            \
             (int)NAME##_le(args[i]), (int)NAME##_gt(args[i]),                 \
             (int)NAME##_ge(args[i]), (int)NAME##_eq(args[i]),                 \
             (int)NAME##_cond(args[i]), (long long)NAME##_sum(args[i]));       \
    printf("\n");                                                              \
  }

// Each line pairs an operand type with a result type, so that the 0 or 1 is widened, narrowed or
// kept at the same width. NAME must be unique, as it prefixes the functions, which have external
// linkage, and is printed as the row's label.
SHAPES(ull_to_ll, unsigned long long, long long)
SHAPES(ll_to_ll, long long, long long)
SHAPES(ll_to_ull, long long, unsigned long long)
SHAPES(ull_to_ull, unsigned long long, unsigned long long)
SHAPES(ull_to_int, unsigned long long, int)
SHAPES(int_to_ll, int, long long)
SHAPES(uns_to_ull, unsigned, unsigned long long)
SHAPES(short_to_ll, short, long long)
SHAPES(ushort_to_ll, unsigned short, long long)
SHAPES(schar_to_ull, signed char, unsigned long long)
SHAPES(uchar_to_ll, unsigned char, long long)
SHAPES(char_to_short, signed char, short)

int main(void) {
  // Each row holds eight digits and a sum for each of the three arguments, the digits in the order
  // _lt, _ne, _ne_left, _le, _gt, _ge, _eq, _cond. An argument of 0 prints 01111101:2, the sum
  // being 0 + 0 + 1 + 1. An argument of 1 prints 00101000:2, and -2 prints the same digits with a
  // sum that depends on the types.
  ull_to_ll_print();
  ll_to_ll_print();
  ll_to_ull_print();
  // The sum is cast to long long for printing, so the largest unsigned value shows as -1.
  ull_to_ull_print();
  ull_to_int_print();
  int_to_ll_print();
  // Here (T)-2 is 4294967294 and is zero-extended into the wider result, so its sum prints as
  // 4294967295, not -1.
  uns_to_ull_print();
  short_to_ll_print();
  // The operand is promoted to int without a sign: (T)-2 is 65534 and the sum 65535.
  ushort_to_ll_print();
  // The signed operand is sign-extended even though the result is unsigned, so -2 still ends as -1
  // once cast for printing.
  schar_to_ull_print();
  // As with unsigned short, (T)-2 stays positive: 254, with a sum of 255.
  uchar_to_ll_print();
  char_to_short_print();
  return 0;
}
