// Doubly linked lists built with malloc: copying, reversing in place and
// comparing two lists node by node.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>
#include <stdlib.h>

// Builds a 300-node list, then five times copies it, reverses the copy, copies that and reverses
// again. The second copy must compare equal to the source, and both copies are freed each round.
struct node {
  struct node *next, *prev;
  int val;
};
struct list {
  struct node *head, *tail;
  int len;
};
static volatile int zero;

static void push(struct list *l, int v) {
  struct node *n = malloc(sizeof *n);
  n->val = v;
  n->next = 0;
  n->prev = l->tail;
  if (l->tail)
    l->tail->next = n;
  else
    l->head = n;
  l->tail = n;
  l->len++;
}

static void copy(struct list *d, const struct list *s) {
  struct node *p;
  // The old links are overwritten without being read, so d may be uninitialised, but any nodes it
  // held would be lost.
  d->head = d->tail = 0;
  d->len = 0;
  for (p = s->head; p; p = p->next)
    push(d, p->val);
}

static void reverse(struct list *l) {
  struct node *p = l->head, *t;
  while (p) {
    // The old next must be saved before the swap, as it is the only way onward.
    t = p->next;
    p->next = p->prev;
    p->prev = t;
    p = t;
  }
  t = l->head;
  l->head = l->tail;
  l->tail = t;
}

static int compare(const struct list *a, const struct list *b) {
  struct node *p = a->head, *q = b->head;
  while (p && q) {
    if (p->val != q->val)
      return p->val < q->val ? -1 : 1;
    p = p->next;
    q = q->next;
  }
  // When one list is a prefix of the other, the longer one compares greater.
  return p ? 1 : q ? -1 : 0;
}

static void release(struct list *l) {
  struct node *p = l->head, *n;
  while (p) {
    n = p->next;
    free(p);
    p = n;
  }
}

int main(void) {
  struct list a = {0, 0, 0}, b, c;
  int i, r, sum = 0;
  for (i = 0; i < 300; i++)
    push(&a, (i * 37 + zero) % 101);
  for (r = 0; r < 5; r++) {
    copy(&b, &a);
    reverse(&b);
    copy(&c, &b);
    reverse(&c);
    sum = sum * 3 + compare(&a, &c) + 2 * compare(&a, &b) + b.head->val;
    release(&b);
    release(&c);
  }
  printf("%d %d %d\n", sum, a.len, a.tail->prev->val);
  return 0;
}
