static int depth(int n) {
static int depth(int n) {