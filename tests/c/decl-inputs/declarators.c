// Declarators that build impossible types.
int fa()[3];
// CHECK: declarators.c:[[@LINE-1]]: `fa' declared as function returning an array
int ff()();
// CHECK: declarators.c:[[@LINE-1]]: `ff' declared as function returning a function
void va[3];
// CHECK: declarators.c:[[@LINE-1]]: declaration of `va' as array of voids
int af[3]();
// CHECK: declarators.c:[[@LINE-1]]: declaration of `af' as array of functions
static void sv;
// CHECK: declarators.c:[[@LINE-1]]: variable or field `sv' declared void
struct sf { void v; };
// CHECK: declarators.c:[[@LINE-1]]: variable or field `v' declared void
void vv;
extern void ev;
int * const * volatile pq;
int (*pf)(int);
