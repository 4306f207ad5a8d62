// Loops over arrays whose unsigned count steps away from its bound and
// leaves the loop only by wrapping past zero (`for (n = k - 2; n < k;
// n--)`, a compressor's sequence loop): the exit test cannot be made on
// an element's address, which wraps at another value.  Beside them, loops
// whose count steps towards the bound, where it can.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -funroll-loops
#include <stdio.h>

static unsigned char a[40], b[40], c[40];
static unsigned sink[64];
static unsigned calls;

static void put(unsigned x, unsigned y) {
  sink[x & 63] += y;
  calls++;
}

static unsigned long down_ltu(const unsigned char *p, const unsigned char *q,
                              const unsigned char *r, unsigned long nb) {
  unsigned long n;
  for (n = nb - 2; n < nb; n--) {
    put(p[n], q[n]);
    put(r[n], p[n]);
  }
  return calls;
}

static unsigned long down_gtu(const unsigned char *p, const unsigned short *q, unsigned nb) {
  unsigned n, t = 0;
  for (n = nb - 1; nb > n; n--) {
    put(p[n], q[n]);
    t += q[n];
  }
  return t;
}

static unsigned long down_leu(const unsigned *p, unsigned last) {
  unsigned n, t = 0;
  for (n = last; n <= last; n -= 3) {
    put(p[n], n);
    t = t * 3 + p[n];
  }
  return t;
}

static unsigned long up_ltu(const unsigned char *p, const unsigned char *q, unsigned long nb) {
  unsigned long n, t = 0;
  for (n = 0; n < nb; n++) {
    put(p[n], q[n]);
    t += p[n] * q[n];
  }
  return t;
}

static unsigned long down_gtu0(const unsigned char *p, unsigned long nb) {
  unsigned long n, t = 0;
  for (n = nb; n > 0; n--) {
    put(p[n - 1], 1);
    t = t * 5 + p[n - 1];
  }
  return t;
}

int main(void) {
  static unsigned short h[40];
  static unsigned w[40];
  static const unsigned long sizes[] = { 1, 2, 3, 10, 40 };
  unsigned i, s;
  for (i = 0; i < 40; i++) {
    a[i] = i;
    b[i] = 2 * i + 1;
    c[i] = 3 * i + 7;
    h[i] = 1000 + 17 * i;
    w[i] = 5 * i * i;
  }
  for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
    unsigned long nb = sizes[s];
    printf("%lu:", nb);
    printf(" %lu", down_ltu(a, b, c, nb));
    printf(" %lu", down_gtu(a, h, (unsigned) nb));
    printf(" %lu", down_leu(w, (unsigned) nb - 1));
    printf(" %lu", up_ltu(b, c, nb));
    printf(" %lu", down_gtu0(c, nb));
    printf(" %u %u\n", sink[3], sink[17]);
  }
  printf("calls %u\n", calls);
  return 0;
}
