// OPTIONS: -pedantic
# 1 "sys.h" 1 3
typedef int T;
typedef int T;
char *malloc();
void *malloc(unsigned);
long long ll;
int;
# 10 "system-header.c" 2
typedef int T;
// CHECK: sys.h:2: warning: redefinition of `T'
// CHECK: sys.h:1: warning: `T' previously declared here
// CHECK: sys.h:4: warning: conflicting types for `malloc'
// CHECK: sys.h:6: warning: empty declaration
// CHECK: system-header.c:10: warning: redefinition of `T'
// CHECK: sys.h:2: warning: `T' previously declared here
