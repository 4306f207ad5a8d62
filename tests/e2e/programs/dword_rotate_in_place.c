// Double-word rotations and shifts by constants whose result goes back to
// the operand's own place: a local, a global, a structure member and
// memory reached through a second pointer to the same object.  Each of
// the two words of the result reads both words of the operand, so the
// first word stored must not be the one the second still reads (a hash's
// 64-bit rotate was wrong without optimisation).
// zol-options: -O0 | -O1 | -O2
#include <stdio.h>

typedef unsigned long long u64;
typedef long long s64;

static u64 g = 0x0123456789abcdefULL;
struct box { int pad; u64 v; } b = { 1, 0xfedcba9876543210ULL };

#define ROTL(x, r) (((x) << (r)) | ((x) >> (64 - (r))))
#define ROTR(x, r) (((x) >> (r)) | ((x) << (64 - (r))))

static void show(const char *what, u64 h) {
  printf("%s %08lx%08lx\n", what, (unsigned long) (h >> 32), (unsigned long) h);
}

static void through(u64 *p, u64 *q) {
  *p = ROTL(*q, 31);
  show("ptr rotl 31", *p);
  *q = ROTR(*p, 45);
  show("ptr rotr 45", *q);
  *p = *q << 7;
  show("ptr shl 7", *p);
  *q = *p >> 40;
  show("ptr shr 40", *q);
}

static u64 round64(u64 acc, u64 input) {
  acc += input * 0xC2B2AE3D27D4EB4FULL;
  acc = ROTL(acc, 31);
  acc *= 0x9E3779B185EBCA87ULL;
  return acc;
}

int main(void) {
  u64 x = 0x0102030405060708ULL, y;
  s64 s = -0x123456789LL;
  static const int counts[] = { 1, 13, 31, 33, 47, 63 };
  int i;
  x = ROTL(x, 31);
  show("local rotl 31", x);
  x = ROTL(x, 32);
  show("local rotl 32", x);
  x = ROTR(x, 1);
  show("local rotr 1", x);
  x = ROTR(x, 50);
  show("local rotr 50", x);
  g = ROTL(g, 9);
  show("global rotl 9", g);
  g = ROTR(g, 40);
  show("global rotr 40", g);
  b.v = ROTL(b.v, 17);
  show("member rotl 17", b.v);
  b.v = ROTR(b.v, 63);
  show("member rotr 63", b.v);
  s = s >> 5;
  show("signed sar 5", (u64) s);
  s = s >> 36;
  show("signed sar 36", (u64) s);
  y = 0x8000000000000001ULL;
  through(&y, &y);
  for (i = 0; i < 6; i++) {
    u64 v = 0x0f1e2d3c4b5a6978ULL;
    switch (counts[i]) {
    case 1: v = ROTL(v, 1); break;
    case 13: v = ROTL(v, 13); break;
    case 31: v = ROTR(v, 31); break;
    case 33: v = ROTL(v, 33); break;
    case 47: v = ROTR(v, 47); break;
    default: v = ROTL(v, 63); break;
    }
    show("table", v);
  }
  show("round", round64(0, 0x0102030405060708ULL));
  show("round", round64(round64(7, 8), 9));
  return 0;
}
