// Static initializers that name an aggregate member (an array, a struct, a
// string) past the first member not yet written, then go back to the
// members before it: the aggregate waits with the other designated
// members and each lands at its own offset, with zeros for what is left
// out.  A command table of a database tool (name, length, token, argument
// array, doc) had every entry after the first shifted this way.  Each
// object's bytes are printed, beside the same initializers for automatic
// variables.
// zol-options: -O0 | -O2
#include <stdio.h>
#include <string.h>

struct arg { const char *name; int type; short ds; };
struct cmd {
  const char *name;
  unsigned len;
  int tok;
  struct arg args[3];
  int variadic;
  const char *doc;
};
struct inner { char c; double d; };
struct mixed {
  char tag;
  struct inner in;
  char text[7];
  short s;
  int arr[3];
  long long ll;
};

static struct cmd tab[] = {
  { .name = "count", .doc = "d0", .tok = 7 },
  { .name = "delete", .args = { { "KEY", 1, 2 }, { NULL } }, .doc = "d1", .tok = 8, .variadic = 3 },
  { .name = "export", .args = { { "FILE", 1 }, { "T", 4 } }, .tok = 9, .len = 6 },
  { .args = { { "A", 5, 6 } }, .name = "args-first" },
  { NULL }
};

static struct mixed m1 = { .text = "abc", .tag = 'x', .s = -2 };
static struct mixed m2 = { .arr = { 1, 2 }, .in = { 'q', 2.5 }, .tag = 't', .ll = 0x1122334455667788LL };
static struct mixed m3 = { .ll = -1, .arr = { 9 }, .text = "xyzw", .in = { .d = -1.0 }, .tag = 1 };
static struct mixed m4 = { .tag = 2, .text = { 'a', 'b' }, .in = { 'k' }, .s = 3 };
static struct mixed marr[2] = { { .s = 5, .in = { 'm', 4.0 } }, { .arr = { 7, 8, 9 }, .tag = 'z' } };

struct wrap { int head; struct mixed m; int tail; };
static struct wrap w = { .tail = 44, .m = { .text = "in", .tag = 'w', .in = { 'i', 8.0 } }, .head = 3 };

static void dump(const char *what, const void *p, size_t n) {
  const unsigned char *b = p;
  size_t i;
  printf("%s:", what);
  for (i = 0; i < n; i++)
    printf("%s%02x", i % 8 ? "" : " ", b[i]);
  printf("\n");
}

// Pointers print as which string they point to, not as addresses.
static void show_cmds(const char *what, const struct cmd *t, int n) {
  int i, j;
  for (i = 0; i < n; i++) {
    printf("%s[%d] %s %u %d %d %s:", what, i, t[i].name ? t[i].name : "-", t[i].len, t[i].tok,
           t[i].variadic, t[i].doc ? t[i].doc : "-");
    for (j = 0; j < 3; j++)
      printf(" [%s %d %d]", t[i].args[j].name ? t[i].args[j].name : "-", t[i].args[j].type,
             t[i].args[j].ds);
    printf("\n");
  }
}

static void mixed_bytes(const char *what, const struct mixed *m) {
  struct mixed copy;
  // The padding is not the initializer's: only the members are compared.
  memset(&copy, 0, sizeof copy);
  copy.tag = m->tag;
  copy.in.c = m->in.c;
  copy.in.d = m->in.d;
  memcpy(copy.text, m->text, sizeof copy.text);
  copy.s = m->s;
  memcpy(copy.arr, m->arr, sizeof copy.arr);
  copy.ll = m->ll;
  dump(what, &copy, sizeof copy);
}

int main(void) {
  struct cmd local[] = {
    { .name = "count", .doc = "d0", .tok = 7 },
    { .name = "delete", .args = { { "KEY", 1, 2 }, { NULL } }, .doc = "d1", .tok = 8, .variadic = 3 },
    { .name = "export", .args = { { "FILE", 1 }, { "T", 4 } }, .tok = 9, .len = 6 },
    { .args = { { "A", 5, 6 } }, .name = "args-first" },
  };
  struct mixed l1 = { .text = "abc", .tag = 'x', .s = -2 };
  struct mixed l3 = { .ll = -1, .arr = { 9 }, .text = "xyzw", .in = { .d = -1.0 }, .tag = 1 };
  unsigned i;

  printf("sizeof tab %u\n", (unsigned)sizeof tab);
  show_cmds("tab", tab, 5);
  show_cmds("local", local, 4);
  for (i = 0; i < sizeof tab / sizeof tab[0]; i++)
    if (tab[i].name == NULL && i != 4)
      printf("tab[%u] lost its name\n", i);
  mixed_bytes("m1", &m1);
  mixed_bytes("l1", &l1);
  mixed_bytes("m2", &m2);
  mixed_bytes("m3", &m3);
  mixed_bytes("l3", &l3);
  mixed_bytes("m4", &m4);
  mixed_bytes("marr0", &marr[0]);
  mixed_bytes("marr1", &marr[1]);
  printf("w %d %d\n", w.head, w.tail);
  mixed_bytes("w.m", &w.m);
  // Static objects are all zero where the initializer says nothing: the
  // whole bytes of m1, padding too, are the layout the initializer wrote.
  dump("m1 raw", &m1, sizeof m1);
  dump("w raw", &w, sizeof w);
  return 0;
}
