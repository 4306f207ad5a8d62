/* Small call chain: main's h(2) goes through f, h(5) through g. */
int f(int a)
{
  return a + 1;
}

int g(int *p, int n)
{
  int s = 0, i;
  for (i = 0; i < n; i++)
    s += p[i] * 3;
  return s;
}

static int h(int x)
{
  return x > 4 ? g(&x, 1) : f(x);
}

int main(void)
{
  return h(2) + h(5);
}
