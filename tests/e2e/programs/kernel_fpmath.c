// Floating-point loops in the style of a classic synthetic benchmark:
// array updates in a loop, a procedure updating an array through a pointer,
// and calls to square root, sine, arctangent, exponential and logarithm
// (written here as short series, so the calls stay the program's own).
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static double e1[4];
static double t = 0.499975, t2 = 2.0;
static volatile int zero;

static double my_sqrt(double x) {
  double r = x > 1.0 ? x : 1.0;
  int i;
  for (i = 0; i < 12; i++)
    r = 0.5 * (r + x / r);
  return r;
}

static double my_sin(double x) {
  double term = x, s = x;
  int i;
  for (i = 1; i < 8; i++) {
    term = -term * x * x / ((2 * i) * (2 * i + 1));
    s += term;
  }
  return s;
}

static double my_cos(double x) { return my_sin(x + 1.5707963267948966); }

static double my_atan(double x) {
  /* atan(x) for |x| <= 1 by a series on x / (1 + sqrt(1 + x*x)). */
  double y = x / (1.0 + my_sqrt(1.0 + x * x)), y2 = y * y, term = y, s = y;
  int i;
  for (i = 1; i < 10; i++) {
    term *= -y2;
    s += term / (2 * i + 1);
  }
  return 2.0 * s;
}

static double my_exp(double x) {
  double term = 1.0, s = 1.0;
  int i;
  for (i = 1; i < 14; i++) {
    term *= x / i;
    s += term;
  }
  return s;
}

static double my_log(double x) {
  /* log(x) = 2 artanh((x - 1) / (x + 1)). */
  double y = (x - 1.0) / (x + 1.0), y2 = y * y, term = y, s = y;
  int i;
  for (i = 1; i < 12; i++) {
    term *= y2;
    s += term / (2 * i + 1);
  }
  return 2.0 * s;
}

static void pa(double *e) {
  int j;
  for (j = 0; j < 6; j++) {
    e[0] = (e[0] + e[1] + e[2] - e[3]) * t;
    e[1] = (e[0] + e[1] - e[2] + e[3]) * t;
    e[2] = (e[0] - e[1] + e[2] + e[3]) * t;
    e[3] = (-e[0] + e[1] + e[2] + e[3]) / t2;
  }
}

int main(void) {
  int i, n = 40 + zero;
  double x = 0.5, y = 0.5, z = 1.0;
  e1[0] = 1.0;
  e1[1] = e1[2] = e1[3] = -1.0;
  for (i = 0; i < n; i++) {
    e1[0] = (e1[0] + e1[1] + e1[2] - e1[3]) * t;
    e1[1] = (e1[0] + e1[1] - e1[2] + e1[3]) * t;
    e1[2] = (e1[0] - e1[1] + e1[2] + e1[3]) * t;
    e1[3] = (-e1[0] + e1[1] + e1[2] + e1[3]) * t;
  }
  for (i = 0; i < n; i++)
    pa(e1);
  for (i = 0; i < n; i++) {
    x = t * my_atan(t2 * my_sin(x) * my_cos(x) / (my_cos(x + y) + my_cos(x - y) - 1.0));
    y = t * my_atan(t2 * my_sin(y) * my_cos(y) / (my_cos(x + y) + my_cos(x - y) - 1.0));
  }
  for (i = 0; i < n; i++)
    z = my_sqrt(my_exp(my_log(z + 1.0) / t2)) * 0.9;
  printf("%.6f %.6f %.6f %.6f\n", e1[0], e1[1], e1[2], e1[3]);
  printf("%.6f %.6f %.6f\n", x, y, z);
  return 0;
}
