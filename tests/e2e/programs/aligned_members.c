// Members whose types ask for more than 8 bytes of alignment (the kernel's
// 32-byte aligned records, the bare aligned attribute) keep it inside
// structures, unions and arrays, and reads and writes through them reach
// the members at those offsets; a local copy round-trips.
// zol-options: -O0 | -O2
#include <stdio.h>
#include <string.h>

struct area { unsigned cpu; unsigned flags; } __attribute__ ((aligned (32)));
typedef struct { int w[3]; } unwind __attribute__ ((aligned));
struct outer { char tag; struct area a; short s; unwind u; char end; };
union either { char c; struct area a; };
struct wide { char c; int i __attribute__ ((aligned (64))); char d; };
struct holder { char c; struct outer o[2]; };

#define OFF(T, m) ((unsigned long) &((T *) 0)->m)

static struct holder h;

static int sum(const struct outer *o) { return o->tag + o->a.cpu + o->a.flags + o->s + o->u.w[2] + o->end; }

int main(void) {
  struct outer local;
  int i;
  printf("area %lu outer %lu a@%lu s@%lu u@%lu end@%lu\n", (unsigned long) sizeof (struct area),
         (unsigned long) sizeof (struct outer), OFF(struct outer, a), OFF(struct outer, s),
         OFF(struct outer, u), OFF(struct outer, end));
  printf("unwind %lu union %lu wide %lu i@%lu d@%lu holder %lu o@%lu\n",
         (unsigned long) sizeof (unwind), (unsigned long) sizeof (union either),
         (unsigned long) sizeof (struct wide), OFF(struct wide, i), OFF(struct wide, d),
         (unsigned long) sizeof (struct holder), OFF(struct holder, o));
  for (i = 0; i < 2; i++) {
    h.o[i].tag = 'a' + i;
    h.o[i].a.cpu = 100 * (i + 1);
    h.o[i].a.flags = 7 + i;
    h.o[i].s = -3 * i;
    h.o[i].u.w[2] = 1000 + i;
    h.o[i].end = 'z';
  }
  memcpy(&local, &h.o[1], sizeof local);
  local.a.flags += 1;
  printf("%d %d %d\n", sum(&h.o[0]), sum(&h.o[1]), sum(&local));
  printf("%d\n", (int) ((char *) &h.o[1].a - (char *) &h.o[0].a));
  return 0;
}
