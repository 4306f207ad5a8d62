// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 | -O3
// Complex double, float and int values: built with __real__/__imag__,
// added, subtracted, negated, conjugated, compared, scaled, passed and
// returned by value, in arrays and in a returned structure.
#include <stdio.h>

// Runs complex arithmetic in three element types through small static functions, so operands and
// results cross call boundaries by value instead of staying inside one expression. main builds its
// operands with mk or by assigning the two parts separately, then prints the real and imaginary
// parts, since printf has no conversion for a complex value. The values a and b feed most of the
// later calls, so changing them alters nearly all the output.
typedef __complex__ double cd;
typedef __complex__ float cf;
typedef __complex__ int ci;

static cd mk(double r, double i) { cd z; __real__ z = r; __imag__ z = i; return z; }
static cd addc(cd a, cd b) { return a + b; }
// k picks the operand order: with main's values, k = 0 gives b - a = (-1.25, 6) and k = 1 gives
// (1.25, -6).
static cd subc(cd a, cd b, int k) { return k ? a - b : b - a; }
// In GNU C, ~ on a complex value conjugates it. Negating that flips the real part and restores the
// imaginary sign: (1.5, -2) becomes (-1.5, -2).
static cd conj_neg(cd a) { return -~a; }
static cf fadd(cf a, cf b) { return a + b; }
static ci iadd(ci a, ci b) { return a + b; }
static ci ineg(ci a) { return -a; }
static int eq(cd a, cd b) { return a == b; }
static double re_sum(cd *v, int n)
{
  double s = 0;
  int i;
  // Only the real part is doubled. main's v[k] = (k, k/2) adds 2.5k, so four elements total 15.
  for (i = 0; i < n; i++)
    s += __real__ v[i] * 2 + __imag__ v[i];
  return s;
}
static cd scale(cd a, double k) { return a * k; }
struct holder { char c; cd z; cf w; ci q; };
static struct holder hold(cd z, cf w, ci q) { struct holder h; h.c = 'h'; h.z = z; h.w = w; h.q = q; return h; }
static cd many(int a, cd b, float c, cd d, int e)
{
  // The integer sum and c are real, so they change only the real part: 1.5 + 0.25 + 3 + 0.5 =
  // 5.25, with imaginary part 2.
  return b + d + (double)(a + e) + c;
}

int main(void)
{
  cd a = mk(1.5, -2.0), b = mk(0.25, 4.0), c, v[4];
  cf f1, f2, f3;
  ci i1, i2, i3;
  struct holder h;
  int k;
  c = addc(a, b);
  printf("add %.3f %.3f\n", __real__ c, __imag__ c);
  for (k = 0; k < 2; k++) {
    c = subc(a, b, k);
    printf("sub %.3f %.3f\n", __real__ c, __imag__ c);
  }
  c = conj_neg(a);
  printf("cn %.3f %.3f\n", __real__ c, __imag__ c);
  __real__ f1 = 1.25f; __imag__ f1 = 2.5f;
  __real__ f2 = -0.75f; __imag__ f2 = 8.0f;
  f3 = fadd(f1, f2);
  printf("f %.3f %.3f\n", (double)__real__ f3, (double)__imag__ f3);
  __real__ i1 = 7; __imag__ i1 = -9;
  __real__ i2 = 100; __imag__ i2 = 200;
  i3 = iadd(i1, ineg(i2));
  printf("i %d %d\n", __real__ i3, __imag__ i3);
  printf("eq %d %d\n", eq(a, a), eq(a, b));
  for (k = 0; k < 4; k++)
    v[k] = mk(k, k * 0.5);
  printf("re %.3f\n", re_sum(v, 4));
  c = scale(a, 3.0);
  printf("scale %.3f %.3f\n", __real__ c, __imag__ c);
  h = hold(a, f1, i1);
  printf("hold %c %.3f %.3f %.3f %d\n", h.c, __real__ h.z, __imag__ h.z, (double)__imag__ h.w, __imag__ h.q);
  c = many(1, a, 0.5f, b, 2);
  printf("many %.3f %.3f\n", __real__ c, __imag__ c);
  return 0;
}
