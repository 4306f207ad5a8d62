// Statement forms at -O0: switches through a biased table with a hole, on
// a constant, with only a default, a grouped range, a range up to the
// unsigned maximum and character values; gotos, breaks and returns out of
// blocks with variable-sized arrays; a computed goto; a statement
// expression; an asm whose input shares the output's register.
// zol-options: -O0 | -O0 -fomit-frame-pointer
#include <stdio.h>

int sw_holes(int x) { switch (x) { case -2: return 1; case -1: return 2; case 1: return 3; case 2: return 4; case 3: return 5; } return 9; }
int sw_const(void) { switch (3) { case 1: return 1; case 2: return 2; case 3: return 3; case 4: return 4; case 5: return 5; case 6: return 6; } return 0; }
int sw_default(int x) { switch (x) { default: return 7; } }
int sw_group(int x) { switch (x) { case 0: case 1 ... 100: return 1; } return 0; }
int sw_umax(unsigned u) { switch (u) { case 1: return 1; case 10 ... 0xffffffffu: return 2; } return 0; }
int sw_text(int c) { switch (c) { case '\n': return 0; case 'a': return 1; case 'b': return 2; case 'c': return 3; case 'd': return 4; case 'e': return 5; } return -1; }
int vla_goto(int n) {
  int i = 0;
again:
  {
    int a[n + i];
    a[0] = i;
    i++;
    if (i < 3)
      goto again;
    if (a[0] == 2)
      goto done;
  }
  return -1;
done:
  return i;
}
int vla_break(int n) { int s = 0; while (1) { int a[n]; a[0] = n; s += a[0]; if (s > 10) break; } return s; }
int vla_return(int n) { { int a[n]; a[n - 1] = n; if (n) return a[n - 1]; } return 0; }
int computed(int x) { void *t[] = { &&l0, &&l1 }; goto *t[x & 1]; l0: return 10; l1: return 11; }
int stmt_expr(int x) { return ({ int y = x * 2; y + 1; }); }
int asm_ops(int a, int b) { int m; asm("addu %0,%1,%2" : "=r"(m) : "r"(a + 1), "0"(b)); return m; }

int main(void) {
  int i;
  for (i = -3; i <= 4; i++)
    printf("%d ", sw_holes(i));
  printf("\n%d %d %d %d %d %d %d\n", sw_const(), sw_default(5), sw_group(0), sw_group(100),
         sw_group(101), sw_umax(0), sw_umax(0xfffffff0u));
  printf("%d %d %d %d\n", sw_text('\n'), sw_text('c'), sw_text('e'), sw_text('z'));
  printf("%d %d %d\n", vla_goto(2), vla_break(3), vla_return(4));
  printf("%d %d %d %d\n", computed(0), computed(1), stmt_expr(5), asm_ops(3, 4));
  return 0;
}
