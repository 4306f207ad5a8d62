// Conversions for assignment name their context in the warning.
// OPTIONS: -pedantic
int *p;
int i;
char *c;
unsigned char *u;
long *l;
const char *k;
void f(void)
{
  p = 0;
  p = (int) 0;
  p = 1;
// CHECK: assignments.c:[[@LINE-1]]: warning: assignment makes pointer from integer without a cast
  i = p;
// CHECK: assignments.c:[[@LINE-1]]: warning: assignment makes integer from pointer without a cast
  c = u;
// CHECK: assignments.c:[[@LINE-1]]: warning: pointer targets in assignment differ in signedness
  p = l;
// CHECK: assignments.c:[[@LINE-1]]: warning: assignment from incompatible pointer type
  c = k;
// CHECK: assignments.c:[[@LINE-1]]: warning: assignment discards `const' from pointer target type
  i = *c;
  *k = 'x';
// CHECK: assignments.c:[[@LINE-1]]: warning: assignment of read-only location
}
