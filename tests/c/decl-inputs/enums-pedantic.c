// OPTIONS: -pedantic
enum h { p, q, };
// CHECK: enums-pedantic.c:[[@LINE-1]]: warning: comma at end of enumerator list
enum fwd *ep;
// CHECK: enums-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids forward references to `enum' types
enum big { v = 0x80000000 };
// CHECK: enums-pedantic.c:[[@LINE-1]]: warning: ANSI C restricts enumerator values to range of `int'
