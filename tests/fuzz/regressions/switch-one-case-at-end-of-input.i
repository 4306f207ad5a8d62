int f(int x) {
  switch (x) {
  case 0: x= 1;
}
