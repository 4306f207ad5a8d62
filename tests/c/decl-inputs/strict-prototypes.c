// OPTIONS: -Wstrict-prototypes -Wnested-externs
int f();
// CHECK: strict-prototypes.c:[[@LINE-1]]: warning: function declaration isn't a prototype
int g(void);
