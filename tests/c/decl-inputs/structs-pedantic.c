// OPTIONS: -pedantic
struct e { };
// CHECK: structs-pedantic.c:[[@LINE-1]]: warning: structure has no members
union ue { };
// CHECK: structs-pedantic.c:[[@LINE-1]]: warning: union has no members
struct x { int a;; };
// CHECK: structs-pedantic.c:[[@LINE-1]]: warning: extra semicolon in struct or union specified
struct y { int a; struct z { int b; }; };
// CHECK: structs-pedantic.c:[[@LINE-1]]: warning: ANSI C forbids member declarations with no members
struct b { char c : 2; };
// CHECK: structs-pedantic.c:[[@LINE-1]]: warning: bit-field `c' type invalid in ANSI C
