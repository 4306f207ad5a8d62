// OPTIONS: -W
int;
// CHECK: empty-declarations.c:[[@LINE-1]]: warning: useless keyword or type name in empty declaration
// CHECK: empty-declarations.c:[[@LINE-2]]: warning: empty declaration
struct { int x; };
// CHECK: empty-declarations.c:[[@LINE-1]]: warning: unnamed struct/union that defines no instances
static;
// CHECK: empty-declarations.c:[[@LINE-1]]: warning: empty declaration
const static int csi;
// CHECK: empty-declarations.c:[[@LINE-1]]: warning: `static' is not at beginning of declaration
int static isi;
// CHECK: empty-declarations.c:[[@LINE-1]]: warning: `static' is not at beginning of declaration
enum { e1 };
struct a;
