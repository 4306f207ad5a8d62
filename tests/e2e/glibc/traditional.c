/* Traditional variable arguments (<varargs.h>), which only ZOL builds:
   integers, doubles that need 8-byte alignment, long long and structures
   after named parameters of each width. */
#include <stdio.h>
#include <varargs.h>

struct rgb {
  unsigned char r, g, b;
};

struct wide {
  int a;
  double d;
};

/* FMT letters: i int, d double, l long long, c struct rgb, w struct wide. */
static void show(fmt, va_alist) const char *fmt; va_dcl
{
  va_list ap;
  va_start(ap);
  for (; *fmt; fmt++) {
    if (*fmt == 'i') {
      printf(" %d", va_arg(ap, int));
    } else if (*fmt == 'd') {
      printf(" %.3f", va_arg(ap, double));
    } else if (*fmt == 'l') {
      printf(" %lld", va_arg(ap, long long));
    } else if (*fmt == 'c') {
      struct rgb c = va_arg(ap, struct rgb);
      printf(" #%02x%02x%02x", c.r, c.g, c.b);
    } else {
      struct wide w = va_arg(ap, struct wide);
      printf(" {%d %.2f}", w.a, w.d);
    }
  }
  va_end(ap);
  printf("\n");
}

/* Only variable arguments: the first is the count. */
static long total(va_alist) va_dcl
{
  va_list ap;
  int n;
  long sum = 0;
  va_start(ap);
  n = va_arg(ap, int);
  while (n-- > 0)
    sum += va_arg(ap, long);
  va_end(ap);
  return sum;
}

int main(void) {
  struct rgb c = {0x12, 0xab, 0x7f};
  struct wide w = {-3, 2.75};
  show("idi", 1, 2.5, 3);
  show("dd", -0.125, 1e3);
  show("lil", 1LL << 40, 7, -9000000000LL);
  show("cwi", c, w, 42);
  show("ic", 5, c);
  printf("total %ld %ld\n", total(0), total(5, 1L, 20L, 300L, 4000L, 50000L));
  return 0;
}
