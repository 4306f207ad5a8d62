// zol-options: -O0 | -O1 | -O2 | -O2 -mips2 | -O3 -fomit-frame-pointer
// asm operands under each constraint letter of the target: r, d, y, f, h, l, x,
// the constants I to P, J with %z, n, i of a symbol, m, R, o, "0" ties,
// earlyclobbers, clobbered temporaries and saved registers, "memory".
// clang lacks h, l, x and M to P: those builds use plain C or "i".
#include <stdio.h>

// Runs short MIPS asm statements with operands under different constraint letters and prints the
// results, so a wrong register, constant or reload shows as a wrong number. main feeds the helpers
// fixed values. The memory helpers share gv and garr, so call order matters: garr[3] is stored
// before it is printed, and garr[1] is read as 20 before mem_clob sets it to 5.
int gv = 77;
int garr[4] = { 10, 20, 30, 40 };
// Being volatile, the pointer has to be read at run time, so even an inlined ld_R gets its address
// in a register and not as the known address of garr.
int *volatile vgarr = garr;

static int add_r(int a, int b) { int r; __asm__("addu %0,%1,%2" : "=r"(r) : "r"(a), "r"(b)); return r; }
static int add_d(int a, int b) { int r; __asm__("addu %0,%1,%2" : "=d"(r) : "d"(a), "y"(b)); return r; }
static int add_I(int a) { int r; __asm__("addiu %0,%1,%2" : "=r"(r) : "r"(a), "I"(-32768)); return r; }
// ori zero-extends its immediate, so 65535 is in range and 0x10000 becomes 0x1ffff; addiu above
// sign-extends, which makes -32768 its lowest constant.
static int or_K(int a) { int r; __asm__("ori %0,%1,%2" : "=r"(r) : "r"(a), "K"(65535)); return r; }
static int lui_L(void) { int r; __asm__("lui %0,%1" : "=r"(r) : "i"(0x1234)); return r; }
static int mov_J(void) { int r; __asm__("move %0,%z1" : "=r"(r) : "J"(0)); return r; }
#ifdef __ZOL__
#define ZC(z, c) z
#else
#define ZC(z, c) c
#endif
static int li_M(void) { int r; __asm__("li %0,%1" : "=r"(r) : ZC("M", "i")(0x12345678)); return r; }
static int li_N(void) { int r; __asm__("li %0,%1" : "=r"(r) : ZC("N", "i")(-65536)); return r; }
static int li_O(void) { int r; __asm__("li %0,%1" : "=r"(r) : ZC("O", "i")(0x40000000)); return r; }
static int li_P(void) { int r; __asm__("li %0,%1" : "=r"(r) : ZC("P", "i")(1)); return r; }
static int li_n(void) { int r; __asm__("li %0,%1" : "=r"(r) : "n"(-7)); return r; }
static int tie(int a) { __asm__("addiu %0,%1,5" : "=r"(a) : "0"(a)); return a; }
static int tie2(int a, int b) { __asm__("subu %0,%0,%2" : "=r"(a) : "0"(a), "r"(b)); return a; }
static int ld_m(int *p) { int r; __asm__("lw %0,%1" : "=r"(r) : "m"(*p)); return r; }
static int ld_R(int *p) { int r; __asm__("lw %0,%1" : "=r"(r) : "R"(p[1])); return r; }
static int ld_o(int *p) { int r; __asm__("lw %0,%1" : "=r"(r) : "o"(p[2])); return r; }
static int ld_g(void) { int r; __asm__("lw %0,%1" : "=r"(r) : "m"(gv)); return r; }
static void st_m(int *p, int v) { __asm__("sw %1,%0" : "=m"(*p) : "r"(v)); }
static int g_any(int a) { int r; __asm__("move %0,%1" : "=r"(r) : "r"(a)); return r; }
static int early(int a, int b)
{
  // Both outputs are written while the last addu has yet to read a, so neither may share its
  // register. With 3 and 4, t is 7, r goes from 14 to 17 and the return is 24.
  int r, t;
  __asm__("addu %1,%2,%3\n\tsll %0,%1,1\n\taddu %0,%0,%2" : "=&r"(r), "=&r"(t) : "r"(a), "r"(b));
  return r + t;
}
static unsigned mul_hl(unsigned a, unsigned b, unsigned *hi)
{
  unsigned h, l;
#ifdef __ZOL__
  __asm__("multu %2,%3" : "=h"(h), "=l"(l) : "r"(a), "r"(b));
#else
  unsigned long long p = (unsigned long long)a * b;
  h = (unsigned)(p >> 32);
  l = (unsigned)p;
#endif
  *hi = h;
  return l;
}
static long long mul_x(int a, int b)
{
  long long r;
#ifdef __ZOL__
  __asm__("mult %1,%2" : "=x"(r) : "r"(a), "r"(b));
#else
  r = (long long)a * b;
#endif
  return r;
}
static double fadd(double a, double b) { double r; __asm__("add.d %0,%1,%2" : "=f"(r) : "f"(a), "f"(b)); return r; }
static float fmul(float a, float b) { float r; __asm__("mul.s %0,%1,%2" : "=f"(r) : "f"(a), "f"(b)); return r; }
// cvt.w.d rounds by the current mode, unlike a C cast: in the default mode -7.9 gives -8, not -7.
// t only carries the integer bits to mfc1.
static int fcvt(double a) { int r; double t; __asm__("cvt.w.d %1,%2\n\tmfc1 %0,%1" : "=r"(r), "=&f"(t) : "f"(a)); return r; }
static int clob(int a)
{
  int r;
  __asm__("move $8,%1\n\taddiu $9,$8,1\n\tmove %0,$9" : "=r"(r) : "r"(a) : "$8", "$9");
  return r;
}
static int clob_saved(int a, int b)
{
  int r;
  // $16 and $17 are callee-saved, so listing them as clobbers makes the function save and restore
  // them. a and b must also survive for the final sum, 7 + 3 + 4 = 14.
  __asm__("move $16,%1\n\taddu $17,$16,%2\n\tmove %0,$17" : "=r"(r) : "r"(a), "r"(b) : "$16", "$17");
  return r + a + b;
}
static int mem_clob(void)
{
  garr[1] = 5;
  __asm__ __volatile__("" : : : "memory");
  return garr[1];
}
static int two_out(int a, int *o2)
{
  int x, y;
  // x is written before a is read a second time, hence the &; y is written last and may reuse the
  // register of a.
  __asm__("addiu %0,%2,1\n\taddiu %1,%2,2" : "=&r"(x), "=r"(y) : "r"(a));
  *o2 = y;
  return x;
}
static int sym_i(void)
{
  int *p;
  __asm__("la %0,%1" : "=r"(p) : "i"(&garr[2]));
  return *p;
}

int main(void)
{
  unsigned hi, lo;
  int o2, x;
  double d;
  printf("%d %d %d %d %x %d %x %d %d %d %d\n", add_r(3, 4), add_d(5, 6), add_I(10), or_K(0x10000),
         lui_L(), mov_J(), li_M(), li_N(), li_O(), li_P(), li_n());
  printf("%d %d %d %d %d %d\n", tie(10), tie2(10, 3), ld_m(garr), ld_R(vgarr), ld_o(garr), ld_g());
  st_m(&garr[3], 99);
  printf("%d %d %d\n", garr[3], g_any(42), early(3, 4));
  lo = mul_hl(0x80000001u, 0x10u, &hi);
  printf("%08x %08x %lld\n", hi, lo, mul_x(-100000, 300000));
  d = fadd(1.5, 2.25);
  printf("%.3f %.3f %d\n", d, (double)fmul(1.5f, -3.0f), fcvt(-7.9));
  x = two_out(100, &o2);
  printf("%d %d %d %d %d %d\n", clob(5), clob_saved(3, 4), mem_clob(), x, o2, sym_i());
  return 0;
}
