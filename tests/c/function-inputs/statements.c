// OPTIONS: -W
void f(int x) {
  break;
  continue;
  switch (x) { case 1: case 1: break; default: default: break; }
  switch (x) { case 5 ... 1: break; }
  if (x) ; else ;
  switch (1.0) { }
  goto nowhere;
}
// CHECK: statements.c: In function `f':
// CHECK: statements.c:3: break statement not within loop or switch
// CHECK: statements.c:4: continue statement not within a loop
// CHECK: statements.c:5: duplicate case value
// CHECK: statements.c:5: this is the first entry for that value
// CHECK: statements.c:5: multiple default labels in one switch
// CHECK: statements.c:5: this is the first default label
// CHECK: statements.c:6: warning: empty case range
// CHECK: statements.c:8: warning: empty body in an else-statement
// CHECK: statements.c:8: switch quantity not an integer
// CHECK: statements.c:9: label `nowhere' used but not defined
