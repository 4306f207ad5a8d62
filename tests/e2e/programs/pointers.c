// Pointers and arrays, string literals, function pointers, static and
// global initialisers, and the address of locals passed down.
#include <stdio.h>
#include <string.h>

int global_count = 3;
static int table[] = {10, 20, 30, 40, 50};
static const char *names[] = {"alpha", "beta", "gamma"};
static char message[] = "initialised array";
// An address inside another static object is a constant, so it can initialise this pointer, which
// reads 30.
static int *ptr_to_table = &table[2];

static int twice(int x) { return 2 * x; }
static int square(int x) { return x * x; }
static int (*ops[])(int) = {twice, square};

static void bump(int *p, int by) { *p += by; }

int main(void) {
  int local = 5;
  // One past the last element, valid to compare with but not to read. The division gives 5 because
  // table is an array here, not a pointer.
  int *end = table + sizeof table / sizeof table[0];
  int t = 0, i, j, n = 0;
  int *p;
  char grid[3][4];
  const char *s = "pointer walk";
  bump(&local, global_count);
  printf("local %d\n", local);
  for (p = table; p < end; p++)
    t += *p;
  printf("table %d %d %d\n", t, *ptr_to_table, (int)(end - table));
  for (i = 0; i < 3; i++)
    printf("name %s %d\n", names[i], (int)strlen(names[i]));
  printf("message %s\n", message);
  for (i = 0; i < 2; i++)
    printf("op %d %d\n", i, ops[i](7));
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++)
      grid[i][j] = (char)('a' + i * 4 + j);
  // Rows are four wide, so [1][2] holds 'a' + 6 = 'g' and [2][3] holds 'a' + 11 = 'l'.
  printf("grid %c %c %d\n", grid[1][2], grid[2][3], (int)sizeof grid);
  // The increment also happens on the terminator, so s ends one past it while n is 12.
  while (*s++)
    n++;
  printf("walk %d\n", n);
  return 0;
}
