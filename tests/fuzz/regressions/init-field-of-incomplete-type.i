struct Outer { char c; union U20 u; short s; };
static struct Outer outer = {1, {2}, 3};
