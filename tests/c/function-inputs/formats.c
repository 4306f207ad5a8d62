// OPTIONS: -Wformat
int printf(const char *, ...);
int scanf(const char *, ...);
void f(long l, unsigned u, char *s, long long ll, int i) {
  printf("%d", l);
  printf("%d", u);
  printf("%d", s);
  printf("%d", ll);
  printf("%u", l);
  scanf("%d", i);
  printf("%-0d", i);
  printf("abc", i, i);
  printf("%hf", 1.0);
  printf("%");
  printf("a\0b");
}
// CHECK: formats.c: In function `f':
// CHECK: formats.c:5: warning: int format, long int arg (arg 2)
// CHECK: formats.c:7: warning: int format, pointer arg (arg 2)
// CHECK: formats.c:8: warning: int format, different type arg (arg 2)
// CHECK: formats.c:9: warning: unsigned int format, long unsigned int arg (arg 2)
// CHECK: formats.c:10: warning: format argument is not a pointer (arg 2)
// CHECK: formats.c:11: warning: use of both `0' and `-' flags in format
// CHECK: formats.c:12: warning: too many arguments for format
// CHECK: formats.c:13: warning: use of `h' length character with `f' type character
// CHECK: formats.c:14: warning: spurious trailing `%' in format
// CHECK: formats.c:15: warning: embedded `\0' in format
