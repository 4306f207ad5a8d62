// Bit-field widths and types.
struct b {
  int w : 1.5;
  float f : 3;
  unsigned o : 33;
  int z : 0;
  int : 0;
  int ok : 3;
};
// CHECK: bitfields.c:[[@LINE-7]]: bit-field `w' width not an integer constant
// CHECK: bitfields.c:[[@LINE-7]]: bit-field `f' has invalid type
// CHECK: bitfields.c:[[@LINE-7]]: warning: width of `o' exceeds its type
// CHECK: bitfields.c:[[@LINE-7]]: zero width for bit-field `z'
