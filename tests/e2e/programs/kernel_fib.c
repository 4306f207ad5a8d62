// Recursive Fibonacci numbers, and a search along a singly linked list
// whose loop tests the pointer and the key.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

struct cell {
  struct cell *next;
  int key;
};
static struct cell cells[64];
static volatile int zero;

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int find(struct cell *p, int key) {
  int steps = 0;
  while (p != 0 && p->key != key) {
    p = p->next;
    steps++;
  }
  return p ? steps : -1;
}

int main(void) {
  int i, s = 0;
  for (i = 0; i < 64; i++) {
    cells[i].key = (i * 29 + zero) % 97;
    cells[i].next = i < 63 ? &cells[i + 1] : 0;
  }
  for (i = 0; i < 97; i++)
    s += find(cells, i);
  printf("%d %d %d\n", fib(18 + zero), fib(1), s);
  return 0;
}
