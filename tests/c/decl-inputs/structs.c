// Structure and union definitions.
struct s { int x; };
struct s { int y; };
// CHECK: structs.c:[[@LINE-1]]: redefinition of `struct s'
union w { int x; };
union w { int y; };
// CHECK: structs.c:[[@LINE-1]]: redefinition of `union w'
struct r { int x; struct r y; };
// CHECK: structs.c:[[@LINE-1]]: field `y' has incomplete type
struct d { int a;
  int a; };
// CHECK: structs.c:[[@LINE-1]]: duplicate member `a'
union u;
struct u *pu;
// CHECK: structs.c:[[@LINE-1]]: `u' defined as wrong kind of tag
struct f { int g(); };
// CHECK: structs.c:[[@LINE-1]]: field `g' declared as a function
struct e { };
struct n { int x; int y }
// CHECK: structs.c:[[@LINE-1]]: warning: no semicolon at end of struct or union
  ;
struct sn { struct sn { int x; } y; };
// CHECK: structs.c:[[@LINE-1]]: nested redefinition of `sn'
