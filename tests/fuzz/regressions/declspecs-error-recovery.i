int k() { 1);
 int :;
}
