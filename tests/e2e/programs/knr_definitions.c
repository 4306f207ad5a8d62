// zol-options: -O0 -traditional | -O1 -traditional -fomit-frame-pointer | -O2 -traditional | -O2
// Old-style definitions under -traditional: float, char and short
// parameters (passed widened), implicit int, register, a structure
// returned, seven mixed parameters; no header (it uses const).
int printf();

static double fsum(a, b, c, d, e)
     float a, b;
     char c;
     short d;
     double e;
{
  return a + b + c + d + e;
}

static cnt(s)
     char *s;
{
  register n = 0;
  while (*s++)
    n++;
  return n;
}

static unsigned char uc(x)
     int x;
{
  return x;
}

static long lmix(a, b, c)
     unsigned char a;
     char b;
     unsigned short c;
{
  return a * 10000L + b * 100L + c;
}

static struct pt { int x, y; } mk(x, y)
     int x, y;
{
  struct pt p;
  p.x = x;
  p.y = y;
  return p;
}

static int many(a, b, c, d, e, f, g)
     int a; char b; float c; double d; short e; float f; int g;
{
  return a + b + (int)(c * 2) + (int)(d * 3) + e + (int)(f * 4) + g;
}

int main()
{
  struct pt p;
  float q = 2.5;
  p = mk(3, 4);
  printf("fsum %.3f\n", fsum(1.5, q, 'A', 300, 0.25));
  printf("cnt %d\n", cnt("hello, world"));
  printf("uc %d %d\n", uc(511), uc(-1) > 0);
  printf("lmix %ld\n", lmix(200, -3, 65535));
  printf("mk %d %d\n", p.x, p.y);
  printf("many %d\n", many(1, 'b', 1.5, 2.5, -7, 0.75, 1000));
  return 0;
}
