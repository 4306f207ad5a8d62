// OPTIONS: -Wreturn-type -W
int f(int x) { if (x) return 1; }
void g(void) { return 1; }
int h(void) { return; }
int *k(void) { int local; return &local; }
int mixed(int x) { if (x) return 1; return; }
volatile void nr(void) { }
// CHECK: returns.c: In function `f':
// CHECK: returns.c:2: warning: control reaches end of non-void function
// CHECK: returns.c: In function `g':
// CHECK: returns.c:3: warning: `return' with a value, in function returning void
// CHECK: returns.c: In function `h':
// CHECK: returns.c:4: warning: `return' with no value, in function returning non-void
// CHECK: returns.c: In function `k':
// CHECK: returns.c:5: warning: function returns address of local variable
// CHECK: returns.c: In function `mixed':
// CHECK: returns.c:6: warning: `return' with no value, in function returning non-void
// CHECK: returns.c:6: warning: this function may return with or without a value
// CHECK: returns.c: In function `nr':
// CHECK: returns.c:7: warning: `noreturn' function does return
