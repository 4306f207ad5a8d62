// Many values live across calls, each used often: more than the
// call-saved registers can hold, so that the allocators put some in
// call-clobbered registers that are saved and restored around the calls.
// Also values that die in a call, are set by it or live across two calls
// with no use between, and a double-word and floating values across calls.
// zol-options: -O0 | -O1 | -O2 | -O2 -fomit-frame-pointer -mdebuga | -O2 -fno-caller-saves
#include <stdio.h>

static int counter;

static int bump(int x) {
  counter += x;
  return counter & 7;
}

static int noop(void) { return 0; }

static double scale(double d) { return d * 0.5; }

// The same loop twice: the second time in a frame so large that the save
// slots of the call-clobbered registers are out of reach of a 16-bit offset
// under -mdebuga, so that the saves and restores need an address register.
#define PRESSURE_BODY                                                                          \
  int a = n + 1, b = n + 2, c = n + 3, d = n + 4, e = n + 5, f = n + 6;                        \
  int g = n + 7, h = n + 8, i = n + 9, j = n + 10, k = n + 11, l = n + 12;                     \
  int m, total = 0;                                                                            \
  FRAME                                                                                        \
  for (m = 0; m < 5; m++) {                                                                    \
    a += b ^ m; b += c; c += d ^ a; d += e; e += f ^ b; f += g;                                \
    g += h ^ c; h += i; i += j ^ d; j += k; k += l ^ e; l += a;                                \
    total += bump(a + b + c + d + e + f + g + h + i + j + k + l);                              \
    a ^= total; b ^= total; c ^= total; d ^= total; e ^= total; f ^= total;                    \
    g ^= total; h ^= total; i ^= total; j ^= total; k ^= total; l ^= total;                    \
    total += noop();                                                                           \
    total += noop();                                                                           \
    a -= m; b -= m; c -= m; d -= m; e -= m; f -= m;                                            \
    g -= m; h -= m; i -= m; j -= m; k -= m; l -= m;                                            \
  }                                                                                            \
  return a + b * 3 + c * 5 + d * 7 + e * 11 + f * 13 + g * 17 + h * 19 + i * 23 + j * 29 +    \
         k * 31 + l * 37 + total;

#define FRAME
static int pressure(int n) { PRESSURE_BODY }
#undef FRAME
#define FRAME                                                                                  \
  volatile char big[40000];                                                                    \
  big[n + 100] = (char)n;                                                                      \
  total = big[n + 100] - n;
static int pressure_far(int n) { PRESSURE_BODY }

static long long wide(long long x, int n) {
  long long acc = x;
  int q;
  for (q = 0; q < n; q++) {
    acc = acc * 3 + bump(q);
    acc ^= (long long)bump((int)acc) << 33;
  }
  return acc;
}

static double floats(double x, int n) {
  double s = x, t = x * 2.0, u = x * 3.0;
  int q;
  for (q = 0; q < n; q++) {
    s = scale(s + t);
    t = t + u + bump(q);
    u = u * 0.75 + s;
  }
  return s + t + u;
}

int main(void) {
  int n;
  for (n = 0; n < 6; n++)
    printf("pressure %d: %d %d counter %d\n", n, pressure(n * 37 - 50), pressure_far(n * 11 + 3),
           counter);
  printf("wide %lld\n", wide(123456789LL, 9));
  printf("floats %d\n", (int)(floats(1.25, 7) * 1000.0));
  return 0;
}
