int f(int n) {
  __iterator__ int i (x) int x;
  { void g(void) { i; } }
}
__iterator__ int j(x) int x; { int k(void) { return 1; } return 0; }
__iterator__ float m(void) { int k(void) { return 1; } return 0; }
int after(void) { return 3; }
