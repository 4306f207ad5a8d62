/* The freestanding headers against the compiler's own sizes, under each
   size option: every check is an array whose size turns negative (an
   error) when a header disagrees.  Compiled only (zol-cc -S). */
#include <float.h>
#include <limits.h>
#include <stdarg.h>
#include <stddef.h>

#define CHECK(NAME, COND) typedef char NAME[(COND) ? 1 : -1]

CHECK(int_bits, sizeof(int) * CHAR_BIT == _MIPS_SZINT);
CHECK(long_bits, sizeof(long) * CHAR_BIT == _MIPS_SZLONG);
CHECK(ptr_bits, sizeof(void *) * CHAR_BIT == _MIPS_SZPTR);
CHECK(int_max, (unsigned int)INT_MAX * 2u + 1u == UINT_MAX && UINT_MAX == (unsigned int)-1);
CHECK(int_max_fits, (int)(INT_MAX >> (_MIPS_SZINT - 2)) == 1);
CHECK(long_max, (unsigned long)LONG_MAX * 2ul + 1ul == ULONG_MAX && ULONG_MAX == (unsigned long)-1);
CHECK(long_max_fits, (long)(LONG_MAX >> (_MIPS_SZLONG - 2)) == 1);
CHECK(llong_max, (unsigned long long)LLONG_MAX * 2ull + 1ull == ULLONG_MAX);
CHECK(char_sign, (char)-1 < 0 ? CHAR_MIN == SCHAR_MIN : CHAR_MAX == UCHAR_MAX);
CHECK(shrt_max, (unsigned short)-1 == USHRT_MAX && (short)(SHRT_MAX + 1) == SHRT_MIN);
CHECK(size_t_is_sizeof, sizeof(size_t) == sizeof(sizeof(int)) && (size_t)-1 > 0);
CHECK(ptrdiff_t_is_difference, sizeof(ptrdiff_t) == sizeof((char *)0 - (char *)0));
CHECK(wchar_t_is_wide, sizeof(wchar_t) == sizeof(L"x"[0]));
CHECK(va_list_is_pointer, sizeof(va_list) == sizeof(char *));
CHECK(dbl_size, sizeof(double) * CHAR_BIT == (DBL_MANT_DIG == 24 ? 32 : 64));
CHECK(ldbl_size, sizeof(long double) == 8 && LDBL_MANT_DIG == 53);
CHECK(flt_size, sizeof(float) == 4 && FLT_MANT_DIG == 24);

struct s {
  char c;
  int i;
};
CHECK(offsetof_works, offsetof(struct s, i) == sizeof(int));

/* va_arg of each kind, to compile. */
long long take(int n, ...) {
  va_list ap;
  long long sum = 0;
  struct s v;
  va_start(ap, n);
  sum += va_arg(ap, int) + va_arg(ap, long) + va_arg(ap, long long);
  sum += (long long)va_arg(ap, double);
  v = va_arg(ap, struct s);
  va_end(ap);
  return sum + v.i + (n ? 0 : (long long)(size_t)NULL);
}
