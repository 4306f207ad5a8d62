// Linked-list kernels: search by key, in-place reverse, and a walk of the
// form while (p && p->x != v) over lists of 0 to 40 nodes, the key found
// first, last, in the middle or missing.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

struct node {
  int x;
  struct node *next;
};

static struct node pool[64];
static volatile int zero;

static struct node *build(int n, int seed) {
  struct node *head = 0;
  int i;
  for (i = n - 1; i >= 0; i--) {
    pool[i].x = (i * 7 + seed) % 23;
    pool[i].next = head;
    head = &pool[i];
  }
  return head;
}

// The index of the first node holding key, or -1.
static int search(const struct node *p, int key) {
  int i = 0;
  for (; p; p = p->next, i++)
    if (p->x == key)
      return i;
  return -1;
}

static struct node *reverse(struct node *p) {
  struct node *prev = 0;
  while (p) {
    struct node *next = p->next;
    p->next = prev;
    prev = p;
    p = next;
  }
  return prev;
}

static const struct node *walk(const struct node *p, int v) {
  while (p && p->x != v)
    p = p->next;
  return p;
}

static unsigned sum_list(const struct node *p) {
  unsigned h = 0;
  for (; p; p = p->next)
    h = h * 31 + (unsigned)p->x;
  return h;
}

int main(void) {
  int n, key;
  unsigned h = 0;
  for (n = 0; n <= 40; n++) {
    struct node *list = build(n, n + zero);
    for (key = -1; key < 24; key += 5) {
      const struct node *w = walk(list, key);
      h = h * 33 + (unsigned)search(list, key);
      h = h * 33 + (unsigned)(w ? w - pool : -1);
    }
    list = reverse(list);
    h = h * 37 + sum_list(list);
    list = reverse(list);
    h = h * 37 + sum_list(list);
  }
  printf("%08x\n", h);
  return 0;
}
