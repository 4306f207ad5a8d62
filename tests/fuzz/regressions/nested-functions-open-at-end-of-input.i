static int sum(int a, int b, int c, int d, int e) { return a - b + c * d - e; }
static int outer(int a, int b, int c, int d, int e) {
  static int forward(int a, int b, int c, int d, int e) {
    void *args = __builtin_apply_args();
    void *result = __builtin_apply((void (*)())sum, args, 20);
  }
  static int middle(int x) {
    static int inner(int k) {
}
