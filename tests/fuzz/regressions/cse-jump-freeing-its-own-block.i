int step(int a, int b);
unsigned char f(void) {
  int v = 7;
  for (v = -11; v == -28; v = step(v, 8)) {
    unsigned char u = 255;
    if (u)
      break;
  }
  return (unsigned char)v;
}
