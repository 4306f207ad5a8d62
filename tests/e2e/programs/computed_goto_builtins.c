// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 -fomit-frame-pointer | -O3 | -O3 -g
// Computed goto through static and automatic label tables, statement
// expressions with typeof, zero-length arrays, __builtin_classify_type,
// __builtin_constant_p, and __builtin_return_address in a function whose
// epilogue restores $31 (the read of $31 must not sit in the restore's
// load delay), and not inlined at -O3 (an inlined copy would read $31
// after the caller's calls).
#include <stdio.h>

static int dispatch(const unsigned char *code, int n)
{
  static void *table[] = { &&op_inc, &&op_dbl, &&op_neg, &&op_end };
  int acc = 1, pc = 0;
  goto *table[code[pc++]];
op_inc:
  acc++;
  goto *table[code[pc++]];
op_dbl:
  acc *= 2;
  goto *table[code[pc++]];
op_neg:
  acc = -acc;
  goto *table[code[pc++]];
op_end:
  return acc + n * 1000;
}

static int label_diff(int k)
{
  void *where[3];
  int r = 0;
  where[0] = &&l0; where[1] = &&l1; where[2] = &&l2;
  goto *where[k];
l0:
  r += 1;
l1:
  r += 10;
l2:
  r += 100;
  return r;
}

struct zl { int n; int v[0]; };
struct zl2 { short n; char c[0]; };

static int sum_zl(struct zl *z)
{
  int i, s = 0;
  for (i = 0; i < z->n; i++)
    s += z->v[i];
  return s;
}

static int se(int x)
{
  int y = ({ int t = x * 3; if (t > 10) t -= 10; t; });
  typeof(y) z = ({ typeof(x) q = x; q << 2; });
  return y + z;
}

int g1, g2;
volatile int vk = 3;
static int lv(int c, int v)
{
  int a = 0, b = 0;
  if (c) a = v; else b = v;
  if (c) g1 += v; else g2 += v;
  b = v + 1;
  return a * 100 + b;
}

static int cls(void)
{
  int i; double d; char *p; struct zl s; union { int x; } u;
  return __builtin_classify_type(i) * 1000000 + __builtin_classify_type(d) * 10000
         + __builtin_classify_type(p) * 100 + __builtin_classify_type(s) * 10
         + __builtin_classify_type(u);
}

static int cp(int x)
{
  return __builtin_constant_p(3) * 10 + __builtin_constant_p(x);
}

static void *ra(void) { return __builtin_return_address(0); }
static void *fa(void) { return __builtin_frame_address(0); }

int main(void)
{
  static const unsigned char prog1[] = { 0, 1, 1, 2, 0, 3 };
  static const unsigned char prog2[] = { 2, 1, 3 };
  int buf[5];
  struct zl *z = (struct zl *)buf;
  int k;
  printf("%d %d\n", dispatch(prog1, 1), dispatch(prog2, 2));
  for (k = 0; k < 3; k++)
    printf("ld %d\n", label_diff(k));
  z->n = 4; z->v[0] = 1; z->v[1] = 2; z->v[2] = 3; z->v[3] = 40;
  printf("zl %d %d %d\n", sum_zl(z), (int)sizeof(struct zl), (int)sizeof(struct zl2));
  for (k = 0; k < 6; k++)
    printf("se %d\n", se(k));
  printf("lv %d %d %d %d\n", lv(1, 5), lv(0, 7), g1, g2);
  printf("cls %d cp %d\n", cls(), cp(vk));
  printf("ra %d fa %d\n", ra() != 0, fa() != 0);
  return 0;
}
