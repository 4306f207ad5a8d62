// Variadic functions of the program's own, reading arguments of every
// class and alignment with va_arg: words, doubles and long longs (8-byte
// aligned in the argument area), pointers and small structures.
#include <stdarg.h>
#include <stdio.h>

struct pair {
  int a, b;
};

/* Smaller than a word: on big-endian the bytes sit at the start of the
   argument's word, where va_arg reads them. */
struct two_chars {
  char a, b;
};
struct three_chars {
  char a, b, c;
};

/* The first character of each letter in KINDS names the next argument:
   i int, d double, l long long, s string, p struct pair, c char,
   2 struct two_chars, 3 struct three_chars. */
static void show(const char *kinds, ...) {
  va_list ap;
  const char *k;
  va_start(ap, kinds);
  for (k = kinds; *k != '\0'; k++) {
    switch (*k) {
    case 'i':
      printf(" i%d", va_arg(ap, int));
      break;
    case 'd':
      printf(" d%g", va_arg(ap, double));
      break;
    case 'l':
      printf(" l%lld", va_arg(ap, long long));
      break;
    case 's':
      printf(" s%s", va_arg(ap, const char *));
      break;
    case 'c':
      printf(" c%c", va_arg(ap, int));
      break;
    case '2': {
      struct two_chars t = va_arg(ap, struct two_chars);
      printf(" 2%c%c", t.a, t.b);
      break;
    }
    case '3': {
      struct three_chars t = va_arg(ap, struct three_chars);
      printf(" 3%c%c%c", t.a, t.b, t.c);
      break;
    }
    case 'p': {
      struct pair p = va_arg(ap, struct pair);
      printf(" p%d,%d", p.a, p.b);
      break;
    }
    }
  }
  va_end(ap);
  putchar('\n');
}

static double sum(int n, ...) {
  va_list ap, again;
  double total = 0.0;
  int i;
  va_start(ap, n);
  va_copy(again, ap);
  for (i = 0; i < n; i++)
    total += va_arg(ap, double);
  for (i = 0; i < n; i++)
    total += va_arg(again, double);
  va_end(again);
  va_end(ap);
  return total / 2;
}

/* Named arguments take some of the argument registers; the variadic ones
   start in the rest, then continue on the stack. */
static long long mixed(int a, double b, ...) {
  va_list ap;
  long long r;
  va_start(ap, b);
  r = a + (long long)b;
  r += va_arg(ap, int);
  r += va_arg(ap, long long);
  r += va_arg(ap, int);
  va_end(ap);
  return r;
}

int main(void) {
  struct pair p = {3, -4};
  struct two_chars two = {'x', 'y'};
  struct three_chars three = {'u', 'v', 'w'};
  show("");
  show("2", two);
  show("i3i", 7, three, 8);
  show("23iiii2", two, three, 1, 2, 3, 4, two);
  show("i", 1);
  show("ii", 1, 2);
  show("iiiiiiii", 1, 2, 3, 4, 5, 6, 7, 8);
  show("d", 0.5);
  show("id", 7, 2.25);
  show("idid", 1, 1.5, 2, 2.5);
  show("l", 123456789012345LL);
  show("il", 9, -5LL);
  show("ilil", 9, -5LL, 10, 0x100000000LL);
  show("sics", "one", 2, '3', "four");
  show("pip", p, 5, p);
  show("dlp", 1e10, 7LL, p);
  show("cccccccc", 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h');
  printf("%g %g\n", sum(3, 1.0, 2.0, 3.5), sum(6, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0));
  printf("%lld\n", mixed(1, 2.0, 3, 4LL, 5));
  return 0;
}
