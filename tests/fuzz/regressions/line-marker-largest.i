int f (int x)
{
  x++;
# 2147483647 "a.c"
  return x;
}
