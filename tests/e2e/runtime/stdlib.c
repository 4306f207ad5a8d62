/* Process exit and a small first-fit allocator over the program break. */
#include <math.h>
#include <stdlib.h>
#include "rt.h"

void exit(int status) {
  __rt_flush();
  for (;;)
    __rt_syscall(SYS_EXIT, status, 0, 0);
}

void abort(void) {
  __rt_flush();
  __rt_syscall(SYS_KILL, __rt_syscall(SYS_GETPID, 0, 0, 0), SIGABRT, 0);
  /* Only reached when the signal did not end the process. */
  for (;;)
    __rt_syscall(SYS_EXIT, 128 + SIGABRT, 0, 0);
}

/* The instruction cache flush that trampolines of nested functions call
   after writing their code on the stack. */
int cacheflush(void *addr, int nbytes, int cache) {
  return __rt_syscall(SYS_CACHEFLUSH, (int)addr, nbytes, cache);
}

/* Every block, free or in use, starts with a header; the user area follows
   it, 8-byte aligned.  Free blocks form a list in address order, so that a
   freed block can merge with its neighbours. */
struct block {
  size_t size;        /* bytes of the whole block, header included */
  struct block *next; /* next free block (free blocks only) */
};

#define HEADER_SIZE 8
#define MIN_BLOCK 16
#define GROW_SIZE 65536

static struct block *free_list;
static char *heap_end; /* current program break, 0 until first asked */

/* Inserts B into the free list and merges it with adjacent free blocks. */
static void insert_free(struct block *b) {
  struct block *prev = 0;
  struct block *cur = free_list;
  while (cur != 0 && cur < b) {
    prev = cur;
    cur = cur->next;
  }
  if (cur != 0 && (char *)b + b->size == (char *)cur) {
    b->size += cur->size;
    b->next = cur->next;
  } else {
    b->next = cur;
  }
  if (prev != 0 && (char *)prev + prev->size == (char *)b) {
    prev->size += b->size;
    prev->next = b->next;
  } else if (prev != 0) {
    prev->next = b;
  } else {
    free_list = b;
  }
}

/* Moves the program break up by at least SIZE bytes; 0 when refused. */
static int grow_heap(size_t size) {
  char *want;
  char *got;
  struct block *b;
  if (heap_end == 0) {
    heap_end = (char *)__rt_syscall(SYS_BRK, 0, 0, 0);
    /* Start the heap on an 8-byte boundary. */
    want = (char *)(((unsigned)heap_end + 7) & ~7u);
    if (want != heap_end) {
      got = (char *)__rt_syscall(SYS_BRK, (int)want, 0, 0);
      if (got != want)
        return 0;
      heap_end = want;
    }
  }
  if (size < GROW_SIZE)
    size = GROW_SIZE;
  want = heap_end + size;
  if (want < heap_end)
    return 0;
  got = (char *)__rt_syscall(SYS_BRK, (int)want, 0, 0);
  if (got != want)
    return 0;
  b = (struct block *)(void *)heap_end;
  b->size = size;
  heap_end = want;
  insert_free(b);
  return 1;
}

void *malloc(size_t size) {
  size_t need;
  struct block *prev;
  struct block *b;
  if (size > 0x7fff0000u)
    return 0;
  need = (size + HEADER_SIZE + 7) & ~7u;
  if (need < MIN_BLOCK)
    need = MIN_BLOCK;
  for (;;) {
    prev = 0;
    for (b = free_list; b != 0; prev = b, b = b->next) {
      if (b->size < need)
        continue;
      if (b->size - need >= MIN_BLOCK) {
        /* Split: the tail stays free. */
        struct block *rest = (struct block *)(void *)((char *)b + need);
        rest->size = b->size - need;
        rest->next = b->next;
        b->size = need;
        if (prev != 0)
          prev->next = rest;
        else
          free_list = rest;
      } else if (prev != 0) {
        prev->next = b->next;
      } else {
        free_list = b->next;
      }
      b->next = 0;
      return (char *)b + HEADER_SIZE;
    }
    if (!grow_heap(need))
      return 0;
  }
}

void free(void *p) {
  if (p != 0)
    insert_free((struct block *)(void *)((char *)p - HEADER_SIZE));
}

/* The absolute values clear the sign bit, so that -0.0 gives +0.0. */
double fabs(double x) {
  union {
    double d;
    unsigned long long u;
  } v;
  v.d = x;
  v.u &= ~(1ULL << 63);
  return v.d;
}

float fabsf(float x) {
  union {
    float f;
    unsigned int u;
  } v;
  v.f = x;
  v.u &= ~(1U << 31);
  return v.f;
}
