// Many loops of every kind the unroller handles, one after another in one
// function, each with registers of its own: the loop pass and the unroller
// keep their tables by register, label and insn from one loop to the next
// and reset them for each, so what one loop records (a split register, a
// renamed local, a copied label, a constant equivalence, a hoisted
// invariant) must not reach the next.  Trip counts known at compile time
// (complete unrolling, split bivs and givs), passed in (preconditioning),
// loops with an exit in the body (naive unrolling), counters going down,
// nested loops, locals set before use in each pass, labels and calls in the
// body, and counters read after their loop.
// zol-options: -O2 -funroll-loops | -O2 -funroll-all-loops | -O3 -funroll-loops | -O1 -funroll-loops -mips2
#include <stdio.h>

static int a[64], b[64];
static short h[64];
static unsigned hash = 7;

static void mix(unsigned v) {
  hash = hash * 33u + v;
}

static int twice(int x) {
  mix((unsigned)x);
  return 2 * x;
}

static int many_loops(int n, int k, int *p) {
  int s = 0, t = 1, i, j, last = 0;
  unsigned u;
  short w;

  for (i = 0; i < 8; i++)
    s += a[i] * 3 + b[i + 2];
  mix((unsigned)s);
  for (i = 0; i < 8; i++)
    s += a[i] * 5 + b[i + 7];
  mix((unsigned)s);
  for (i = 0; i < n; i++)
    t += p[i] * (i + 1);
  mix((unsigned)t);
  for (i = n; i > 0; i--) {
    int local = a[i & 63] ^ i;
    s += local * local;
  }
  mix((unsigned)s);
  for (i = 0; i < n; i++) {
    s += p[i];
    if (p[i] > k)
      break;
  }
  last = i;
  mix((unsigned)s + (unsigned)last);
  for (i = 0; i < 12; i += 3)
    for (j = 0; j < 4; j++)
      s += a[i + j] * b[j];
  mix((unsigned)s);
  for (i = 0; i < 6; i++) {
    int x = b[i] + k;
    if (x & 1)
      s += twice(x);
    else
      s -= x;
  }
  mix((unsigned)s);
  i = 0;
  while (i < k) {
    s += b[i & 31];
    i += 4;
  }
  mix((unsigned)s + (unsigned)i);
  j = k;
  do {
    s -= a[j & 7];
    j--;
  } while (j > 0);
  mix((unsigned)s + (unsigned)j);
  for (i = 0; i < 16; i++) {
    w = (short)(s + i);
    h[i] = w;
    s += w * i;
  }
  mix((unsigned)s);
  for (u = 0; u < (unsigned)n; u += 2)
    s += h[u & 63] + (int)u;
  mix((unsigned)s + u);
  for (i = 0; i < 10; i++) {
    if (a[i] == k)
      goto found;
    t ^= (a[i] & 15) << (i & 7);
  }
  t += 1000;
found:
  mix((unsigned)t + (unsigned)i);
  for (i = 0; i < 5; i++)
    p[i] = p[i + 1] + i * 7;
  for (i = 0; i < n; i += 3)
    t += p[i % 10] - i;
  mix((unsigned)t);
  for (i = 0; i < 8; i++)
    s += a[i] * 9 + b[i + 40];
  return s ^ t;
}

int main(void) {
  int p[16];
  int i, n;
  for (i = 0; i < 64; i++) {
    a[i] = (i * 37 + 11) % 23 - 7;
    b[i] = (i * 13 + 5) % 17;
  }
  for (n = 0; n <= 10; n++) {
    for (i = 0; i < 16; i++)
      p[i] = (i * 29 + n) % 19 - 3;
    printf("n=%d: %d\n", n, many_loops(n, n + 3, p));
    printf("  %d %d %d hash %u\n", p[0], p[4], h[15], hash);
  }
  return 0;
}
